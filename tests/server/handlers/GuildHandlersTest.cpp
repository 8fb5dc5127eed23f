#include <json/json.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

class GuildScripts : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        shiftClock(noonOffset());
    }
    // A named account (the guild base checks the name).
    TestAccount player(const std::string& name) { return namedAccount(name); }
    std::string g(const std::string& script, const TestAccount& who, const std::string& rest = "") {
        auto r = guildPost(script, who, rest);
        EXPECT_TRUE(r);
        EXPECT_EQ(r ? r->status : 0, 200) << script;
        return r ? r->body : "";
    }
    std::string stats() { return "user_level=30&user_attack_power_now=1000&user_attack_power_max=1200&costume_type=0&costume_num=1"; }
    // gn and gi of the guild the account belongs to, from guild_info.
    std::string gngi(const TestAccount& who) {
        Json::Value v = parseJson(g("guild_info.php?", who));
        return "guild_name=" + enc(v["guild_name"].asString()) + "&guild_id=" + v["guild_id"].asString();
    }
    std::string key(const TestAccount& member, const TestAccount& master) {
        Json::Value list = parseJson(g("guild_member_list.php?", master, gngi(master)));
        for (const auto& m : list["guild_member_list"])
            if (m["user_name"].asString() == member.name) return m["user_uuid"].asString();
        return "";
    }
};

TEST_F(GuildScripts, MakeJoinAndListWithMemberKeysNeverUuids) {
    TestAccount boss = player("GuildBoss"), ann = player("AnnMember");
    EXPECT_EQ(g("guild_info.php?", boss), "no_guild_data");
    EXPECT_EQ(g("guild_make.php?", boss, "guild_name=Bad+Name&" + stats()), "space_spacial");
    EXPECT_EQ(g("guild_make.php?", boss, "guild_name=AdminGuild&" + stats()), "prohibit_name");
    EXPECT_EQ(g("guild_make.php?", boss, "guild_name=Knights&" + stats()), "possible_name");
    EXPECT_EQ(g("guild_make.php?", boss, "guild_name=Knights2&" + stats()), "joined_guild");
    EXPECT_EQ(g("guild_make.php?", ann, "guild_name=KNIGHTS&" + stats()), "useing_name");

    Json::Value info = parseJson(g("guild_info.php?", boss));
    EXPECT_EQ(info["guild_master"].asString(), "GuildBoss");
    EXPECT_EQ(info["guild_level"].asInt(), 1);
    EXPECT_EQ(info["guild_mem_cnt_now"].asInt(), 1);
    EXPECT_TRUE(info["guild_id"].isString());

    EXPECT_EQ(g("guild_search_join.php?", ann, "guild_name=knights&" + stats()), "guild_auto_search_join_complate");
    EXPECT_EQ(g("guild_search_join.php?", ann, "guild_name=Knights&" + stats()), "already_member_list");
    Json::Value list = parseJson(g("guild_member_list.php?", ann, gngi(ann)));
    ASSERT_EQ(list["guild_member_list"].size(), 2u);
    for (const auto& m : list["guild_member_list"]) {
        EXPECT_NE(m["user_uuid"].asString(), boss.uuid);
        EXPECT_NE(m["user_uuid"].asString(), ann.uuid);
        EXPECT_EQ(m["user_uuid"].asString().size(), 16u);
        EXPECT_TRUE(m["user_attack_power_now"].isDouble());
    }
    // Identity: the uuid must come with the account's current name; gn/gi must be one's own guild.
    TestAccount impostor = ann;
    impostor.name = "GuildBoss";
    EXPECT_EQ(g("guild_info.php?", impostor), "no_user_data");
    EXPECT_EQ(g("guild_member_list.php?", ann, "guild_name=Knights&guild_id=WRONG"), "no_guild_member_list_data");
    EXPECT_EQ(parseJson(g("guild_rank_list.php?", ann, gngi(ann)))["guild_rank"].size(), 1u);
}

