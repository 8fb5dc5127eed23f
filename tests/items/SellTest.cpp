// Enhancement through the manager (quests, repeated runs) and the sale groups.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

// Puts items into the manager by way of their saved records. Numbers follow the order of the add
// calls: the first item of a test gets item number 1 and unique number 501, the second 2 and 502,
// which is how the tests find them again.
class SellTest : public ItemsFixture {
protected:
    C_ITEM* add(int level, ITEM::E_ITEM_TYPE part = ITEM::WEAPON, ITEM::E_ITEM_GRADE grade = ITEM::GRADE_1,
                double price = 10, double refine = 1) {
        C_ITEM* i = C_ITEM::create();
        i->nItemNum = ++m_next;
        i->nUniqueNum = 500 + m_next;
        i->nLv = level;
        i->eType = part;
        i->eGrade = grade;
        i->fPrice = price;
        i->fRefineStoneValue = refine;
        i->saveItem(0, false);
        delete i;
        // The temporary item only served to write the record. Loading makes the manager read it,
        // and the pointer handed back is the manager's object, which the test must not delete.
        im->loadItemData(0, -1);
        return im->getItemFromUniqueNum(500 + m_next);
    }
    int m_next = 0;
};

// With limit 10 only the helmet counts, for 20: the weapon is worn, the boots are locked and the
// glove's level is too high. Limit 30 takes in the glove of level 30 as well, so the limit is
// inclusive and the sum is 20 + 80 = 100. Clearing the helmet's isSale leaves 80, and locking
// grade 4 leaves nothing.
TEST_F(SellTest, SaleGroupSkipsEquippedUnsellableAndLockedItems) {
    add(5, ITEM::WEAPON, ITEM::GRADE_1, 10);
    add(5, ITEM::HELMET, ITEM::GRADE_4, 20, 3);
    add(5, ITEM::BOOTS, ITEM::GRADE_4, 40, 5);
    add(30, ITEM::GLOVE, ITEM::GRADE_4, 80, 7);
    im->getItemFromUniqueNum(501)->isEquipment = true;
    dm->setIsSellItemPartsLock(ITEM::BOOTS, true);
    EXPECT_DOUBLE_EQ(im->getSellItemGroupPrice(10), 20);
    EXPECT_DOUBLE_EQ(im->getSellItemGroupRefineStone(10, 4), 3);
    EXPECT_DOUBLE_EQ(im->getSellItemGroupRefineStone(10, 1), 0);
    EXPECT_DOUBLE_EQ(im->getSellItemGroupPrice(30), 100);
    im->getItemFromUniqueNum(502)->isSale = false;
    EXPECT_DOUBLE_EQ(im->getSellItemGroupPrice(30), 80);
    dm->setIsSellItemGradeLock(4, true);
    EXPECT_DOUBLE_EQ(im->getSellItemGroupPrice(30), 0);
    dm->setIsSellItemPartsLock(ITEM::BOOTS, false);
    dm->setIsSellItemGradeLock(4, false);
}

TEST_F(SellTest, EnhanceRollRefundOfTheGroup) {
    add(40);
    add(7);
    im->getItemFromUniqueNum(501)->nEnhance = 10;
    im->getItemFromUniqueNum(502)->nEnhance = 3;
    // The float product is kept on purpose: 21.0f * 0.2f misses 4.2 by more than the tolerance of
    // 1e-9, so a plain 84.2 would not match.
    EXPECT_NEAR(im->getSellItemGroupEnhanceRoll(50), 80 + static_cast<double>(21.0f * 0.2f), 1e-9);
}

TEST_F(SellTest, BulkSaleDeletesRecordsAndCountsTheQuest) {
    add(5);
    add(5);
    add(20);
    // The quest is compared with its value before the sale. Two items of level 5 fall under the
    // limit of 10 and the one of level 20 does not, hence the rise of 2.
    const int story = store::getQuest_Story_Value(10);
    im->removeSellItemGroup(10);
    EXPECT_EQ(store::getQuest_Story_Value(10), story + 2);
    const Json::Value& root = json()->userDataObject();
    EXPECT_FALSE(root.isMember("cha_01_item_1"));
    EXPECT_FALSE(root.isMember("cha_01_item_2"));
    EXPECT_TRUE(root.isMember("cha_01_item_3"));
    EXPECT_EQ(im->getItemCountMax(), 3) << "the objects stay until the screen reloads";
}

TEST_F(SellTest, AutoSellEmptiesEntriesAndIgnoresLocks) {
    setTable("item_prob", [] {
        auto w = filled(200, 14, "0");
        // With column 5 the only one that is not zero, in every row, each drop is a glove, the
        // very part locked below.
        for (auto& r : w) r[5] = "1";  // gloves
        return w;
    }());
    setTable("monster_stat", filled(30, 18, "3"));
    dm->setIsSellItemPartsLock(ITEM::GLOVE, true);
    std::vector<C_ITEM*> found;
    for (int k = 0; k < 3; ++k) found.push_back(im->createItemInfinity(0, 0, 0, 5, false));
    // Level 99 lifts the middle item over the limit of 50, so it alone must survive.
    found[1]->nLv = 99;
    // Prices are added up beforehand because the price call itself empties the entries it counts.
    // Afterwards only found[1] is still in the list.
    const double expected = found[0]->fPrice + found[2]->fPrice;
    const int story = store::getQuest_Story_Value(10);
    EXPECT_DOUBLE_EQ(im->getAutoSellItemGroupPrice(50), expected);
    auto left = im->getInGameItemArrary();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], nullptr);
    EXPECT_EQ(left[1], found[1]);
    EXPECT_EQ(left[2], nullptr);
    // The price call has already cleared everything within the limit, so this finds nothing to
    // sell and the quest stays put.
    im->removeAutoSellItemGroup(50);
    EXPECT_EQ(store::getQuest_Story_Value(10), story);
    // Saving has to step over the two null entries and still write the survivor's record.
    im->saveInGameDataAll();
    EXPECT_TRUE(json()->userDataObject().isMember("cha_01_item_1"));
    dm->setIsSellItemPartsLock(ITEM::GLOVE, false);
}

