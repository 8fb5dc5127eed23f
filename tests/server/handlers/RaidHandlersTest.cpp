#include <json/json.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/generated/TableScales.h"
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
        // These tests start many fights on one account in a day; RaidDailyBattles holds the
        // day's entries.
        ctx().settings.document["fights"]["daily_battles"]["raid"] = 0;
        ctx().settings.document["fights"]["daily_battles"]["worldboss"] = 0;
        seed_ = std::make_unique<testing_support::TempDir>();
        std::ofstream(seed_->file("seed.json")) << R"({"bosses": {
            "raid": [{"raid_type": 1, "mon_id": 501, "raid_mon_type": 1, "hp_max": 1000, "stats": {"atk_min": 10, "def": 3}},
                     {"raid_type": 1, "mon_id": 502, "raid_mon_type": 2, "hp_max": 500}],
            "worldboss": [{"mon_id": 901, "mon_type": 1, "hp_max": 2000000}]}})";
        srv::Seed::apply(*ctx().db, seed_->file("seed.json"), serverNow());
    }
    std::string startRaid(const TestAccount& a, int type = 1) {
        return call("get_raid_monster_info.php?", a.triple() + "&raid_mon_type=" + std::to_string(type));
    }
    std::string raidResult(const TestAccount& a, int monId, const std::string& damage, const std::string& key = kRaidKey) {
        return call("raid_battle_result.php?", a.triple() + "&result_key=" + key + "&raid_type=1&raid_mon_id=" +
                                                   std::to_string(monId) + "&damage=" + damage);
    }
    std::string towerStart(const TestAccount& a, int type) {
        return call("tower_battle_start.php?", a.triple() + "&tower_type=" + std::to_string(type));
    }
    std::string towerResult(const TestAccount& a, int type, const std::string& damage) {
        return call("tower_battle_result.php?",
                    a.triple() + "&result_key=" + kTowerKey + "&tower_type=" + std::to_string(type) + "&damage=" + damage);
    }
    // Reports the account's level and attack power as the progress sync does.
    void sync(const TestAccount& a, int64_t level, double power) {
        ASSERT_NE(call("user_data_update.php?", a.triple() + "&user_level=" + std::to_string(level) +
                                                    "&attack_power_now=" + std::to_string(power) +
                                                    "&attack_power_max=" + std::to_string(power))
                      .find("user_data_update_complete"),
                  std::string::npos);
    }
    // An account whose hero stands at `level`, past every raid's and the world boss's by default.
    TestAccount hero(int64_t level = table_scales::kTopLevel) {
        TestAccount a = newAccount();
        sync(a, level, 0);
        return a;
    }
    // Long enough for any of these small reports, past the raids' shortest fight.
    static constexpr int64_t kFight = 10;
    std::unique_ptr<testing_support::TempDir> seed_;
};

TEST_F(RaidScripts, SharedHpFallsWithEachReportedFightUntilTheCycleEnds) {
    TestAccount a = hero(), b = hero();
    Json::Value boss = parseJson(startRaid(a));
    EXPECT_EQ(boss["mon_id"].asInt(), 501);
    EXPECT_EQ(boss["hp"].asDouble(), 1000.0);
    EXPECT_EQ(boss["atk_min"].asInt(), 10);
    passTime(kFight);
    EXPECT_EQ(raidResult(a, 501, "600"), "battle_result_complete");
    EXPECT_EQ(parseJson(startRaid(b))["hp"].asDouble(), 400.0);
    passTime(kFight);
    EXPECT_EQ(raidResult(b, 501, "1000"), "battle_result_complete");  // clipped to the HP left
    Json::Value next = parseJson(startRaid(a));
    EXPECT_EQ(next["mon_id"].asInt(), 502);
    passTime(kFight);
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
    TestAccount a = hero(), b = hero();
    EXPECT_EQ(raidResult(a, 501, "10"), "no_open_battle");  // no start
    startRaid(a);
    TestAccount wrong = a;
    wrong.uuid = b.uuid;
    EXPECT_EQ(raidResult(wrong, 501, "10"), "not_useing_name_uuid");
    EXPECT_EQ(raidResult(a, 501, "10", "wrongkeyabc"), "result_key_error");
    EXPECT_EQ(raidResult(b, 501, "10"), "no_open_battle");  // someone else's fight
    EXPECT_EQ(raidResult(a, 777, "10"), "no_open_battle");  // another boss
    passTime(kFight);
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
    passTime(1800 + 120);
    EXPECT_EQ(raidResult(a, 501, "5"), "no_open_battle");
}