TEST_F(GuildScripts, ApplicationsNeedTheMastersAnswer) {
    TestAccount boss = player("ClosedBoss"), bob = player("BobApplies"), eve = player("EveElsewhere");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Closed&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_setting_update.php?", boss, gngi(boss) + "&join_free=0&join_open=1"), "guild_setting_update_complate");
    std::string gid = parseJson(g("guild_info.php?", boss))["guild_id"].asString();
    EXPECT_EQ(g("guild_join.php?", bob, "guild_name=Closed&guild_id=" + gid + "&" + stats()), "guild_join_complate");
    EXPECT_EQ(g("guild_join.php?", bob, "guild_name=Closed&guild_id=" + gid + "&" + stats()), "already_join_list");
    Json::Value mine = parseJson(g("guild_join_list.php?", bob));
    ASSERT_EQ(mine["guild_join_list"].size(), 1u);
    EXPECT_EQ(mine["guild_join_list"][0]["guild_id"].asString(), gid);

    Json::Value pending = parseJson(g("guild_join_confirm_list.php?", boss, gngi(boss)));
    ASSERT_EQ(pending["guild_join_confirm_list"].size(), 1u);
    std::string bobKey = pending["guild_join_confirm_list"][0]["user_uuid"].asString();
    EXPECT_NE(bobKey, bob.uuid);
    // Only the master answers, and only with the applicant's member key.
    auto answer = [&](const char* script, const TestAccount& asker, const std::string& k) {
        return post(script, "user_name=BobApplies&user_uuid=" + k + "&" + gngi(boss) + "&master_name=" + asker.name +
                                "&master_uuid=" + asker.uuid, "/guild/")->body;
    };
    EXPECT_EQ(g("guild_join_confirm_list.php?", bob, gngi(boss)), "no_guild_master");
    EXPECT_EQ(answer("guild_join_ok.php?", eve, bobKey), "no_join_list");
    EXPECT_EQ(answer("guild_join_ok.php?", boss, bob.uuid), "no_join_list");
    EXPECT_EQ(answer("guild_join_drop.php?", eve, bobKey), "no_user_data");
    EXPECT_EQ(answer("guild_join_ok.php?", boss, bobKey), "guild_join_ok_complate");
    EXPECT_EQ(answer("guild_join_ok.php?", boss, bobKey), "no_join_list");
    EXPECT_EQ(parseJson(g("guild_info.php?", bob))["guild_mem_cnt_now"].asInt(), 2);
    EXPECT_EQ(g("guild_join_list.php?", bob), "aleady_guild_member");

    // A cancelled application is gone.
    EXPECT_EQ(g("guild_join.php?", eve, "guild_name=Closed&guild_id=" + gid + "&" + stats()), "guild_join_complate");
    EXPECT_EQ(g("guild_join_cancel.php?", eve, "guild_name=Closed&guild_id=" + gid), "guild_join_cancel_complate");
    EXPECT_EQ(g("guild_join_cancel.php?", eve, "guild_name=Closed&guild_id=" + gid), "no_guild_join_data");
    EXPECT_EQ(g("guild_join_list.php?", eve), "no_guild_join_list_data");
}