class ManagerEnhanceTest : public SellTest {
protected:
    // Flat tables make the cost independent of the row and column read. The overrides need the
    // base set-up first and end with the test.
    void SetUp() override {
        SellTest::SetUp();
        setTable("item_upgrade_value", filled(22, 9, "1000"));
        setTable("item_upgrade_dia", filled(22, 60, "5"));
    }
};

TEST_F(ManagerEnhanceTest, QuestsOfSuccessAndFailure) {
    C_ITEM* w = add(3);
    store::addEnhanceRoll(100);
    const int story13 = store::getQuest_Story_Value(13), daily8 = store::getQuest_Daily_Value(8);
    EXPECT_EQ(im->enhanceItem(w), 1);
    EXPECT_EQ(store::getQuest_Story_Value(13), story13 + 1);
    EXPECT_EQ(store::getQuest_Daily_Value(8), daily8 + 1);
    // This item was never added to the manager, so the attempt returns 0 and counts towards daily
    // quest 9 instead of the two success quests.
    C_ITEM stranger;
    const int daily9 = store::getQuest_Daily_Value(9);
    EXPECT_EQ(im->enhanceItem(&stranger), 0);
    EXPECT_EQ(store::getQuest_Daily_Value(9), daily9 + 1);
}

TEST_F(ManagerEnhanceTest, LevelTwentyChargesAndCountsAsSuccess) {
    C_ITEM* w = add(3);
    w->nEnhance = 20;
    store::addEnhanceRoll(100);
    // At level 20 the attempt still returns 1 and takes 5 rolls, though the level does not rise.
    EXPECT_EQ(im->enhanceItem(w), 1);
    EXPECT_EQ(w->nEnhance, 20);
    EXPECT_EQ(store::getEnhanceRoll(), 95);
}

TEST_F(ManagerEnhanceTest, RepeatedRunStopsWhenRollsRunOutAndPaysOnce) {
    C_ITEM* w = add(30);
    store::addEnhanceRoll(100);
    store::setEnhanceSettingGoalValue(10);
    // Three attempts use 90 of the 100 rolls, and the 10 left do not pay for a fourth, so the run
    // ends at level 3, short of its goal of 10. A balance of 10 also shows that the 90 was charged
    // once.
    EXPECT_EQ(im->enhanceItemAtOnce(w), 1);
    EXPECT_EQ(w->nEnhance, 3);
    EXPECT_EQ(store::getEnhanceTotalCount(), 3);
    EXPECT_EQ(store::getEnhanceSuccessCount(), 3);
    EXPECT_DOUBLE_EQ(store::getEnhanceRollMinValue(), 90);
    EXPECT_EQ(store::getEnhanceResult(), 3);
    EXPECT_EQ(store::getEnhanceRoll(), 10);
}

TEST_F(ManagerEnhanceTest, RepeatedRunAtTheGoalMakesNoAttempt) {
    C_ITEM* w = add(3);
    w->nEnhance = 10;
    store::addEnhanceRoll(100);
    store::setEnhanceSettingGoalValue(10);
    // The item already stands at its goal, so no roll is spent, yet the result still reports its
    // level, 10.
    EXPECT_EQ(im->enhanceItemAtOnce(w), 0);
    EXPECT_EQ(store::getEnhanceTotalCount(), 0);
    EXPECT_EQ(store::getEnhanceRoll(), 100);
    EXPECT_EQ(store::getEnhanceResult(), 10);
    C_ITEM stranger;
    EXPECT_EQ(im->enhanceItemAtOnce(&stranger), 0);
}

// Both enhancement roads rebuild the stats, which reloads the inventory: the caller's item and
// every other surviving item stay the same objects, now holding what their records say.
TEST_F(ManagerEnhanceTest, TheCallersItemSurvivesTheReloadOfTheInventory) {
    C_ITEM* w = add(3);
    C_ITEM* other = add(4);
    store::addEnhanceRoll(100);
    ASSERT_EQ(im->enhanceItem(w), 1);
    auto list = im->getItemArrary();
    // The search compares addresses, so an equal copy of the item would not pass.
    EXPECT_NE(std::find(list.begin(), list.end(), w), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), other), list.end());
    EXPECT_EQ(w->nEnhance, 1);
    EXPECT_EQ(im->getItemFromUniqueNum(w->nUniqueNum), w);
    store::setEnhanceSettingGoalValue(3);
    im->enhanceItemAtOnce(w);
    EXPECT_EQ(im->getItemFromUniqueNum(w->nUniqueNum), w);
    EXPECT_EQ(w->nEnhance, 3);
}

TEST_F(ManagerEnhanceTest, DailyQuestCaps) {
    setTable("quest_daily", filled(30, 8, "20"));  // targets well above the cap under test
    C_ITEM* w = add(3);
    store::addEnhanceRoll(100);
    // Passing the gap to 10 reaches 10 if the setter adds to the stored value. The assertion
    // confirms the start, without which the cap check would prove nothing.
    store::setQuest_Daily_Value(8, 10 - store::getQuest_Daily_Value(8));
    ASSERT_EQ(store::getQuest_Daily_Value(8), 10);
    // A success normally adds one to this quest; at 10 it must not, even with the table's target
    // at 20.
    im->enhanceItem(w);
    EXPECT_EQ(store::getQuest_Daily_Value(8), 10);
}

}  // namespace
}  // namespace items_test