TEST_F(RaidScripts, WorldBossAndTowers) {
    TestAccount a = hero();
    Json::Value boss = parseJson(call("get_worldboss_monster_info.php?", a.triple()));
    EXPECT_EQ(boss["mon_id"].asInt(), 901);
    EXPECT_TRUE(boss.isMember("mon_type"));
    EXPECT_EQ(call("worldboss_battle_result.php?", a.triple() + "&result_key=" + kTowerKey +
                                                       "&worldboss_mon_id=901&damage=5"),
              "result_key_error");  // the world boss takes the raid key
    passTime(kFight);
    EXPECT_EQ(call("worldboss_battle_result.php?", a.triple() + "&result_key=" + kRaidKey +
                                                       "&worldboss_mon_id=901&damage=5000"),
              "battle_result_complete");
    EXPECT_EQ(parseJson(call("rank_list_worldboss.php?", a.pair()))["worldboss_rank"][0]["damage"].asDouble(), 5000.0);

    // Each tower fight closes the fight its start opened, at least the tower's 30 s after it.
    for (const char* damage : {"300", "900", "100"}) {
        EXPECT_EQ(towerStart(a, 2), "tower_battle_start");
        passTime(45);
        EXPECT_EQ(towerResult(a, 2, damage), "battle_result_complete") << damage;
        EXPECT_EQ(towerResult(a, 2, damage), "no_open_battle") << "counted once";
    }
    EXPECT_EQ(towerStart(a, 2), "tower_count_max");  // three a day
    EXPECT_EQ(towerStart(a, 1), "tower_battle_start") << "another tower counts its own";
    Json::Value board = parseJson(call("rank_list_tower.php?", a.pair() + "&tower_type=2"));
    EXPECT_EQ(board["tower_rank"][0]["damage"].asDouble(), 900.0);  // best damage
    EXPECT_EQ(towerStart(a, 4), "data_error");
    EXPECT_EQ(towerResult(a, 4, "1"), "data_error");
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

// One report cannot fell the shared boss: a report sooner than the quickest raid the game plays,
// or claiming more than the player's strength deals in the fight's seconds, answers its error,
// closes the fight and leaves the boss whole for the next player. The world boss the same.
TEST_F(RaidScripts, AReportBeyondWhatTheFightCouldDealLeavesTheBossWhole) {
    std::ofstream(seed_->file("big.json")) << R"({"bosses": {"raid": [
        {"raid_type": 3, "mon_id": 700, "raid_mon_type": 1, "hp_max": 2000000}]}})";
    srv::Seed::apply(*ctx().db, seed_->file("big.json"), serverNow());
    TestAccount a = newAccount(), b = hero();
    sync(a, 60, 60);  // strength 1,250: its level alone stands for that much, more than its power
    auto raid = [&](const std::string& damage) {
        return call("raid_battle_result.php?",
                    a.triple() + "&result_key=" + kRaidKey + "&raid_type=3&raid_mon_id=700&damage=" + damage);
    };
    auto startBig = [&](const TestAccount& who) {
        return parseJson(call("get_raid_monster_info.php?", who.triple() + "&raid_mon_type=3"));
    };
    auto world = [&](const std::string& damage) {
        return call("worldboss_battle_result.php?",
                    a.triple() + "&result_key=" + kRaidKey + "&worldboss_mon_id=901&damage=" + damage);
    };
    auto startWorld = [&](const TestAccount& who) { return parseJson(call("get_worldboss_monster_info.php?", who.triple())); };
    // 50 damage a second per point of strength: 687,500 in a fight the clock reads as 10 s (it may
    // have lasted almost 11). The refused cases
    // stand far enough from the bound that seconds a loaded machine adds cannot carry them over.
    struct Case {
        int64_t seconds;
        const char *raidDamage, *worldDamage, *reply;
    } cases[] = {
        {0, "2000000", "2000000", "fight_too_short"},    {0, "10", "10", "fight_too_short"},
        {10, "2000000", "2000000", "damage_over_bound"}, {10, "1500000", "1500000", "damage_over_bound"},
        {10, "300000", "300000", "battle_result_complete"},
    };
    double raidHp = 2000000, worldHp = 2000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + c.raidDamage);
        ASSERT_EQ(startBig(a)["hp"].asDouble(), raidHp);
        ASSERT_EQ(startWorld(a)["hp"].asDouble(), worldHp);
        passTime(c.seconds);
        EXPECT_EQ(raid(c.raidDamage), c.reply);
        EXPECT_EQ(raid("1"), "no_open_battle") << "the report closed the fight";
        EXPECT_EQ(world(c.worldDamage), c.reply);
        if (std::string(c.reply) == "battle_result_complete") {
            raidHp -= 300000;
            worldHp -= 300000;
        }
        EXPECT_EQ(startBig(b)["hp"].asDouble(), raidHp) << "the next player finds the boss as it stood";
        EXPECT_EQ(startWorld(b)["hp"].asDouble(), worldHp);
    }
    Json::Value board = parseJson(call("rank_list_raid.php?", a.pair() + "&raid_mon_type=3"))["raid_rank"];
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]["damage"].asDouble(), 300000.0);

    // A level stored past the 32-bit range is shown whole on the board.
    ctx().db->write([&] {
        auto st = ctx().db->prepare("UPDATE profile SET level = 5000000000 WHERE user_num = ?");
        st.bind(1, a.userNum);
        st.run();
        return 0;
    });
    board = parseJson(call("rank_list_raid.php?", a.pair() + "&raid_mon_type=3"))["raid_rank"];
    EXPECT_EQ(board[0]["user_level"].asInt64(), 5000000000);
}

