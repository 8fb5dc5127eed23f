#include <json/json.h>

#include <fstream>

#include "server/core/Seed.h"
#include "server/handlers/RaidBoards.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

constexpr const char* kRaidKey = "raidkeyabcd";
constexpr const char* kTowerKey = "towerkeyab";

class RaidScripts : public ServerFixture {
protected:
    std::string extraSettings() const override {
        return std::string(R"({"raid_result_key": ")") + kRaidKey + R"(", "tower_result_key": ")" + kTowerKey + R"("})";
    }
    void SetUp() override {
        ServerFixture::SetUp();
        shiftClock(noonOffset());
        seed_ = std::make_unique<testing_support::TempDir>();
        std::ofstream(seed_->file("seed.json")) << R"({"bosses": {
            "raid": [{"raid_type": 1, "mon_id": 501, "raid_mon_type": 1, "hp_max": 1000, "stats": {"atk_min": 10, "def": 3}},
                     {"raid_type": 1, "mon_id": 502, "raid_mon_type": 2, "hp_max": 500}],
            "worldboss": [{"mon_id": 901, "mon_type": 1, "hp_max": 100000}]}})";
        srv::Seed::apply(*ctx().db, seed_->file("seed.json"), serverNow());
    }
    std::string startRaid(const TestAccount& a, int type = 1) {
        return call("get_raid_monster_info.php?", a.triple() + "&raid_mon_type=" + std::to_string(type));
    }
    std::string raidResult(const TestAccount& a, int monId, const std::string& damage, const std::string& key = kRaidKey) {
        return call("raid_battle_result.php?", a.triple() + "&result_key=" + key + "&raid_type=1&raid_mon_id=" +
                                                   std::to_string(monId) + "&damage=" + damage);
    }
    std::unique_ptr<testing_support::TempDir> seed_;
};

TEST_F(RaidScripts, SharedHpFallsWithEachReportedFightUntilTheCycleEnds) {
    TestAccount a = newAccount(), b = newAccount();
    Json::Value boss = parseJson(startRaid(a));
    EXPECT_EQ(boss["mon_id"].asInt(), 501);
    EXPECT_EQ(boss["hp"].asDouble(), 1000.0);
    EXPECT_EQ(boss["atk_min"].asInt(), 10);
    EXPECT_EQ(raidResult(a, 501, "600"), "battle_result_complete");
    EXPECT_EQ(parseJson(startRaid(b))["hp"].asDouble(), 400.0);
    EXPECT_EQ(raidResult(b, 501, "1000"), "battle_result_complete");  // clipped to the HP left
    Json::Value next = parseJson(startRaid(a));
    EXPECT_EQ(next["mon_id"].asInt(), 502);
    EXPECT_EQ(raidResult(a, 502, "500"), "battle_result_complete");
    EXPECT_EQ(startRaid(b), "battle_all_raid_monster");

    Json::Value board = parseJson(call("rank_list_raid.php?", a.pair() + "&raid_mon_type=1"));
    ASSERT_EQ(board["raid_rank"].size(), 2u);
    EXPECT_EQ(board["raid_rank"][0]["user_name"].asString(), a.name);
    EXPECT_EQ(board["raid_rank"][0]["damage"].asDouble(), 1100.0);
    EXPECT_EQ(board["raid_rank"][1]["damage"].asDouble(), 400.0);

    shiftClock(noonOffset() + 86400);  // a new day: the raid cycle starts over
    EXPECT_EQ(parseJson(startRaid(b))["mon_id"].asInt(), 501);
    EXPECT_EQ(parseJson(call("rank_list_raid.php?", a.pair() + "&raid_mon_type=1"))["raid_rank"].size(), 0u);
    EXPECT_EQ(startRaid(a, 2), "post_no_data");  // nothing configured for raid 2
}

TEST_F(RaidScripts, AResultNeedsItsOwnOpenFightAndCountsOnce) {
    TestAccount a = newAccount(), b = newAccount();
    EXPECT_EQ(raidResult(a, 501, "10"), "no_open_battle");  // no start
    startRaid(a);
    TestAccount wrong = a;
    wrong.uuid = b.uuid;
    EXPECT_EQ(raidResult(wrong, 501, "10"), "not_useing_name_uuid");
    EXPECT_EQ(raidResult(a, 501, "10", "wrongkeyabc"), "result_key_error");
    EXPECT_EQ(raidResult(b, 501, "10"), "no_open_battle");  // someone else's fight
    EXPECT_EQ(raidResult(a, 777, "10"), "no_open_battle");  // another boss
    EXPECT_EQ(raidResult(a, 501, "10"), "battle_result_complete");
    EXPECT_EQ(raidResult(a, 501, "10"), "no_open_battle");  // a second result
    struct Bad {
        const char* damage;
    } bad[] = {{"-1"}, {"1001"}, {"nan"}, {"1e400"}, {"12abc"}};
    for (const auto& d : bad) {
        startRaid(a);
        EXPECT_EQ(raidResult(a, 501, d.damage), "data_error") << d.damage;
        EXPECT_EQ(raidResult(a, 501, "5"), "no_open_battle") << "a refused report closes the fight";
    }
    EXPECT_EQ(parseJson(startRaid(a))["hp"].asDouble(), 990.0);
    // The fight window (1800 s) closed; the margin covers the real seconds this test has run.
    shiftClock(noonOffset() + 1800 + 120);
    EXPECT_EQ(raidResult(a, 501, "5"), "no_open_battle");
}

