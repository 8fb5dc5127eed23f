// The store's reload and hero stats reach the item and rune records through the managers.
#include <gtest/gtest.h>

#include "items/C_ITEM_HOOKS.h"
#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

class HooksTest : public ItemsFixture {};

TEST_F(HooksTest, EquippedRecordsCountInTheHeroStats) {
    const auto& hooks = *dm->getHooks();
    ASSERT_EQ(typeid(hooks), typeid(C_ITEM_HOOKS));
    dm->setStateAll(0);
    const double before = dm->getATK_Min(0);
    const double runeBefore = dm->getHp(0);
    C_ITEM w;
    w.nItemNum = 1;
    w.eType = ITEM::WEAPON;
    w.isEquipment = true;
    w.nBasicType_1 = NAMEINFO::ATK_MIN;
    w.fBasicValue_1 = 40;
    w.saveItem(0, false);
    C_STONE r;
    r.nStoneNum = 1;
    r.eType = 1;
    r.isEquipment = true;
    r.nBasicType[0] = NAMEINFO::HP;
    r.fBasicValue[0] = 300;
    r.saveStone(false);
    dm->setStateAll(0);
    EXPECT_EQ(im->getItemCountMax(), 1);
    EXPECT_EQ(sm->getStoneCountMax(), 1);
    EXPECT_DOUBLE_EQ(C_ITEM_HOOKS::instance().getEquipmentStatPoint(NAMEINFO::ATK_MIN), 40);
    EXPECT_DOUBLE_EQ(C_ITEM_HOOKS::instance().getEquipmentBasicStatPoint(NAMEINFO::HP), 300);
    EXPECT_GT(dm->getATK_Min(0), before);
    EXPECT_GT(dm->getHp(0), runeBefore);
}

TEST_F(HooksTest, ReloadFillsTheListsFromTheRecords) {
    // The reload walks heroes 0..2 in turn; the list ends with the last one's records.
    for (int n = 1; n <= 3; ++n) {
        C_ITEM i;
        i.nItemNum = n;
        i.saveItem(2, false);
    }
    C_STONE r;
    r.nStoneNum = 4;
    r.saveStone(false);
    dm->initDataAll();
    EXPECT_EQ(im->getItemCountMax(), 3);
    EXPECT_EQ(sm->getStoneCountMax(), 1);
}

}  // namespace
}  // namespace items_test
