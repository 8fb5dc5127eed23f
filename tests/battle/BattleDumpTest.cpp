/*
 * Checks the battle part of the JSON dump from two sides. The first test fills the registries
 * inside the process and reads what battleDumpJson returns, without running a frame in between.
 * The second starts the game itself, feeds it commands through a pipe and parses the JSON lines it
 * prints, so it depends on the built executable and on the order of the commands.
 */
#include <gtest/gtest.h>

#include "battle/units/BattleDump.h"
#include "engine/harness/SceneDump.h"
#include "tests/battle/BattleFixture.h"
#include "tests/support/ProcessRunner.h"

namespace battle_test {
namespace {

class BattleDump : public BattleFixture {};

TEST_F(BattleDump, ListsEveryRegistryInOrderWithTheClock) {
    StandInUnit* older = addMon(100, 90);
    // New units go to the front of the list, so the hero, added last, is dumped as unit 0 and the
    // older monster as unit 1.
    StandInUnit* hero = addHero(50, 120);
    hero->getSkeleton()->setScaleX(-1);
    // This sets only the die flag, so the unit is still in the list to be dumped.
    older->kill();
    monSkills->createSkill(layer, 1, {300, 90}, 5, 0, 0, true, 120, 60, 0, 24, false);
    C_BATTLE_CLOCK::setNormalSpeed(2.0f);
    C_BATTLE_CLOCK::setTimeScale(0.1f);
    const Json::Value d = battleDumpJson();
    EXPECT_FLOAT_EQ(d["time_scale"].asFloat(), 0.1f);
    EXPECT_FLOAT_EQ(d["normal_speed"].asFloat(), 2.0f);
    ASSERT_EQ(d["units"].size(), 2u);
    EXPECT_EQ(d["units"][0]["type"].asInt(), 0);
    EXPECT_EQ(d["units"][0]["facing"].asInt(), -1);
    EXPECT_EQ(d["units"][0]["state"].asString(), "Idle");
    EXPECT_TRUE(d["units"][1]["die"].asBool());
    EXPECT_EQ(d["units"][1]["position"][1].asFloat(), 90);
    ASSERT_EQ(d["monster_skills"].size(), 1u);
    EXPECT_EQ(d["monster_skills"][0]["id"].asInt(), 24);
    EXPECT_EQ(d["monster_skills"][0]["box"][2].asFloat(), 120);
    EXPECT_EQ(d["monster_skills"][0]["struck"].asInt(), 0);
    for (const char* empty : {"projectiles", "pickups", "skills", "world_boss_skills", "lobby_units"})
        EXPECT_TRUE(d[empty].isArray() && d[empty].empty()) << empty;
}

TEST(BattleDumpEndToEnd, TheTitleStillComesAndTheSectionIsThereEmpty) {
    testing_support::TempDir dir;
    const std::string cmd = "printf 'advance 3\\ndump-json\\nbattle\\nbattle now\\nquit\\n' | " +
                            testing_support::gameExecutable() + " --headless --fake-network --writable " + dir.path() +
                            " --commands - 2>/dev/null";
    const auto lines = testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
    ASSERT_GE(lines.size(), 4u);
    const Json::Value& dump = lines[1]["dump"];
    EXPECT_FALSE(dump["stack"].empty()) << "the title runs";
    const Json::Value& b = dump["sections"]["battle"];
    ASSERT_TRUE(b.isObject());
    for (const char* list : {"units", "lobby_units", "projectiles", "pickups", "skills", "monster_skills",
                             "world_boss_skills"})
        EXPECT_TRUE(b[list].isArray() && b[list].empty()) << list;
    // A fresh process has both clock values at 1, unlike the test above, which changes them.
    EXPECT_FLOAT_EQ(b["time_scale"].asFloat(), 1.0f);
    EXPECT_FLOAT_EQ(b["normal_speed"].asFloat(), 1.0f);
    // The command gives the section alone, and takes no arguments.
    EXPECT_EQ(lines[2]["battle"], b);
    EXPECT_FALSE(lines[3]["ok"].asBool());
}

}  // namespace
}  // namespace battle_test