TEST_F(RaidScripts, WorldBossAndTowers) {
    TestAccount a = newAccount();
    Json::Value boss = parseJson(call("get_worldboss_monster_info.php?", a.triple()));
    EXPECT_EQ(boss["mon_id"].asInt(), 901);
    EXPECT_TRUE(boss.isMember("mon_type"));
    EXPECT_EQ(call("worldboss_battle_result.php?", a.triple() + "&result_key=" + kTowerKey +
                                                       "&worldboss_mon_id=901&damage=5"),
              "result_key_error");  // the world boss takes the raid key
    EXPECT_EQ(call("worldboss_battle_result.php?", a.triple() + "&result_key=" + kRaidKey +
                                                       "&worldboss_mon_id=901&damage=5000"),
              "battle_result_complete");
    EXPECT_EQ(parseJson(call("rank_list_worldboss.php?", a.pair()))["worldboss_rank"][0]["damage"].asDouble(), 5000.0);

    auto tower = [&](const std::string& damage) {
        return call("tower_battle_result.php?",
                    a.triple() + "&result_key=" + kTowerKey + "&tower_type=2&damage=" + damage);
    };
    EXPECT_EQ(tower("300"), "battle_result_complete");
    EXPECT_EQ(tower("900"), "tower_count_max");  // too soon after the last fight
    // Runs spaced well past the 30 s minimum, with room for the real seconds the test takes.
    shiftClock(noonOffset() + 45);
    EXPECT_EQ(tower("900"), "battle_result_complete");
    shiftClock(noonOffset() + 90);
    EXPECT_EQ(tower("100"), "battle_result_complete");
    shiftClock(noonOffset() + 135);
    EXPECT_EQ(tower("5000"), "tower_count_max");  // three a day
    Json::Value board = parseJson(call("rank_list_tower.php?", a.pair() + "&tower_type=2"));
    EXPECT_EQ(board["tower_rank"][0]["damage"].asDouble(), 900.0);  // best damage
    EXPECT_EQ(call("tower_battle_result.php?", a.triple() + "&result_key=" + kTowerKey + "&tower_type=4&damage=1"),
              "data_error");
}

// Seeded bots stand on the boards of the cycle the server starts in, at their damage; a second
// start keeps their rows, a new day's start puts them on the new cycle's board; a board entry
// that names no board is refused.
TEST_F(RaidScripts, SeededBotsStandOnTheCurrentBoards) {
    std::ofstream(seed_->file("bots.json")) << R"({"bots": [
        {"name": "Bot_Ash", "level": 10, "boards": [{"board": "raid", "type": 1, "damage": 900},
                                                    {"board": "worldboss", "damage": 40}]},
        {"name": "Bot_Elm", "level": 10, "boards": [{"board": "raid", "type": 1, "damage": 700},
                                                    {"board": "tower", "type": 2, "damage": 5}]}]})";
    auto seed = [this] {
        srv::Seed::apply(*ctx().db, seed_->file("bots.json"), serverNow(),
                         [this](const std::string& kind, int64_t type) { return srv::currentBoardName(ctx(), kind, type); });
    };
    seed();
    seed();
    TestAccount a = newAccount();
    auto raidRows = [&] { return parseJson(call("rank_list_raid.php?", a.pair() + "&raid_mon_type=1"))["raid_rank"]; };
    Json::Value raid = raidRows();
    ASSERT_EQ(raid.size(), 2u);
    EXPECT_EQ(raid[0]["user_name"].asString(), "Bot_Ash");
    EXPECT_EQ(raid[0]["damage"].asDouble(), 900.0);
    EXPECT_EQ(raid[1]["damage"].asDouble(), 700.0);
    EXPECT_EQ(parseJson(call("rank_list_worldboss.php?", a.pair()))["worldboss_rank"][0]["damage"].asDouble(), 40.0);
    EXPECT_EQ(parseJson(call("rank_list_tower.php?", a.pair() + "&tower_type=2"))["tower_rank"][0]["damage"].asDouble(), 5.0);

    shiftClock(noonOffset() + 86400);
    EXPECT_EQ(raidRows().size(), 0u) << "a new cycle";
    seed();
    EXPECT_EQ(raidRows().size(), 2u);

    for (const char* bad : {R"({"bots": [{"name": "Bot_Oak", "boards": [{"board": "arena", "type": 1, "damage": 1}]}]})",
                            R"({"bots": [{"name": "Bot_Oak", "boards": [{"board": "raid", "type": 4, "damage": 1}]}]})",
                            R"({"bots": [{"name": "Bot_Oak", "boards": [{"board": "raid", "type": 1, "damage": -1}]}]})"}) {
        std::ofstream(seed_->file("bad.json")) << bad;
        EXPECT_THROW(srv::Seed::apply(*ctx().db, seed_->file("bad.json"), serverNow(),
                                      [this](const std::string& kind, int64_t type) {
                                          return srv::currentBoardName(ctx(), kind, type);
                                      }),
                     std::runtime_error)
            << bad;
    }
}

}  // namespace