TEST_F(GuildScripts, MastersDelegateReleaseAndDisband) {
    TestAccount boss = player("FirstBoss"), mia = player("MiaMember"), leo = player("LeoMember");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Wolves&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_search_join.php?", mia, "guild_name=Wolves&" + stats()), "guild_auto_search_join_complate");
    ASSERT_EQ(g("guild_search_join.php?", leo, "guild_name=Wolves&" + stats()), "guild_auto_search_join_complate");
    std::string miaKey = key(mia, boss), leoKey = key(leo, boss);

    EXPECT_EQ(g("guild_member_drop.php?", boss, gngi(boss)), "no_drop_member");  // the master cannot just leave
    EXPECT_EQ(g("guild_mark_update.php?", mia, gngi(mia) + "&mark_no=5"), "no_user_data");  // master only
    EXPECT_EQ(g("guild_mark_update.php?", boss, gngi(boss) + "&mark_no=101"), "no_guild_data");
    EXPECT_EQ(g("guild_notice_update.php?", boss, gngi(boss) + "&guild_notice=" + enc("Raid at 9 & bring potions")),
              "guild_notice_update_complate");
    EXPECT_EQ(parseJson(g("guild_info.php?", mia))["guild_notice"].asString(), "Raid at 9 & bring potions");

    EXPECT_EQ(g("guild_member_delegate.php?", boss, gngi(boss) + "&delegate_user_name=MiaMember&delegate_user_uuid=" + mia.uuid),
              "no_guild_member");  // keys, not uuids
    EXPECT_EQ(g("guild_member_delegate.php?", boss, gngi(boss) + "&delegate_user_name=MiaMember&delegate_user_uuid=" + miaKey),
              "guild_member_delegate_complate");
    EXPECT_EQ(parseJson(g("guild_info.php?", leo))["guild_master"].asString(), "MiaMember");

    auto release = [&](const TestAccount& master, const std::string& name, const std::string& k) {
        return post("guild_member_release.php?", "user_name=" + name + "&user_uuid=" + k + "&" + gngi(master) +
                                                     "&master_name=" + master.name + "&master_uuid=" + master.uuid,
                    "/guild/")->body;
    };
    EXPECT_EQ(release(boss, "LeoMember", leoKey), "no_user_data");  // no longer the master
    EXPECT_EQ(release(mia, "LeoMember", leoKey), "guild_member_release_complate");
    EXPECT_EQ(g("guild_info.php?", leo), "no_guild_data");
    EXPECT_EQ(g("guild_member_drop.php?", boss, gngi(boss)), "guild_member_drop_complate");
    EXPECT_EQ(g("guild_drop.php?", mia, gngi(mia)), "guild_drop_complate");
    EXPECT_EQ(g("guild_info.php?", mia), "no_guild_data");
    // The name is free again.
    EXPECT_EQ(g("guild_make.php?", leo, "guild_name=Wolves&" + stats()), "possible_name");
}

TEST_F(GuildScripts, AttendanceOncePerDayAndBossClearsNeedAnEntry) {
    TestAccount boss = player("DailyBoss"), kim = player("KimMember");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Dailies&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_search_join.php?", kim, "guild_name=Dailies&" + stats()), "guild_auto_search_join_complate");
    EXPECT_EQ(g("guild_attendance.php?", kim, gngi(kim)), "guild_attendance_complate");
    EXPECT_EQ(g("guild_attendance.php?", kim, gngi(kim)), "aleady_guild_attendanced");
    // Leaving and joining another guild the same day does not allow a second attendance.
    ASSERT_EQ(g("guild_member_drop.php?", kim, gngi(kim)), "guild_member_drop_complate");
    TestAccount other = player("OtherBoss");
    ASSERT_EQ(g("guild_make.php?", other, "guild_name=Others&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_search_join.php?", kim, "guild_name=Others&" + stats()), "guild_auto_search_join_complate");
    EXPECT_EQ(g("guild_attendance.php?", kim, gngi(kim)), "aleady_another_guild_attendanced");
    shiftClock(noonOffset() + 86400);
    EXPECT_EQ(g("guild_attendance.php?", kim, gngi(kim)), "guild_attendance_complate");

    EXPECT_EQ(g("guild_boss_clear.php?", kim, gngi(kim) + "&boss_difficulty=3"), "no_guild_member");  // no entry
    EXPECT_EQ(g("guild_boss_enter.php?", kim, gngi(kim)), "guild_boss_enter_complate");
    // The quickest guild-boss fight the game plays takes 11.4 s from the entry to the clear.
    EXPECT_EQ(g("guild_boss_clear.php?", kim, gngi(kim) + "&boss_difficulty=3"), "fight_too_short");
    passTime(5);
    EXPECT_EQ(g("guild_boss_clear.php?", kim, gngi(kim) + "&boss_difficulty=11"), "no_guild_data");
    EXPECT_EQ(g("guild_boss_clear.php?", kim, gngi(kim) + "&boss_difficulty=3"), "guild_boss_clear_complate");
    EXPECT_EQ(g("guild_boss_clear.php?", kim, gngi(kim) + "&boss_difficulty=3"), "no_guild_member");  // once per entry
    for (int i = 1; i < 6; ++i) EXPECT_EQ(g("guild_boss_enter.php?", kim, gngi(kim)), "guild_boss_enter_complate") << i;
    EXPECT_EQ(g("guild_boss_enter.php?", kim, gngi(kim)), "no_guild_member");  // six a day
    Json::Value info = parseJson(g("guild_info.php?", kim));
    EXPECT_EQ(info["guild_contribution_point"].asInt(), 10 + 30);
}

