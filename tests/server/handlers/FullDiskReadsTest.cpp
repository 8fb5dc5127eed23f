// The requests that only read, with the server's data on a disk that fills up: the rank lists,
// the own ranks, the arena boards and standings, the mail and membership lists, the mail check,
// the notices, the backup-id check, the event switches, the referral and draw counts and the
// guild's information, lists and member record answer as they did before the disk filled, though
// marking the account active (and the guild visit, the member copy kept) is a write the disk
// cannot take; once room is freed each marks again. An arena standing counts a fight past its
// grace as lost whether or not the disk could store that, and counts it once.
#include <json/json.h>

#include <string>
#include <vector>

#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/SmallDisk.h"

using namespace server_test;
using namespace testing_support;
namespace tok = srv::tok;

namespace {

constexpr const char* kArenaKey = "arenakeyab";
constexpr const char* kGameBase = "/thornwick/";
constexpr const char* kGuildBase = "/guild/";

class FullDiskReads : public ServerFixture {
protected:
    SmallDisk disk{16 << 20};
    std::string dataFolder() const override { return disk.mounted() ? disk.file("data") : dir_->file("data"); }
    std::string extraSettings() const override { return std::string(R"({"arena_result_key": ")") + kArenaKey + "\"}"; }
    void SetUp() override {
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        ServerFixture::SetUp();
        // The fights here report at once.
        ctx().settings.document["fights"]["shortest_seconds"]["arena_mirror"] = 0;
    }

    void sync(const TestAccount& a, int level, double exp, double power) {
        const std::string r = call("user_data_update.php?", a.triple() + "&user_level=" + std::to_string(level) +
                                                                "&user_exp=" + std::to_string(exp) +
                                                                "&attack_power_now=" + std::to_string(power));
        ASSERT_NE(r.find("user_data_update_complete"), std::string::npos) << r;
    }
    void mail(const TestAccount& a, const std::string& box) {
        auto r = post("mail", "user_num=" + std::to_string(a.userNum) + "&box=" + box + "&gift_type=1&gift_value=50&title=Hi",
                      "/__test/");
        ASSERT_TRUE(r && r->status == 200);
    }
    int64_t column(const char* sql, const TestAccount& a) {
        return ctx().db->read([&] {
            auto st = ctx().db->prepare(sql);
            st.bind(1, a.userNum);
            return st.step() ? st.i64(0) : int64_t{-1};
        });
    }
    int64_t lastActive(const TestAccount& a) { return column("SELECT last_active FROM account WHERE user_num = ?", a); }
    int64_t level(const TestAccount& a) { return column("SELECT level FROM profile WHERE user_num = ?", a); }
    // The marks besides the account's own: a guild visit (the member's and the guild's) and a kept copy.
    int64_t guildVisit(const TestAccount& a) { return column("SELECT latest_connect FROM guild_member WHERE user_num = ?", a); }
    int64_t guildActive(const TestAccount& master) { return column("SELECT last_active FROM guild WHERE master = ?", master); }
    int64_t copyKept(const TestAccount& a) { return column("SELECT updated_at FROM arena_copy WHERE user_num = ?", a); }

