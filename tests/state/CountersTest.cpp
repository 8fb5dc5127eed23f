// Capped counters, unique numbers, rank rates and the automation getters' rules.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Covers integer counters and switches whose setters either add, refuse or replace. Most tests set
// a value through the store, then compare the getter with the stored key or with the state after a
// reload. That separates three places a value can live: the member, the key held in memory and the
// file.
class CountersTest : public StoreFixture {};

TEST_F(CountersTest, CappedAddsRefuseWhatLeavesTheRange) {
    struct Case {
        const char* name;
        const char* key;
        int start, add, expected;
        std::function<void(C_DATA_MANAGER*, int)> add_;
        std::function<int(C_DATA_MANAGER*)> get;
    };
    auto gem = [](C_DATA_MANAGER* d, int n) { d->setGemEa(2, n); };
    auto getGem = [](C_DATA_MANAGER* d) { return d->getGemEa(2); };
    auto castle = [](C_DATA_MANAGER* d, int n) { d->setQuestCastle(n); };
    auto getCastle = [](C_DATA_MANAGER* d) { return d->getQuestCastle(); };
    auto monster = [](C_DATA_MANAGER* d, int n) { d->setQuestMonster(n); };
    auto getMonster = [](C_DATA_MANAGER* d) { return d->getQuestMonster(); };
    auto dead = [](C_DATA_MANAGER* d, int n) { d->setDeadMonEa(n); };
    auto getDead = [](C_DATA_MANAGER* d) { return d->getDeadMonEa(); };
    // A change that would leave the range is refused and not cut to the border: 97 + 5 leaves 97,
    // but 97 + 2 gives 99. The kill counter can reach 199999998, and one more is refused.
    const std::vector<Case> cases = {
        {"gem above 99", "quest_gem_ea_02", 97, 5, 97, gem, getGem},
        {"gem to 99", "quest_gem_ea_02", 97, 2, 99, gem, getGem},
        {"gem below 0", "quest_gem_ea_02", 3, -5, 3, gem, getGem},
        {"gem down to 0", "quest_gem_ea_02", 3, -3, 0, gem, getGem},
        {"castle above 50", "quest_castle", 50, 1, 50, castle, getCastle},
        {"castle to 50", "quest_castle", 40, 10, 50, castle, getCastle},
        {"monster above 100", "quest_monster", 99, 2, 99, monster, getMonster},
        {"kills at the cap", "dead_monster_count", 199999998, 1, 199999998, dead, getDead},
        {"kills below the cap", "dead_monster_count", 199999997, 1, 199999998, dead, getDead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json()->setIntegerForKey(c.key, c.start, true);
        reload();
        // Confirms that the start value was accepted on load, so a failure below can be blamed on
        // the add.
        ASSERT_EQ(c.get(dm), c.start);
        c.add_(dm, c.add);
        EXPECT_EQ(c.get(dm), c.expected);
    }
}

TEST_F(CountersTest, RefusedGemChangeLeavesTheKeyAlone) {
    dm->setGemEa(1, 97);
    // 102 would be over the cap, so neither the member nor the key changes.
    dm->setGemEa(1, 5);
    EXPECT_EQ(json()->getIntegerForKey("quest_gem_ea_01"), 97);
}

TEST_F(CountersTest, KillsAreWrittenOnlyByTheirSave) {
    dm->setDeadMonEa(5);
    // The kill count lives in the member until saveDeadMonEa copies it to its key.
    EXPECT_EQ(json()->getIntegerForKey("dead_monster_count"), 0);
    dm->saveDeadMonEa();
    EXPECT_EQ(json()->getIntegerForKey("dead_monster_count"), 5);
}

TEST_F(CountersTest, MaterialUniqueNumbersStartAgainAfterARestart) {
    EXPECT_EQ(dm->getGroceryUniqueNum(), 1);
    EXPECT_EQ(dm->getGroceryUniqueNum(), 2);
    flush();
    reload();
    // Although 2 was already handed out and flushed, counting begins at 1 again after the reload,
    // so a number is unique within one session and can repeat in the next.
    EXPECT_EQ(dm->getGroceryUniqueNum(), 1);
    EXPECT_EQ(json()->getIntegerForKey("grocery_unique_num"), 1);
    // After this call the next number is 2, so it does not send the count back to 1.
    dm->initGroceryUniqueNum();
    EXPECT_EQ(dm->getGroceryUniqueNum(), 2);
}

TEST_F(CountersTest, RankRatesGuardAnEmptyRanking) {
    struct Case {
        int rank, total;
        float rate;
    };
    // The rate is rank * 100 / total: 50 of 1000 is 5 percent and 1 of 4 is 25. A total of 0 or
    // below gives 0 instead of a division.
    const std::vector<Case> cases = {{50, 1000, 5.0f}, {1, 4, 25.0f}, {10, 0, 0.0f}, {0, 0, 0.0f}, {3, -1, 0.0f}};
    for (const Case& c : cases) {
        dm->setMyLvRank(c.rank);
        dm->setMyCombatPowerRank(c.rank);
        dm->setTotalUser(c.total);
        EXPECT_FLOAT_EQ(dm->getMyLvRankRate(), c.rate) << c.rank << "/" << c.total;
        EXPECT_FLOAT_EQ(dm->getMyCombatPowerRankRate(), c.rate) << c.rank << "/" << c.total;
    }
}

TEST_F(CountersTest, AutoResetStageIsAtLeastThirty) {
    // Stored values under 30, including 0, come back as 30, and larger ones are unchanged.
    const std::vector<std::pair<int, int>> cases = {{12, 30}, {30, 30}, {45, 45}, {0, 30}};
    for (auto [stored, got] : cases) {
        dm->setAutoReset(stored);
        EXPECT_EQ(dm->getAutoReset(), got) << stored;
    }
}

TEST_F(CountersTest, SwitchesWithoutSaveChangeOnlyTheMember) {
    dm->setIsItemAutoSell(true, false);
    dm->setIsAutoRestart(true, false);
    EXPECT_TRUE(dm->getIsItemAutoSell());
    // The flush cannot save the switches, because with false as second argument they never reached
    // the stored keys.
    flush();
    reload();
    EXPECT_FALSE(dm->getIsItemAutoSell());
    EXPECT_FALSE(dm->getIsAutoRestart());
}

TEST_F(CountersTest, AllTutorialsWriteTheFileOnce) {
    // Marks tutorials 0 to 31 and saves them; index 32 lies past the last one and reads as false.
    dm->setIsAllTutorial(true);
    reload();
    EXPECT_TRUE(dm->getIsTutorialPop(0));
    EXPECT_TRUE(dm->getIsTutorialPop(31));
    EXPECT_FALSE(dm->getIsTutorialPop(32));
}

// Holds for a store in its initial state, with no battle set up.
TEST_F(CountersTest, BattleIsAlwaysOk) { EXPECT_TRUE(dm->isBattleOk()); }

}  // namespace
