/*
 * Sends ranking requests to the fixture's server and checks the JSON boards that come back.
 * Accounts get their level, experience and power through user_data_update.php or through the
 * own-rank scripts, which store the reported value as well as ranking it. The rank_list scripts
 * then show what was kept, so values have to go in before a board is read. One test writes to the
 * database directly to get a level the sync would cap.
 */
#include <json/json.h>

#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

class RankingScripts : public ServerFixture {
protected:
    void sync(const TestAccount& a, int level, double exp, double power) {
        // std::to_string prints a double with six decimals, so a power of 5000 is sent as
        // 5000.000000. A failed assertion leaves only this helper: the calling test is marked
        // failed but runs on.
        std::string r = call("user_data_update.php?", a.triple() + "&user_level=" + std::to_string(level) +
                                                          "&user_exp=" + std::to_string(exp) +
                                                          "&attack_power_now=" + std::to_string(power));
        ASSERT_NE(r.find("user_data_update_complete"), std::string::npos) << r;
    }
};

TEST_F(RankingScripts, ListsOrderByLevelThenExpAndByPowerLeavingBannedOut) {
    TestAccount a = newAccount(), b = newAccount(), c = newAccount(), banned = newAccount();
    sync(a, 30, 100, 5000);
    sync(b, 30, 900, 4000);
    sync(c, 45, 0, 100);
    // Level 99 and power 999999 would top both boards, so a ban that did not filter would give
    // four rows and another first name.
    sync(banned, 99, 0, 999999);
    ASSERT_EQ(post("moderation", "user_num=" + std::to_string(banned.userNum) + "&forever=1", "/__test/")->body, "ok");

    Json::Value level = parseJson(call("rank_list_level.php?", a.pair()));
    ASSERT_EQ(level["level_rank"].size(), 3u);
    // c leads with level 45. a and b tie at 30, so experience decides: b's 900 goes ahead of a's
    // 100.
    EXPECT_EQ(level["level_rank"][0]["user_name"].asString(), c.name);
    EXPECT_EQ(level["level_rank"][1]["user_name"].asString(), b.name);
    EXPECT_EQ(level["level_rank"][2]["user_name"].asString(), a.name);
    // jsoncpp answers false to both questions for a string, so a number sent in quotes fails here.
    EXPECT_TRUE(level["level_rank"][0]["user_level"].isInt());
    EXPECT_TRUE(level["level_rank"][0]["user_exp"].isDouble());

    Json::Value power = parseJson(call("rank_list_attackpower.php?", a.pair()));
    ASSERT_EQ(power["attack_power_rank"].size(), 3u);
    // a is last by level but first by power, so a board sorted on the wrong value shows up.
    EXPECT_EQ(power["attack_power_rank"][0]["user_name"].asString(), a.name);
    EXPECT_EQ(power["attack_power_rank"][0]["attack_power"].asDouble(), 5000.0);

    // The number and the uuid both belong to real accounts, but not to the same one, so the pair
    // is refused.
    EXPECT_EQ(call("rank_list_level.php?", "user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid),
              "post_no_data");
}

TEST_F(RankingScripts, OwnRanksStoreTheReportedValueFirst) {
    TestAccount a = newAccount(), b = newAccount();
    sync(b, 40, 0, 800);
    // a has not synced, so it can pass b's level 40 only if the reported 50 is stored before the
    // rank is counted.
    Json::Value v = parseJson(call("my_level_ranking_info.php?", "channel=1&" + a.triple() + "&user_level=50"));
    EXPECT_EQ(v["total_user"].asInt(), 2);
    EXPECT_EQ(v["my_level_rank"].asInt(), 1);
    v = parseJson(call("my_combat_power_ranking_info.php?", "channel=1&" + a.triple() + "&user_combat_power=98"));
    EXPECT_EQ(v["my_combat_power_rank"].asInt(), 2);
    EXPECT_TRUE(v["total_user"].isInt());
    TestAccount stale = a;
    stale.backupId = "x";
    EXPECT_EQ(call("my_level_ranking_info.php?", "channel=1&" + stale.triple() + "&user_level=50"), "post_no_data");
    // The trailing letter spoils the whole value; it is not read as 5.
    EXPECT_EQ(call("my_level_ranking_info.php?", "channel=1&" + a.triple() + "&user_level=5x"), "post_no_data");
}

TEST_F(RankingScripts, OwnRanksStoreTheReportedValueWithinRange) {
    TestAccount a = newAccount();
    const std::string id = "channel=1&" + a.triple();
    // The rank replies only have to parse here. What was stored is read back from the boards
    // below: 999999999 becomes 99 and -5 becomes 0.
    ASSERT_FALSE(parseJson(call("my_level_ranking_info.php?", id + "&user_level=999999999")).isNull());
    ASSERT_FALSE(parseJson(call("my_combat_power_ranking_info.php?", id + "&user_combat_power=-5")).isNull());
    Json::Value level = parseJson(call("rank_list_level.php?", a.pair()));
    ASSERT_EQ(level["level_rank"].size(), 1u);
    EXPECT_EQ(level["level_rank"][0]["user_level"].asInt(), 99);
    Json::Value power = parseJson(call("rank_list_attackpower.php?", a.pair()));
    ASSERT_EQ(power["attack_power_rank"].size(), 1u);
    EXPECT_EQ(power["attack_power_rank"][0]["attack_power"].asDouble(), 0.0);
}

}  // namespace

// A level past every bound reaches the boards as the level cap, and a level stored long ago past
// the 32-bit range (before the sync kept the cap) is answered whole on every board that shows one.
TEST_F(RankingScripts, LevelsStayWithinTheCapAndAreReadWhole) {
    TestAccount a = newAccount();
    ASSERT_NE(call("user_data_update.php?", a.triple() + "&user_level=1e300").find("user_data_update_complete"),
              std::string::npos);
    Json::Value level = parseJson(call("rank_list_level.php?", a.pair()));
    ASSERT_EQ(level["level_rank"].size(), 1u);
    EXPECT_EQ(level["level_rank"][0]["user_level"].asInt64(), 99);
    Json::Value mine = parseJson(call("my_level_ranking_info.php?", "channel=1&" + a.triple() + "&user_level=100000"));
    EXPECT_EQ(mine["my_level_rank"].asInt(), 1) << "the sync's level and a ranked level compare alike";

    constexpr int64_t kOld = 5000000000;  // past INT_MAX
    // Writing the row directly goes round the cap. Cut to 32 bits, 5000000000 would read as
    // 705032704 (5000000000 - 4294967296), so a narrow read on either board fails the checks
    // below.
    ctx().db->write([&] {
        auto st = ctx().db->prepare("UPDATE profile SET level = ?, power_now = 1 WHERE user_num = ?");
        st.bind(1, kOld).bind(2, a.userNum);
        st.run();
        return 0;
    });
    level = parseJson(call("rank_list_level.php?", a.pair()));
    EXPECT_EQ(level["level_rank"][0]["user_level"].asInt64(), kOld);
    Json::Value power = parseJson(call("rank_list_attackpower.php?", a.pair()));
    EXPECT_EQ(power["attack_power_rank"][0]["user_level"].asInt64(), kOld);
}
