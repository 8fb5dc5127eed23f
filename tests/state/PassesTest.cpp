// Star passes over the normal-difficulty stars, the stage collection and the red-dot flags.
#include "tests/state/FakeLinks.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Checks the pass, collection, pet and level-reward rules of the store by setting up progress and
// asking dm for the resulting flags and counts. Star totals are written as raw keys and then
// loaded with initDataAll, while taken rewards, purchases and marks go through dm's own setters.
// Table-driven cases share one dm, so each begins with resetAllPassData before it sets its stars
// and marks. Some tests call reload to see that a change was stored and not just held in memory.
class PassesTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
    // `stars` normal-difficulty stars spread over maps 0..11, slots 0..9.
    void stars(int total) {
        // Fills the slots in order with up to 3 stars and writes 0 to the rest, so a small total
        // fully replaces a larger one from an earlier case. A total of 20 gives six slots of 3,
        // one of 2, then zeros. The most that fits is 12 * 10 * 3 = 360.
        for (int m = 0; m < 12; ++m)
            for (int s = 0; s < 10; ++s) {
                char k[64];
                std::snprintf(k, sizeof k, "stage_%02d_clear_star_%03d", m, s);
                const int here = std::min(3, total);
                json()->setIntegerForKey(k, here, false);
                total -= here;
            }
        // The keys were written directly to the JSON, so dm has to load them before its totals
        // reflect the new stars.
        dm->initDataAll();
    }
    void takeAll(int pass, int track, int steps) {
        for (int s = 1; s <= steps; ++s) dm->setIsPassReward(pass, track, s, true);
    }
};

TEST_F(PassesTest, StarTotalCountsOnlyNormalSlotsOfTheFirstTwelveMaps) {
    stars(20);
    // Map 12 and slot 10 each lie one past the ranges that stars() fills, so neither write may
    // change the total of 20.
    dm->setClearStageStar(12, 0, 0, 3);
    dm->setClearStageStar(0, 0, 10, 3);
    EXPECT_EQ(dm->getTotalClearStageNormalPoint(), 20);
}

TEST_F(PassesTest, PassOneOpensAStepPerFiveStarsUpToFiftyNine) {
    struct Case {
        const char* name;
        int stars;
        int freeTaken;  // free-track steps 1..n already taken
        bool unlocked;
        int paidTaken;
        bool open;
    };
    // A track has something to take while its taken steps are fewer than stars / 5. Twelve stars
    // open 12 / 5 = 2 steps, so two taken leave nothing and one taken leaves one. Thirty open 6;
    // with the free ones gone, the second track counts only when unlocked.
    const std::vector<Case> cases = {
        {"below five", 4, 0, false, 0, false},
        {"one step open", 5, 0, false, 0, true},
        {"twelve stars, two steps taken", 12, 2, false, 0, false},
        {"twelve stars, one taken", 12, 1, false, 0, true},
        {"free taken, second track locked", 30, 6, false, 0, false},
        {"free taken, second track open", 30, 6, true, 5, true},
        {"all taken", 30, 6, true, 6, false},
        {"sixty is past pass one", 60, 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the marks and the purchase are set, since it clears both.
        dm->resetAllPassData();
        stars(c.stars);
        takeAll(1, 1, c.freeTaken);
        takeAll(1, 2, c.paidTaken);
        dm->setIsPassPurchase(1, c.unlocked);
        EXPECT_EQ(dm->checkIsPass1(), c.open);
    }
}

TEST_F(PassesTest, PassTwoStartsAboveSixtyFour) {
    struct Case {
        int stars, freeTaken;
        bool open;
    };
    // Steps open at 65, 70 and so on: 65 stars open one and 90 open (90 - 60) / 5 = 6, so five
    // taken leave one and six leave none.
    for (const Case& c : std::vector<Case>{{64, 0, false}, {65, 0, true}, {65, 1, false}, {90, 5, true}, {90, 6, false}}) {
        SCOPED_TRACE(c.stars);
        dm->resetAllPassData();
        stars(c.stars);
        takeAll(2, 1, c.freeTaken);
        EXPECT_EQ(dm->checkIsPass2(), c.open);
    }
}

TEST_F(PassesTest, ResetClearsEveryPassMark) {
    takeAll(1, 1, 12);
    takeAll(2, 2, 12);
    dm->setIsPassPurchase(2, true);
    dm->setIsGetAllPassReward(1, true);
    dm->resetAllPassData();
    reload();
    for (int s = 1; s <= 12; ++s) EXPECT_FALSE(dm->getIsPassReward(1, 1, s) || dm->getIsPassReward(2, 2, s)) << s;
    EXPECT_FALSE(dm->getIsPassPurchase(2));
    EXPECT_FALSE(dm->getIsGetAllPassReward(1));
}

TEST_F(PassesTest, CollectionFifthMarkCountsAndBonus) {
    // Four calls give a count of 5, because completing marks 1 to 4 sets the fifth by itself.
    for (int k = 1; k <= 4; ++k) dm->achieveCollection(3, k);
    EXPECT_TRUE(dm->getIsAchieveCollection(3, 5));
    EXPECT_EQ(dm->getAchieveCollectionCountAll(), 5);
    EXPECT_TRUE(dm->getIsCollection());
    dm->achieveCollection(13, 1);  // stored, not counted
    EXPECT_EQ(dm->getAchieveCollectionCountAll(), 5);
    EXPECT_FLOAT_EQ(dm->getAchieveCollectionBonusStat(2, 3), 0.0f);
    EXPECT_FLOAT_EQ(dm->getCollectionBonusStat(2, 3), static_cast<float>(dm->getXmlGameDouble("collection", 2, 5)));
    reload();
    EXPECT_TRUE(dm->getIsAchieveCollection(13, 1));
    dm->resetCollection();
    reload();
    EXPECT_FALSE(dm->getIsAchieveCollection(13, 1));
    EXPECT_EQ(dm->getAchieveCollectionCountAll(), 0);
}

TEST_F(PassesTest, PetEnhanceNeedsAnOwnedPetAndTheManaStones) {
    // Exactly the amount in the table row of pet 2 (row = pet + 1), so taking away a single stone
    // later is enough to turn the answer to false.
    json()->setDoubleForKey("mana_stone", dm->getXmlGameDouble("pet", 3, 6), true);
    dm->initDataAll();
    EXPECT_FALSE(dm->checkIsPetEnhance());
    dm->setPetisPayment(2, true);
    EXPECT_TRUE(dm->checkIsPetEnhance());
    dm->minManaStone(1);
    EXPECT_FALSE(dm->checkIsPetEnhance());
    dm->setPetisPayment(7, true);  // only pets 0..4 are checked
    // With plenty of stones again, the last false can only come from ownership: pet 7 is owned but
    // not looked at, and pet 2 is given back.
    dm->addManaStone(1e6, false);
    dm->setPetisPayment(2, false);
    EXPECT_FALSE(dm->checkIsPetEnhance());
}

TEST_F(PassesTest, LevelRewardAsksForAServerSave) {
    FakeServerLink server;
    dm->setServerLink(&server);
    dm->setIsLevelRewardAchievement(3, true, true);
    EXPECT_EQ(server.saves, 1);
    EXPECT_TRUE(dm->getIsLevelRewardAchievement(3));
    // The fake is a local variable, so the link has to be dropped before it goes out of scope.
    dm->setServerLink(nullptr);
}

}  // namespace