// Fights the game itself played with the hero fighting by itself, nothing worn unless said, from
// the raid's start to its end (the strength the server knew, the seconds and the damage of the
// run): each stays well inside the bound, as its strongest fights must. The low levels' fights
// came through the game's developer road, which asks no level: the gates stand aside here.
TEST_F(RaidScripts, TheGamesOwnFightsPassTheBound) {
    std::ofstream(seed_->file("big.json")) << R"({"bosses": {"raid": [
        {"raid_type": 3, "mon_id": 700, "raid_mon_type": 1, "hp_max": 1e12}]}})";
    srv::Seed::apply(*ctx().db, seed_->file("big.json"), serverNow());
    Json::Value open(Json::arrayValue);
    for (int raid = 0; raid < 3; ++raid) open.append(0);
    ctx().settings.document["fights"]["required_level"]["raid"] = open;
    struct Played {
        int64_t level;
        double syncedPower;
        int64_t seconds;
        const char* damage;
    } fights[] = {
        {1, 37, 59, "1143"},         // level 1: 30.6 a second at best
        {30, 37, 76, "11358"},       // level 30, synced before its power was counted again
        {99, 37, 150, "47920"},      // the level cap, the same
        {99, 37, 10, "9162"},        // its best second over a whole short fight
        {99, 2143, 107, "48716"},    // the level cap synced after the game counted its power again
        {99, 1375111, 29, "70040"},  // the level cap wearing the best item of each part
        // The level cap in the best kit (eight grade-7 level-50 pieces at +20, its points spent;
        // tests/scenes/SharedBossFightEndToEndTest.cpp): a minute, then a minute with every potion
        // at its top level, then that fight's best five seconds as a whole fight.
        {99, 1423269, 58, "21061932"},
        {99, 1423269, 58, "115696164"},
        {99, 1423269, 5, "17438095"},
    };
    for (const Played& f : fights) {
        SCOPED_TRACE("level " + std::to_string(f.level));
        TestAccount a = newAccount();
        sync(a, f.level, f.syncedPower);
        call("get_raid_monster_info.php?", a.triple() + "&raid_mon_type=3");
        passTime(f.seconds);
        EXPECT_EQ(call("raid_battle_result.php?",
                       a.triple() + "&result_key=" + kRaidKey + "&raid_type=3&raid_mon_id=700&damage=" + f.damage),
                  "battle_result_complete");
    }
}

