// Costume and pet levels with their look-ups, what a hero wears and the pet story quest.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Compares costume and pet getters with cells of the loaded tables, so the expected values follow
// the table data. Tests change a level or write a stored key, let the store read it again where
// needed, and then check which row and column the getter used. Costume effect rows are chosen by
// level, while pet rows are chosen by pet.
class CostumesPetsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
};

TEST_F(CostumesPetsTest, CostumeLevelsLoadAsAtLeastOneAndReadTheirRow) {
    EXPECT_EQ(dm->getCostumeLv(3), 1);
    EXPECT_DOUBLE_EQ(dm->getCostumeUpgradeCost(3), dm->getXmlGameDouble("costume", 1, 2));
    // The argument is added to the level: 1 + 9 = 10, so the effect comes from row 10. The
    // purchased level is separate and goes to 1 + 4 = 5. The unlock tables have one row per
    // costume, and costume 3 is in row 4.
    dm->upgradeCostumeLv(3, 9);
    EXPECT_DOUBLE_EQ(dm->getCostumeEffectValue(3), dm->getXmlGameDouble("costume", 10, 6));
    dm->upgradePurchaseCostumeLv(3, 4);
    EXPECT_DOUBLE_EQ(dm->getPurchaseCostumeEffectValue(3), dm->getXmlGameDouble("costume", 5, 6));
    EXPECT_EQ(dm->getCostumeUnlockLv(3), dm->getXmlGameInt("costume_info", 4, 9));
    EXPECT_EQ(dm->getPurchaseCostumeUnlockLv(3), dm->getXmlGameInt("pay_costume_info", 4, 9));
    // An upgrade past the limit is dropped as a whole, so the level stays 10 instead of being
    // raised to a maximum.
    dm->upgradeCostumeLv(3, 190);  // 200: refused
    EXPECT_EQ(dm->getCostumeLv(3), 10);
}

TEST_F(CostumesPetsTest, WornCostumeAboveThirtyReadsAsNone) {
    // Keys count heroes from 1, so the key ending in 02 belongs to hero 1.
    json()->setIntegerForKey("selected_costume_number_02", 31, true);
    dm->initDataAll();
    EXPECT_EQ(dm->getCostumeSelectedNum(1), 0);
    dm->setCostumeSelectedNum(1, 30);
    EXPECT_EQ(dm->getCostumeSelectedNum(1), 30);
}

TEST_F(CostumesPetsTest, PetLevelsCountStoryQuestOneUntil199) {
    dm->upgradePetLv(4, 1);
    EXPECT_EQ(dm->getQuest_Story_Value(1), 1);
    dm->upgradePetLv(4, 1);
    EXPECT_EQ(dm->getQuest_Story_Value(1), 2);
    // Progress is now ahead of the pet's level. The quest keeps the higher number, so reaching
    // level 3 leaves it at 10.
    dm->setQuest_Story_Value_Max(1, 10);
    dm->upgradePetLv(4, 1);  // level 3 is below the progress
    EXPECT_EQ(dm->getQuest_Story_Value(1), 10);
    // Here the key uses the pet index unchanged. The value is not flushed, and initDataAll picks
    // it up from the store's memory.
    json()->setIntegerForKey("pet_level_06", 199, false);
    dm->initDataAll();
    dm->upgradePetLv(6, 1);
    EXPECT_EQ(dm->getPetLv(6), 199);
    EXPECT_EQ(dm->getQuest_Story_Value(1), 10);
    // Pet 4 is row 5 and has reached level 3, so the cost is the base plus three times the growth.
    // The PvP getter takes the level as an argument and ignores the pet's own.
    EXPECT_DOUBLE_EQ(dm->getPetUpgradeCost(4), dm->getXmlGameDouble("pet", 5, 6) + dm->getXmlGameDouble("pet", 5, 7) * 3);
    EXPECT_DOUBLE_EQ(dm->getPetAttackValue(4), dm->getXmlGameDouble("pet", 5, 4) + dm->getXmlGameDouble("pet", 5, 5) * 3);
    EXPECT_DOUBLE_EQ(dm->getPvpPetAttackValue(4, 7), dm->getXmlGameDouble("pet", 5, 4) + dm->getXmlGameDouble("pet", 5, 5) * 7);
    EXPECT_EQ(dm->getPetType(4), dm->getXmlGameInt("pet", 5, 2));
}

TEST_F(CostumesPetsTest, PetCompanionWithoutFlushStaysOutOfTheFile) {
    dm->setPetSelectBtn(3, true, false);
    EXPECT_TRUE(dm->getPetSelectBtn(3));
    reload();
    EXPECT_FALSE(dm->getPetSelectBtn(3));
    dm->setPetSelectBtn(3, true, true);
    reload();
    EXPECT_TRUE(dm->getPetSelectBtn(3));
}

}  // namespace