// A member holds one guild-boss fight at a time: a new entry closes the one before unreported,
// and a clear pays only the open fight, at least the shortest fight after its own entry. Stacked
// entries, back to back or sent at once, pay one clear.
TEST_F(GuildScripts, OneGuildBossFightIsOpenAtATime) {
    TestAccount boss = player("StackBoss");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Stackers&" + stats()), "possible_name");
    const std::string clear = gngi(boss) + "&boss_difficulty=10";
    auto contribution = [&] { return parseJson(g("guild_info.php?", boss))["guild_contribution_point"].asInt(); };
    // Sends the same request from `count` clients at once; returns how many were answered `reply`.
    auto atOnce = [&](const std::string& script, const std::string& rest, int count, const std::string& reply) {
        std::vector<std::string> bodies(static_cast<size_t>(count));
        std::vector<std::thread> threads;
        for (auto& body : bodies)
            threads.emplace_back([&, b = &body] {
                httplib::Client c("127.0.0.1", port_);
                auto r = c.Post("/guild/" + script, "user_name=" + enc(boss.name) + "&user_uuid=" + boss.uuid + "&" + rest,
                                "text/plain");
                *b = r ? r->body : "";
            });
        for (auto& t : threads) t.join();
        return static_cast<int>(std::count(bodies.begin(), bodies.end(), reply));
    };

    for (int i = 0; i < 6; ++i) ASSERT_EQ(g("guild_boss_enter.php?", boss, gngi(boss)), "guild_boss_enter_complate");
    passTime(5);
    EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "guild_boss_clear_complate");
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "no_guild_member") << "the earlier entries closed, " << i;
    EXPECT_EQ(contribution(), 100);

    // A clear counts from its own entry: an entry made since the last one restarts the wait.
    shiftClock(noonOffset() + 86400);
    ASSERT_EQ(g("guild_boss_enter.php?", boss, gngi(boss)), "guild_boss_enter_complate");
    passTime(5);
    ASSERT_EQ(g("guild_boss_enter.php?", boss, gngi(boss)), "guild_boss_enter_complate");
    EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "fight_too_short");
    passTime(5);
    EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "guild_boss_clear_complate");
    EXPECT_EQ(contribution(), 200);

    // Ten entries at once (six a day: the four left of them), then ten clears at once: one pays.
    shiftClock(noonOffset() + 2 * 86400);
    EXPECT_EQ(atOnce("guild_boss_enter.php?", gngi(boss), 10, "guild_boss_enter_complate"), 6);
    passTime(5);
    EXPECT_EQ(atOnce("guild_boss_clear.php?", clear, 10, "guild_boss_clear_complate"), 1);
    EXPECT_EQ(contribution(), 300);
}