// What a forged sync claims reaches no boss and no board: a level past the game's highest is stored
// as 99 and a power past what the best equipment lends as that bound; the damage a second stays
// under the bound whatever the power, and a fight keeps the strength its start found.
TEST_F(RaidScripts, AForgedSyncFellsNoBossAndHeadsNoBoard) {
    std::ofstream(seed_->file("big.json")) << R"({"bosses": {"raid": [
        {"raid_type": 3, "mon_id": 700, "raid_mon_type": 1, "hp_max": 1e12}]}})";
    srv::Seed::apply(*ctx().db, seed_->file("big.json"), serverNow());
    auto raw = [&](const TestAccount& a, const std::string& form) {
        ASSERT_NE(call("user_data_update.php?", a.triple() + form).find("user_data_update_complete"), std::string::npos);
    };
    auto startBig = [&](const TestAccount& who) {
        return parseJson(call("get_raid_monster_info.php?", who.triple() + "&raid_mon_type=3"))["hp"].asDouble();
    };
    auto report = [&](const TestAccount& who, const std::string& damage) {
        return call("raid_battle_result.php?",
                    who.triple() + "&result_key=" + kRaidKey + "&raid_type=3&raid_mon_id=700&damage=" + damage);
    };
    struct Forged {
        const char* sync;      // the sync before the start
        const char* later;     // a sync between the start and the report
        int64_t seconds;
        const char* damage;
    } cases[] = {
        {"&user_level=60&attack_power_now=1e15&attack_power_max=1e15", "", 5, "1000000000"},
        {"&user_level=99&attack_power_now=1e15", "", 30, "1000000000"},
        {"&user_level=100000&attack_power_now=0", "", 5, "2000000"},
        {"&user_level=100000&attack_power_now=0", "", 30, "20000000"},
        {"&user_level=60&attack_power_now=60", "&user_level=60&attack_power_now=1e15", 10, "2000000"},
        {"&user_level=60&attack_power_now=60", "&user_level=100000", 10, "2000000"},
    };
    TestAccount honest = hero();
    for (const Forged& f : cases) {
        SCOPED_TRACE(std::string(f.sync) + " then " + f.later + ", " + std::to_string(f.seconds) + " s");
        TestAccount a = newAccount();
        raw(a, f.sync);
        ASSERT_EQ(startBig(a), 1e12);
        if (*f.later) raw(a, f.later);
        passTime(f.seconds);
        EXPECT_EQ(report(a, f.damage), "damage_over_bound");
        EXPECT_EQ(startBig(honest), 1e12) << "the boss is whole";
    }
    EXPECT_EQ(parseJson(call("rank_list_raid.php?", honest.pair() + "&raid_mon_type=3"))["raid_rank"].size(), 0u);

    // The stored figures are the bounds, and the boards show them so.
    Json::Value level = parseJson(call("rank_list_level.php?", honest.pair()))["level_rank"];
    ASSERT_GE(level.size(), 1u);
    EXPECT_EQ(level[0]["user_level"].asInt64(), 99);
    Json::Value power = parseJson(call("rank_list_attackpower.php?", honest.pair()))["attack_power_rank"];
    ASSERT_GE(power.size(), 1u);
    EXPECT_EQ(power[0]["attack_power"].asDouble(), 16 * 1375111.0);

    // A tower result of 1e15 after a forged power reaches no tower board.
    TestAccount t = newAccount();
    raw(t, "&user_level=99&attack_power_now=1e15&attack_power_max=1e15");
    ASSERT_EQ(towerStart(t, 1), "tower_battle_start");
    passTime(40);
    EXPECT_EQ(towerResult(t, 1, "1e15"), "damage_over_bound");
    EXPECT_EQ(parseJson(call("rank_list_tower.php?", t.pair() + "&tower_type=1"))["tower_rank"].size(), 0u);
}