    std::string guild(const std::string& script, const TestAccount& who, const std::string& rest) {
        auto r = guildPost(script, who, rest);
        EXPECT_TRUE(r && r->status == 200) << script;
        return r ? r->body : "";
    }
    static std::string guildBody(const TestAccount& who, const std::string& rest) {
        return "user_name=" + enc(who.name) + "&user_uuid=" + who.uuid + "&" + rest;
    }
    static std::string stats() {
        return "user_level=30&user_attack_power_now=1000&user_attack_power_max=1200&costume_type=0&costume_num=1";
    }
    // The mirror arena fights the player's own copy: a won fight puts them on its board.
    void winMirror(const TestAccount& a) {
        ASSERT_EQ(call("pvp_mirror_battle_start.php?", a.triple() + "&user_level=30&attack_power=5000&attack_power_max=5000"),
                  "pvp_mirror_battle_start");
        ASSERT_EQ(call("pvp_mirror_battle_result.php?", a.triple() + "&result_key=" + kArenaKey), "ok");
    }
};

TEST_F(FullDiskReads, TheReadOnlyRequestsAnswerAsBeforeAndMarkTheAccountOnceThereIsRoom) {
    // a masters a guild with d in it and c's application waiting; b masters another.
    TestAccount a = newAccount(), b = newAccount(), c = newAccount(), d = newAccount();
    ASSERT_NO_FATAL_FAILURE(sync(a, 30, 100, 5000));
    ASSERT_NO_FATAL_FAILURE(sync(b, 40, 0, 4000));
    ASSERT_NO_FATAL_FAILURE(mail(a, "gift"));
    ASSERT_NO_FATAL_FAILURE(mail(a, "membership"));
    ASSERT_NO_FATAL_FAILURE(winMirror(a));
    ctx().db->write([&] {
        srv::exec(*ctx().db,
                  "INSERT INTO notice (lang, title, short_desc, long_desc, create_time) VALUES ('EN', 'News', 'n', 'nn', 't')");
        srv::exec(*ctx().db, "INSERT INTO board (board, user_num, total, best) VALUES ('tower:1', ?, 700, 700)", a.userNum);
    });
    ctx().settings.events["get_gold_event"] = 1;
    ASSERT_EQ(call("online_gacha_check.php?", a.pair() + "&gacha_type=1000"), tok::LogInsertCompleted);
    const std::string code = parseJson(call("recommend_count_update.php?", a.pair()))["my_recommend_code"].asString();
    ASSERT_EQ(call("recommend_code_input.php?", b.pair() + "&recommend_code=" + code), tok::ReferralInputSuccess);
    ASSERT_EQ(guild("guild_make.php?", a, "guild_name=Alpha&" + stats()), tok::PossibleName);
    ASSERT_EQ(guild("guild_make.php?", b, "guild_name=Bramble&" + stats()), tok::PossibleName);
    ASSERT_EQ(guild("guild_search_join.php?", d, "guild_name=Alpha&" + stats()), tok::GuildAutoSearchJoinComplate);
    const Json::Value alpha = parseJson(guild("guild_info.php?", a, ""));
    const std::string ownGuild = "guild_name=Alpha&guild_id=" + alpha["guild_id"].asString();
    ASSERT_EQ(guild("guild_setting_update.php?", a, ownGuild + "&join_free=0&join_open=1"), tok::GuildSettingUpdateComplate);
    ASSERT_EQ(guild("guild_search_join.php?", c, "guild_name=Alpha&" + stats()), tok::GuildSearchJoinComplate);
    std::string dKey;
    const Json::Value members = parseJson(guild("guild_member_list.php?", a, ownGuild));
    for (const auto& m : members["guild_member_list"])
        if (m["user_name"].asString() == d.name) dKey = m["user_uuid"].asString();
    ASSERT_FALSE(dKey.empty()) << members.toStyledString();

    struct Case {
        const char* script;
        std::string body;
        const TestAccount& who;
        const char* base = kGameBase;
    };
    const std::vector<Case> cases = {
        {"rank_list_level.php?", a.pair(), a},
        {"rank_list_attackpower.php?", a.pair(), a},
        {"rank_list_raid.php?", a.pair() + "&raid_mon_type=1", a},
        {"rank_list_worldboss.php?", a.pair(), a},
        {"rank_list_tower.php?", a.pair() + "&tower_type=1", a},
        {"rank_list_pvp.php?", a.pair(), a},
        {"rank_list_pvp_infinity.php?", a.pair(), a},
        {"rank_list_pvp_mirror.php?", a.pair(), a},
        {"my_level_ranking_info.php?", "channel=1&" + a.triple() + "&user_level=30", a},
        {"my_combat_power_ranking_info.php?", "channel=1&" + a.triple() + "&user_combat_power=5000", a},
        {"my_pvp_ranking_info.php?", "channel=1&" + a.triple(), a},
        {"my_pvp_infinity_ranking_info.php?", "channel=1&" + a.pair(), a},
        {"my_pvp_mirror_ranking_info.php?", "channel=1&" + a.pair(), a},
        {"post_get_list.php?", "user_uuid=" + a.uuid, a},
        {"membership_get_list.php?", "user_uuid=" + a.uuid, a},
        {"post_count_check", a.pair(), a},
        {"notice_get_list.php?", a.triple() + "&language_type=EN", a},
        {"user_backup_id_check.php?", a.triple(), a},
        {"event_info.php?", a.pair(), a},
        {"recommend_count_update.php?", a.pair(), a},
        {"inapp_gacha_purchase_count.php?", a.pair(), a},
        {"guild_info.php?", guildBody(a, ""), a, kGuildBase},
        {"guild_member_list.php?", guildBody(a, ownGuild), a, kGuildBase},
        {"guild_member_info.php?", guildBody(a, ownGuild + "&guild_member_name=" + enc(d.name) + "&guild_member_uuid=" + dKey), a,
         kGuildBase},
        {"guild_recommend_list.php?", guildBody(a, ""), a, kGuildBase},
        {"guild_join_list.php?", guildBody(c, ""), c, kGuildBase},
        {"guild_join_confirm_list.php?", guildBody(a, ownGuild), a, kGuildBase},
        {"guild_rank_list.php?", guildBody(a, ownGuild), a, kGuildBase},
    };
    std::vector<std::string> before;
    for (const Case& k : cases) {
        auto r = post(k.script, k.body, k.base);
        ASSERT_TRUE(r && r->status == 200) << k.script;
        before.push_back(r->body);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        if (std::string(cases[i].script) == "rank_list_pvp_mirror.php?") {
            EXPECT_NE(before[i].find(a.name), std::string::npos) << "the board holds the fight: " << before[i];
        }
    }

    disk.fill();
    // A minute on, every mark changes the account's row: a write that needs room.
    passTime(60);
    const int64_t markedBefore = lastActive(a), cMarkedBefore = lastActive(c);
    const int64_t visitBefore = guildVisit(a), guildActiveBefore = guildActive(a), copyBefore = copyKept(d);
    EXPECT_EQ(status("user_data_update.php?", a.triple() + "&user_level=31"), 507) << "the disk takes no write";
    for (size_t i = 0; i < cases.size(); ++i) {
        auto r = post(cases[i].script, cases[i].body, cases[i].base);
        ASSERT_TRUE(r) << cases[i].script;
        EXPECT_EQ(r->status, 200) << cases[i].script;
        EXPECT_EQ(r->body, before[i]) << cases[i].script;
    }
    // A level the disk cannot store is placed as reported all the same.
    const Json::Value raised =
        parseJson(call("my_level_ranking_info.php?", "channel=1&" + a.triple() + "&user_level=50"));
    EXPECT_EQ(raised["my_level_rank"].asInt(), 1) << raised.toStyledString();
    EXPECT_EQ(raised["total_user"].asInt(), 2);
    // Their refusals read as they do.
    EXPECT_EQ(call("rank_list_level.php?", "user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid),
              tok::PostNoData);
    EXPECT_EQ(call("user_backup_id_check.php?", a.pair() + "&backup_id=0000000000000000"), tok::BackupIdError);
    EXPECT_EQ(lastActive(a), markedBefore) << "the marks were dropped, not half written";
    EXPECT_EQ(lastActive(c), cMarkedBefore);
    EXPECT_EQ(guildVisit(a), visitBefore);
    EXPECT_EQ(guildActive(a), guildActiveBefore);
    EXPECT_EQ(copyKept(d), copyBefore);

    EXPECT_EQ(level(a), 30) << "the raised level was not stored";

    disk.free();
    // Back to front: the guild visit the guild information marks shows in the member list, which
    // is asked before it.
    for (size_t i = cases.size(); i-- > 0;) {
        passTime(10);
        // The server's clock runs on while the request is served: the mark falls within it.
        const int64_t asked = serverNow();
        auto r = post(cases[i].script, cases[i].body, cases[i].base);
        ASSERT_TRUE(r && r->status == 200) << cases[i].script;
        EXPECT_EQ(r->body, before[i]) << cases[i].script;
        const int64_t marked = lastActive(cases[i].who);
        EXPECT_GE(marked, asked) << cases[i].script << " marks the account active";
        EXPECT_LE(marked, serverNow()) << cases[i].script;
    }
    EXPECT_GT(guildVisit(a), visitBefore);
    EXPECT_GT(guildActive(a), guildActiveBefore);
    EXPECT_GT(copyKept(d), copyBefore);
}

TEST_F(FullDiskReads, AStandingCountsAFightPastItsGraceLostOnceWhetherTheDiskTookItOrNot) {
    TestAccount a = newAccount();
    ASSERT_NO_FATAL_FAILURE(winMirror(a));
    ASSERT_EQ(call("pvp_mirror_battle_start.php?", a.triple() + "&user_level=30&attack_power=5000&attack_power_max=5000"),
              "pvp_mirror_battle_start");
    const std::string standing = "my_pvp_mirror_ranking_info.php?";
    const std::string body = "channel=1&" + a.pair();
    auto fightStatus = [&] {
        return ctx().db->read([&] {
            auto st = ctx().db->prepare("SELECT status FROM battle WHERE user_num = ? ORDER BY id DESC LIMIT 1");
            st.bind(1, a.userNum);
            return st.step() ? st.text(0) : std::string();
        });
    };

    disk.fill();
    passTime(60);  // well past the grace
    const std::string lost = call(standing, body);
    const Json::Value v = parseJson(lost);
    EXPECT_EQ(v["win"].asInt(), 1) << lost;
    EXPECT_EQ(v["lose"].asInt(), 1);
    EXPECT_EQ(v["suc_win"].asInt(), 0);
    EXPECT_EQ(v["total_pvp_count"].asInt(), 1);
    EXPECT_EQ(v["my_pvp_rank"].asInt(), 1);
    EXPECT_EQ(fightStatus(), "open") << "the disk could not store the loss";
    EXPECT_EQ(call(standing, body), lost) << "asked again, the fight is still lost once";

    disk.free();
    EXPECT_EQ(call(standing, body), lost);
    EXPECT_EQ(fightStatus(), "lost");
    EXPECT_EQ(call(standing, body), lost) << "stored, it counts once";
}

}  // namespace