// A clear whose difficulty is not one of the guild boss's ten answers the request's data error,
// as the guild's other bad fields do, and leaves the fight open for its real clear.
TEST_F(GuildScripts, AGuildClearWithABadDifficultyAnswersItsDataError) {
    TestAccount boss = player("RangeBoss");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Rangers&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_boss_enter.php?", boss, gngi(boss)), "guild_boss_enter_complate");
    passTime(5);
    for (const char* bad : {"0", "11", "-1", "x", "1e3", ""})
        EXPECT_EQ(g("guild_boss_clear.php?", boss, gngi(boss) + "&boss_difficulty=" + bad), "no_guild_data") << bad;
    EXPECT_EQ(g("guild_boss_clear.php?", boss, gngi(boss)), "no_guild_data") << "no difficulty";
    EXPECT_EQ(g("guild_boss_clear.php?", boss, gngi(boss) + "&boss_difficulty=1"), "guild_boss_clear_complate");
    EXPECT_EQ(parseJson(g("guild_info.php?", boss))["guild_contribution_point"].asInt(), 10);
}

}  // namespace

namespace {

// A member level stored past the 32-bit range (an older server kept whatever the sync sent) is
// answered whole by the member list and the guild ranks, never cut into a negative number.
TEST_F(GuildScripts, ListsAnswerAStoredLevelWhole) {
    TestAccount boss = player("WideLevel");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=WideGuild&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_member_data_update.php?", boss, gngi(boss) + "&user_level=999999999"), "ok");
    EXPECT_EQ(parseJson(g("guild_member_list.php?", boss, gngi(boss)))["guild_member_list"][0]["user_level"].asInt64(),
              99);
    constexpr int64_t kOld = 5000000000;
    ctx().db->write([&] {
        auto st = ctx().db->prepare("UPDATE guild_member SET level = ?");
        st.bind(1, kOld);
        st.run();
        return 0;
    });
    EXPECT_EQ(parseJson(g("guild_member_list.php?", boss, gngi(boss)))["guild_member_list"][0]["user_level"].asInt64(), kOld);
    EXPECT_EQ(parseJson(g("guild_rank_list.php?", boss, gngi(boss)))["guild_rank"][0]["user_level"].asInt64(), kOld);
}

}  // namespace