// Whatever power an account stands for, a fight's report carries at most eight of the best kit's
// hardest blows a second (the generated header's) over the fight's whole seconds and one more: a
// report at that bound is kept, one past it refused and the boss left whole.
TEST_F(RaidScripts, TheDamageASecondIsEightOfTheBestKitsHardestBlows) {
    std::ofstream(seed_->file("big.json")) << R"({"bosses": {"raid": [
        {"raid_type": 3, "mon_id": 700, "raid_mon_type": 1, "hp_max": 1e12}]}})";
    srv::Seed::apply(*ctx().db, seed_->file("big.json"), serverNow());
    const double perSecond = 8 * table_scales::kBestKitHardestHit;
    struct Case {
        int64_t seconds;
        double over;  // the report over the bound of its length
        const char* reply;
    } cases[] = {{5, 1, "battle_result_complete"}, {5, 1.01, "damage_over_bound"},
                 {60, 1, "battle_result_complete"}, {60, 1.01, "damage_over_bound"}};
    double hp = 1e12;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + std::to_string(c.over) + " of the bound");
        TestAccount a = newAccount();
        sync(a, 99, 1e15);  // stored as the highest power: its strength bounds nothing here
        ASSERT_EQ(parseJson(call("get_raid_monster_info.php?", a.triple() + "&raid_mon_type=3"))["hp"].asDouble(), hp);
        passTime(c.seconds);
        const double damage = std::floor(c.over * perSecond * static_cast<double>(c.seconds + 1));
        EXPECT_EQ(call("raid_battle_result.php?", a.triple() + "&result_key=" + kRaidKey +
                                                      "&raid_type=3&raid_mon_id=700&damage=" + std::to_string(damage)),
                  c.reply);
        if (std::string(c.reply) == "battle_result_complete") hp -= damage;
    }
}

// A fight keeps the cycle it was opened in: A starts at 23:50, B's start at 00:10 brings the new
// day's boss, and A's report then lowers no new boss and stands on the old day's board only.
TEST_F(RaidScripts, AFightOpenedBeforeTheDaysChangeLowersNoNewBoss) {
    const int64_t midnight = noonOffset() + 43200;  // the offset of the next day's start
    TestAccount a = hero(), b = hero();
    shiftClock(midnight - 600);
    ASSERT_EQ(parseJson(startRaid(a))["hp"].asDouble(), 1000.0);
    EXPECT_EQ(raidResult(b, 501, "1"), "no_open_battle");
    shiftClock(midnight + 600);
    ASSERT_EQ(parseJson(startRaid(b))["hp"].asDouble(), 1000.0);
    EXPECT_EQ(raidResult(a, 501, "600"), "battle_result_complete");
    EXPECT_EQ(parseJson(startRaid(b))["hp"].asDouble(), 1000.0) << "the new day's boss is whole";
    EXPECT_EQ(parseJson(call("rank_list_raid.php?", a.pair() + "&raid_mon_type=1"))["raid_rank"].size(), 0u)
        << "the new day's board";
    const int64_t damageOnOldBoard = ctx().db->read([&] {
        auto st = ctx().db->prepare("SELECT COUNT(*) FROM board WHERE board = ? AND user_num = ? AND total = 600");
        st.bind(1, "raid:1:c" + std::to_string(ctx().clock.dayIndex() - 1)).bind(2, a.userNum);
        st.step();
        return st.i64(0);
    });
    EXPECT_EQ(damageOnOldBoard, 1);
}

// The raids and the world boss with the day's entries the game gives: two starts a server day for
// each raid and two for the world boss, one account apart from another; a start past them answers
// as no boss to fight, opens nothing and leaves the fight before it to its report; the next server
// day brings two more, and the settings may give another number.
class RaidDailyBattles : public RaidScripts {
protected:
    void SetUp() override {
        RaidScripts::SetUp();
        ctx().settings.document["fights"].removeMember("daily_battles");
        std::ofstream(seed_->file("second.json")) << R"({"bosses": {"raid": [
            {"raid_type": 2, "mon_id": 601, "raid_mon_type": 1, "hp_max": 1000}]}})";
        srv::Seed::apply(*ctx().db, seed_->file("second.json"), serverNow());
    }
};

