// Kingdom pay countdowns, payments (with the gold event) and level writes.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

class KingdomTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        json()->setIntegerForKey("kingdom_00_level", 2, true);
        dm->initDataAll();
    }
    // Building 0 is table row 1, and one payment is column 5 times the level, 2, times column 6.
    double pay0() {
        return dm->getXmlGameDouble("kingdom", 1, 5) * 2 * dm->getXmlGameDouble("kingdom", 1, 6);
    }
};

// Were the interval 60 seconds, 120 steps of 0.5 would bring the countdown to exactly 0 without
// paying, and step 121 would pay. Steps of 0.5 are exact in binary, so no rounding blurs that
// edge.
TEST_F(KingdomTest, PaysOncePerIntervalAfterTheCountdownPassesZero) {
    const float interval = dm->getKingdomIntervalTime(0);
    ASSERT_GT(interval, 0);
    EXPECT_DOUBLE_EQ(dm->getKingdomGetGoldSum(0), pay0());
    const int calls = static_cast<int>(interval / 0.5f);  // countdown exactly 0: not yet
    for (int i = 0; i < calls; ++i) dm->updateKingdom(0.5f);
    EXPECT_DOUBLE_EQ(dm->getGold(), 0);
    EXPECT_FLOAT_EQ(dm->getKingdomCheckTime(0), interval);
    dm->updateKingdom(0.5f);
    EXPECT_DOUBLE_EQ(dm->getGold(), pay0());
    EXPECT_FLOAT_EQ(dm->getKingdomCheckTime(0), 0);
    EXPECT_FLOAT_EQ(dm->getKingdomIntervalTime(0), interval);
    // The countdown restarts from the full interval and the overshoot is not carried over, so the
    // second payment again needs one step more than the interval holds.
    for (int i = 0; i < calls + 1; ++i) dm->updateKingdom(0.5f);
    EXPECT_DOUBLE_EQ(dm->getGold(), 2 * pay0());
}

TEST_F(KingdomTest, LongStepPaysOnceAndTheEventPaysHalfAgain) {
    dm->setEventInfo(5, true);
    // However many intervals one step spans, it pays once; there is no catching up.
    dm->updateKingdom(100000.0f);
    EXPECT_DOUBLE_EQ(dm->getGold(), 1.5 * pay0());  // the level-0 buildings pay 0
}

TEST_F(KingdomTest, LevelAddWritesOneBuildingAndReloadsAll) {
    json()->setIntegerForKey("kingdom_05_level", 9, false);  // stored, not yet loaded
    // The second argument is added to the level, 0 + 1 here. The reload that follows the write is
    // what makes building 5's stored 9 visible.
    dm->setKingdomLevel(3, 1);
    EXPECT_EQ(dm->getKingdomLevel(3), 1);
    EXPECT_EQ(dm->getKingdomLevel(5), 9);
    EXPECT_EQ(dm->getKingdomLevel(0), 2);
    EXPECT_DOUBLE_EQ(dm->getKingdomUpgradeCost(3),
                     dm->getXmlGameDouble("kingdom", 4, 2) + dm->getXmlGameDouble("kingdom", 4, 3) * 1);
    reload();
    EXPECT_EQ(dm->getKingdomLevel(3), 1);
}

}  // namespace