namespace {

// A guild-boss entry pays only the guild it was entered for: a member who enters, leaves and
// joins another guild before the clear pays neither (the clear answers the guild client's
// `no_guild_member`), and pays the first guild again once back in it while the fight is open.
TEST_F(GuildScripts, AGuildBossEntryPaysOnlyTheGuildItWasMadeIn) {
    TestAccount first = player("AnnAshes"), second = player("BoBirches"), kim = player("KimMoves");
    ASSERT_EQ(g("guild_make.php?", first, "guild_name=Ashes&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_make.php?", second, "guild_name=Birches&" + stats()), "possible_name");
    auto contribution = [&](const TestAccount& master) {
        return parseJson(g("guild_info.php?", master))["guild_contribution_point"].asInt();
    };
    ASSERT_EQ(g("guild_search_join.php?", kim, "guild_name=Ashes&" + stats()), "guild_auto_search_join_complate");
    ASSERT_EQ(g("guild_boss_enter.php?", kim, gngi(kim)), "guild_boss_enter_complate");
    ASSERT_EQ(g("guild_member_drop.php?", kim, gngi(kim)), "guild_member_drop_complate");
    ASSERT_EQ(g("guild_search_join.php?", kim, "guild_name=Birches&" + stats()), "guild_auto_search_join_complate");
    passTime(6);
    EXPECT_EQ(g("guild_boss_clear.php?", kim, gngi(kim) + "&boss_difficulty=4"), "no_guild_member");
    EXPECT_EQ(contribution(second), 0);
    EXPECT_EQ(contribution(first), 0);

    ASSERT_EQ(g("guild_member_drop.php?", kim, gngi(kim)), "guild_member_drop_complate");
    ASSERT_EQ(g("guild_search_join.php?", kim, "guild_name=Ashes&" + stats()), "guild_auto_search_join_complate");
    EXPECT_EQ(g("guild_boss_clear.php?", kim, gngi(kim) + "&boss_difficulty=4"), "guild_boss_clear_complate");
    EXPECT_EQ(contribution(first), 40);
    EXPECT_EQ(contribution(second), 0);
}

// A guild-boss fight entered just before the server day's change is cleared after it, on the day
// of its entry; an entry on the new day still closes it unreported.
TEST_F(GuildScripts, AGuildBossFightEnteredBeforeTheDayChangeClearsOnItsEntrysDay) {
    TestAccount boss = player("LateBoss");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Owlsnest&" + stats()), "possible_name");
    const std::string clear = gngi(boss) + "&boss_difficulty=2";
    // The day's row of each day the member played: "day:entries/clears".
    auto days = [&] {
        auto& db = *ctx().db;
        return db.read([&] {
            std::string out;
            auto st = db.prepare("SELECT day, boss_entries, boss_clears FROM guild_day ORDER BY day");
            while (st.step())
                out += std::to_string(st.i64(0)) + ":" + std::to_string(st.i64(1)) + "/" + std::to_string(st.i64(2)) + " ";
            return out;
        });
    };
    shiftClock(noonOffset() + 12 * 3600 - 2);  // 23:59:58 of the server day
    const int64_t entryDay = ctx().clock.dayIndex();
    ASSERT_EQ(g("guild_boss_enter.php?", boss, gngi(boss)), "guild_boss_enter_complate");
    passTime(6);
    ASSERT_EQ(ctx().clock.dayIndex(), entryDay + 1);
    EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "guild_boss_clear_complate");
    EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "no_guild_member");
    EXPECT_EQ(parseJson(g("guild_info.php?", boss))["guild_contribution_point"].asInt(), 20);
    EXPECT_EQ(days(), std::to_string(entryDay) + ":1/1 ");

    shiftClock(noonOffset() + 12 * 3600 + 86400 - 2);
    ASSERT_EQ(g("guild_boss_enter.php?", boss, gngi(boss)), "guild_boss_enter_complate");
    passTime(4);
    ASSERT_EQ(g("guild_boss_enter.php?", boss, gngi(boss)), "guild_boss_enter_complate");  // the new day's
    passTime(5);
    EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "guild_boss_clear_complate");
    EXPECT_EQ(g("guild_boss_clear.php?", boss, clear), "no_guild_member") << "the first entry was closed";
    EXPECT_EQ(days(), std::to_string(entryDay) + ":1/1 " + std::to_string(entryDay + 1) + ":1/0 " +
                          std::to_string(entryDay + 2) + ":1/1 ");
}