TEST_F(RaidDailyBattles, EachRaidAndTheWorldBossTakeTwoStartsAServerDay) {
    struct Boss {
        const char *what, *start, *startForm, *result, *resultForm;
    } bosses[] = {
        {"raid 1", "get_raid_monster_info.php?", "&raid_mon_type=1", "raid_battle_result.php?", "&raid_type=1&raid_mon_id=501"},
        {"raid 2", "get_raid_monster_info.php?", "&raid_mon_type=2", "raid_battle_result.php?", "&raid_type=2&raid_mon_id=601"},
        {"world boss", "get_worldboss_monster_info.php?", "", "worldboss_battle_result.php?", "&worldboss_mon_id=901"},
    };
    auto start = [&](const Boss& boss, const TestAccount& who) { return call(boss.start, who.triple() + boss.startForm); };
    auto started = [](const std::string& reply) { return parseJson(reply).isMember("hp"); };
    TestAccount a = hero(), b = hero();
    for (const Boss& boss : bosses) {
        SCOPED_TRACE(boss.what);
        EXPECT_TRUE(started(start(boss, a)));
        EXPECT_TRUE(started(start(boss, a)));
        EXPECT_EQ(start(boss, a), "post_no_data") << "the third start of the day";
        EXPECT_EQ(start(boss, a), "post_no_data");
        passTime(kFight);
        EXPECT_EQ(call(boss.result, a.triple() + "&result_key=" + kRaidKey + boss.resultForm + "&damage=10"),
                  "battle_result_complete")
            << "the refused starts left the second fight to its report";
        EXPECT_TRUE(started(start(boss, b))) << "another account has its own entries";
    }
    shiftClock(noonOffset() + 86400);
    for (const Boss& boss : bosses) {
        SCOPED_TRACE(boss.what);
        EXPECT_TRUE(started(start(boss, a))) << "a new server day";
        EXPECT_TRUE(started(start(boss, a)));
        EXPECT_EQ(start(boss, a), "post_no_data");
    }
    ctx().settings.document["fights"]["daily_battles"]["raid"] = 3;
    EXPECT_TRUE(started(start(bosses[0], a))) << "the settings' number";
    EXPECT_EQ(start(bosses[0], a), "post_no_data");
    EXPECT_EQ(start(bosses[2], a), "post_no_data") << "the world boss keeps its two";
}

// A raid or the world boss opens only to a hero of the level it asks (the level the game's boss
// list locks its row below, raid_list's and worldboss_list's column 4): a start below it answers
// as no boss to fight and opens nothing, so it spends none of the day's two entries and no report
// can follow it; at the level the boss is there. An account that never synced a level is below all.
TEST_F(RaidDailyBattles, AStartBelowTheLevelTheBossAsksFindsNoBossAndSpendsNothing) {
    std::ofstream(seed_->file("third.json")) << R"({"bosses": {"raid": [
        {"raid_type": 3, "mon_id": 701, "raid_mon_type": 3, "hp_max": 1000}]}})";
    srv::Seed::apply(*ctx().db, seed_->file("third.json"), serverNow());
    struct Boss {
        const char *what, *start, *startForm, *result, *resultForm;
        int level;
    } bosses[] = {
        {"raid 1", "get_raid_monster_info.php?", "&raid_mon_type=1", "raid_battle_result.php?",
         "&raid_type=1&raid_mon_id=501", 10},
        {"raid 2", "get_raid_monster_info.php?", "&raid_mon_type=2", "raid_battle_result.php?",
         "&raid_type=2&raid_mon_id=601", 30},
        {"raid 3", "get_raid_monster_info.php?", "&raid_mon_type=3", "raid_battle_result.php?",
         "&raid_type=3&raid_mon_id=701", 60},
        {"world boss", "get_worldboss_monster_info.php?", "", "worldboss_battle_result.php?", "&worldboss_mon_id=901", 20},
    };
    auto started = [](const std::string& reply) { return parseJson(reply).isMember("hp"); };
    const TestAccount unsynced = newAccount(), fifteen = hero(15);
    for (const Boss& boss : bosses) {
        SCOPED_TRACE(boss.what);
        auto start = [&](const TestAccount& who) { return call(boss.start, who.triple() + boss.startForm); };
        auto report = [&](const TestAccount& who) {
            return call(boss.result, who.triple() + "&result_key=" + kRaidKey + boss.resultForm + "&damage=10");
        };
        EXPECT_EQ(start(unsynced), "post_no_data");
        EXPECT_EQ(start(fifteen) == "post_no_data", boss.level > 15) << "the level-15 hero";
        TestAccount a = hero(boss.level - 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(start(a), "post_no_data") << "a level short";
        passTime(kFight);
        EXPECT_EQ(report(a), "no_open_battle") << "nothing was opened";
        sync(a, boss.level, 0);
        EXPECT_TRUE(started(start(a))) << "at the level";
        EXPECT_TRUE(started(start(a))) << "the refused starts spent none of the day's two";
        EXPECT_EQ(start(a), "post_no_data");
        passTime(kFight);
        EXPECT_EQ(report(a), "battle_result_complete");
    }
}

