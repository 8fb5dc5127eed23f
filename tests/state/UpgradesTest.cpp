// Levelled families (artifacts, kingdom management, devil and angel artifacts, princesses) and
// the endless-stage upgrades: the 199 clip, table look-ups by level, costs.
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

class UpgradesTest : public StoreFixture {
protected:
    // The base fixture runs first because loadTables works on what it has set up, and the expected
    // numbers below are read from those tables.
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
};

// One levelled family as data: its table, the printf pattern of its save key and pointers to the
// manager's methods, so a single loop body checks them all through (dm->*f.level)(7) and the like.
struct Family {
    const char* table;
    const char* key;
    void (DM::*upgrade)(int, int, bool);
    int (DM::*level)(int) const;
    double (DM::*value)(int);
    double (DM::*cost)(int);
};

// Expected costs and values come from the tables at row = level, cost in column 2 and value in
// column 10, so retuned tables do not break the test.
TEST_F(UpgradesTest, EveryFamilyClipsAt199AndReadsItsRowByLevel) {
    const std::vector<Family> families = {
        {"artifact", "artifact_level_%02d", &DM::upgradeArtiLevel, &DM::getArtifactLevel, &DM::getArtifactValue,
         &DM::getArtifactUpgradeCost},
        {"manage", "k_manage_level_%02d", &DM::upgradeKingdomManageLevel, &DM::getKingdomManageLevel,
         &DM::getKingdomManageValue, &DM::getKingdomManageUpgradeCost},
        {"devil_arti", "devil_arti_level_%02d", &DM::upgradeDevilArtiLevel, &DM::getDevilArtiLevel,
         &DM::getDevilArtiValue, &DM::getDevilArtiUpgradeCost},
        {"angel_arti", "angel_arti_level_%02d", &DM::upgradeAngelArtiLevel, &DM::getAngelArtiLevel,
         &DM::getAngelArtiValue, &DM::getAngelArtiUpgradeCost},
        {"princess", "princess_level_%02d", &DM::upgradePrincessLevel, &DM::getPrincessLevel, &DM::getPrincessValue,
         &DM::getPrincessUpgradeCost},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.table);
        char k[64];
        // Index 7 fills %02d as 07, giving for instance artifact_level_07.
        std::snprintf(k, sizeof k, f.key, 7);
        // A stored 0 loads as 1.
        json()->setIntegerForKey(k, 0, true);
        // The 0 was written straight into the store, so the manager has to load again before it
        // can see it.
        dm->initDataAll();
        EXPECT_EQ((dm->*f.level)(7), 1);
        EXPECT_DOUBLE_EQ((dm->*f.cost)(7), dm->getXmlGameDouble(f.table, 1, 2));
        (dm->*f.upgrade)(7, 195, true);
        // The second argument is a number of levels to add, not a target: 1 + 195 = 196.
        EXPECT_EQ((dm->*f.level)(7), 196);
        EXPECT_DOUBLE_EQ((dm->*f.value)(7), dm->getXmlGameDouble(f.table, 196, 10));
        (dm->*f.upgrade)(7, 5, true);  // past 199: clipped in memory, the key keeps 196
        // 196 + 5 = 201, which is over the cap, so the level in memory stops at 199.
        EXPECT_EQ((dm->*f.level)(7), 199);
        EXPECT_EQ(json()->getIntegerForKey(k), 196);
        reload();
        // Loading again brings back the stored 196, so the clipped 199 lasted only in memory.
        EXPECT_EQ((dm->*f.level)(7), 196);
    }
}

// Index 2 reads table row 3, and each set call adds to the level: 0, then 1, then 3. The costs
// expected at levels 1 and 3 both fit base * level + base * growth^(level - 1); with base 100 and
// growth 1.5, level 3 costs 300 + 225 = 525.
TEST_F(UpgradesTest, EndlessUpgradeCostValueAndCap) {
    const double base = dm->getXmlGameDouble("infinity_stage_upgrade", 3, 4);
    // Growth is narrowed to float before it is squared in double; squaring the unrounded double
    // could miss EXPECT_DOUBLE_EQ's tight tolerance.
    const float growth = static_cast<float>(dm->getXmlGameDouble("infinity_stage_upgrade", 3, 5));
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeCost(2), 10);
    dm->setInfinityUpgradeLevel(2, 1);
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeCost(2), base * 2);
    dm->setInfinityUpgradeLevel(2, 2);
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeCost(2), base * 3 + base * (1.0 * growth * growth));
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeValue(2), dm->getXmlGameDouble("infinity_stage_upgrade", 3, 3) * 3);
    dm->setInfinityUpgradeLevel(2, 197);  // 200: refused, nothing changes
    EXPECT_EQ(dm->getInfinityUpgradeLevel(2), 3);
    // 3 + 196 lands exactly on 199, so the cap itself can be reached, while one level more was
    // refused outright instead of clipped.
    dm->setInfinityUpgradeLevel(2, 196);
    EXPECT_EQ(dm->getInfinityUpgradeLevel(2), 199);
}

TEST_F(UpgradesTest, ArtifactMarksLiveInTheSaveStore) {
    dm->setIsArtifactGet(true, 4);
    EXPECT_TRUE(dm->getIsArtifactGet(4));
    dm->setIsAllArtifactGet(true);
    reload();
    for (int n = 0; n < 22; ++n) EXPECT_TRUE(dm->getIsArtifactGet(n)) << n;
    // Two different numbers, so a mix-up between the selected artifact and the one just got would
    // show.
    dm->selectArtifact(3);
    dm->setArtifactGetNow(5);
    EXPECT_EQ(dm->getArtifact(), 3);
    EXPECT_EQ(dm->getArtifactGetNow(), 5);
}

}  // namespace