// A level, power or costume the guild snapshot requests carry that is no number (past the 64-bit
// range, not finite, not a number at all) answers the guild requests' data error and stores
// nothing; a field left out still counts 0.
TEST_F(GuildScripts, AGuildSnapshotThatIsNoNumberIsRefused) {
    TestAccount boss = player("NumberBoss"), kim = player("KimNumbers");
    // The five snapshot fields, one of them replaced by `value`.
    auto statsWith = [](const std::string& field, const std::string& value) {
        std::string out;
        for (auto [name, good] : {std::pair<const char*, const char*>{"user_level", "30"},
                                  {"user_attack_power_now", "1000"},
                                  {"user_attack_power_max", "1200"},
                                  {"costume_type", "0"},
                                  {"costume_num", "1"}})
            out += std::string(out.empty() ? "" : "&") + name + "=" + (field == name ? value : good);
        return out;
    };
    const std::pair<const char*, const char*> bad[] = {
        {"user_level", "99999999999999999999"}, {"user_level", "inf"},          {"user_level", "1.5"},
        {"user_attack_power_now", "inf"},       {"user_attack_power_max", "nan"}, {"user_attack_power_max", "1e999"},
        {"costume_type", "x"},                  {"costume_num", ""}};
    for (const auto& [field, value] : bad) {
        const std::string rest = statsWith(field, value);
        EXPECT_EQ(g("guild_make.php?", boss, "guild_name=Numbers&" + rest), "no_guild_data") << field << "=" << value;
        EXPECT_EQ(g("guild_info.php?", boss), "no_guild_data") << "no guild made: " << field << "=" << value;
    }
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Numbers&" + stats()), "possible_name");
    auto own = [&] { return parseJson(g("guild_member_list.php?", boss, gngi(boss)))["guild_member_list"][0]; };
    for (const auto& [field, value] : bad) {
        const std::string rest = statsWith(field, value);
        EXPECT_EQ(g("guild_member_data_update.php?", boss, gngi(boss) + "&" + rest), "no_guild_data") << field << "=" << value;
        EXPECT_EQ(g("guild_search_join.php?", kim, "guild_name=Numbers&" + rest), "no_guild_data") << field << "=" << value;
    }
    EXPECT_EQ(own()["user_level"].asInt64(), 30);
    EXPECT_EQ(own()["user_attack_power_now"].asDouble(), 1000.0);
    EXPECT_EQ(g("guild_info.php?", kim), "no_guild_data");
    EXPECT_EQ(g("guild_member_data_update.php?", boss, gngi(boss) + "&user_level=40"), "ok");
    EXPECT_EQ(own()["user_level"].asInt64(), 40);
    EXPECT_EQ(own()["user_attack_power_now"].asDouble(), 0.0);
}

// A day table from before the guild-boss entries kept their guild gains the column; a fight the
// older server left open is taken as entered for the member's guild, and fights of other rows
// stay as they were.
TEST(GuildStorage, AnOlderDayTableGainsTheEntrysGuild) {
    testing_support::TempDir dir;
    srv::ServerOptions o = server_test::olderDataFolder(dir,
        "CREATE TABLE guild_member (user_num INTEGER PRIMARY KEY, guild_id TEXT NOT NULL, is_master INTEGER NOT NULL "
        "DEFAULT 0, contribution INTEGER NOT NULL DEFAULT 0, comment TEXT NOT NULL DEFAULT '', level INTEGER NOT NULL "
        "DEFAULT 0, power_now REAL NOT NULL DEFAULT 0, power_max REAL NOT NULL DEFAULT 0, costume_type INTEGER NOT "
        "NULL DEFAULT 0, costume_num INTEGER NOT NULL DEFAULT 0, joined_at INTEGER NOT NULL, latest_connect INTEGER "
        "NOT NULL, last_attendance_day INTEGER NOT NULL DEFAULT -1);"
        "CREATE TABLE guild_day (user_num INTEGER NOT NULL, day INTEGER NOT NULL, guild_id TEXT NOT NULL DEFAULT '', "
        "attended INTEGER NOT NULL DEFAULT 0, boss_entries INTEGER NOT NULL DEFAULT 0, boss_clears INTEGER NOT NULL "
        "DEFAULT 0, last_entry_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_num, day));"
        "INSERT INTO guild_member (user_num, guild_id, joined_at, latest_connect) VALUES (7, 'guildseven1', 1, 1);"
        "INSERT INTO guild_day (user_num, day, boss_entries, last_entry_at) VALUES (7, 20000, 2, 1700000000), "
        "(7, 19999, 1, 0), (8, 20000, 1, 1700000000);");
    server_test::eachOfTwoStarts(o, [](srv::Database& db, int start) {
        const std::string rows = db.read([&] {
            std::string out;
            auto st = db.prepare("SELECT user_num, day, entry_guild_id FROM guild_day ORDER BY user_num, day");
            while (st.step()) out += std::to_string(st.i64(0)) + "/" + std::to_string(st.i64(1)) + "=" + st.text(2) + " ";
            return out;
        });
        EXPECT_EQ(rows, "7/19999= 7/20000=guildseven1 8/20000= ") << "start " << start;
    });
}

}  // namespace