// A tower result needs the fight its start opened, no sooner than the tower's shortest fight and
// within what the fight's length allows; refused reports reach no board.
TEST_F(RaidScripts, ATowerResultClosesTheFightItsStartOpened) {
    TestAccount a = newAccount();
    sync(a, 1, 60);  // strength 70: 143,500 in a fight read as 40 s
    auto rows = [&] { return parseJson(call("rank_list_tower.php?", a.pair() + "&tower_type=1"))["tower_rank"]; };
    EXPECT_EQ(towerResult(a, 1, "1e15"), "no_open_battle") << "no start";
    struct Case {
        int64_t seconds;
        const char* damage;
        const char* reply;
    } cases[] = {
        {0, "1e15", "fight_too_short"},
        {15, "10", "fight_too_short"},
        {40, "1e15", "damage_over_bound"},
        {40, "400000", "damage_over_bound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + c.damage);
        ASSERT_EQ(towerStart(a, 1), "tower_battle_start");
        passTime(c.seconds);
        EXPECT_EQ(towerResult(a, 1, c.damage), c.reply);
        EXPECT_EQ(towerResult(a, 1, "1"), "no_open_battle");
    }
    EXPECT_EQ(rows().size(), 0u);
    ASSERT_EQ(towerStart(a, 1), "tower_battle_start");
    passTime(40);
    EXPECT_EQ(towerResult(a, 1, "140000"), "battle_result_complete");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]["damage"].asDouble(), 140000.0);
}

}  // namespace

namespace {

// A data folder from before fights stored the strength at their start: the column is added, empty,
// and the open fight is kept (its report then takes the strength as it stands).
TEST(FightStorage, AnOlderFightTableGainsTheStrengthColumn) {
    testing_support::TempDir dir;
    srv::ServerOptions o = server_test::olderDataFolder(dir,
        "CREATE TABLE battle (id INTEGER PRIMARY KEY, user_num INTEGER NOT NULL, kind TEXT NOT NULL, "
        "target INTEGER NOT NULL, started_at INTEGER NOT NULL, status TEXT NOT NULL, "
        "damage REAL NOT NULL DEFAULT 0);"
        "INSERT INTO battle VALUES (1, 7, 'raid', 3, 100, 'open', 0);");
    server_test::eachOfTwoStarts(o, [](srv::Database& db, int start) {
        const std::string row = db.read([&] {
            auto st = db.prepare("SELECT status, strength IS NULL FROM battle WHERE id = 1");
            return st.step() ? st.text(0) + "/" + std::to_string(st.i64(1)) : std::string("<none>");
        });
        EXPECT_EQ(row, "open/1") << "start " << start;
    });
}

}  // namespace
