// Reward cells, the material list and draw, the inventory-cell lists with compose, package cells.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY_MGR.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_PACKAGE_MGR.h"
#include "screens/equipment/C_Grocery_Slot.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/C_Package_Slot.h"
#include "tests/items/ItemsFixture.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "tests/support/SavedFiles.h"

namespace items_test {
namespace {

// Gives the cell tests a way to make items that the manager's list holds, and clears the cell
// managers after each test.
class CellsTest : public ItemsFixture {
protected:
    // These managers are reached through init() and outlive a single test, so cells left in them
    // would be counted by the next one. They go before the base fixture is torn down.
    void TearDown() override {
        C_INVENTORY_MGR::release();
        C_GROCERY_MGR::release();
        C_PACKAGE_MGR::release();
        C_REWARD_MGR::release();
        ItemsFixture::TearDown();
    }
    // Saves a glove, loads the list and returns the list's object, not the one built here, so the
    // caller must not delete it. The counter is raised first, which makes the first item number 1
    // with unique number 701. Each call loads the whole list again.
    C_ITEM* item(int level, int enhance = 0, int grade = 1) {
        C_ITEM* i = C_ITEM::create();
        i->nItemNum = ++m_next;
        i->nUniqueNum = 700 + m_next;
        i->eType = ITEM::GLOVE;
        i->nNum = level;
        i->nLv = level;
        i->nEnhance = enhance;
        i->eGrade = static_cast<ITEM::E_ITEM_GRADE>(grade);
        i->saveItem(0, false);
        delete i;
        im->loadItemData(0, -1);
        return im->getItemFromUniqueNum(700 + m_next);
    }
    int m_next = 0;
};

TEST_F(CellsTest, RewardKindsShowTheirIconsAndAmountLater) {
    C_REWARD_MGR* rm = C_REWARD_MGR::init();
    // Kinds 21 and 50 show materials 1 and 30, the kind minus 20, and also leave the log line. The
    // stone's icon is the one drawn smaller, at 0.8.
    struct Case { int kind; const char* icon; float scale; bool logs; } cases[] = {
        {1, "03_Lobby_gold.png", 1.0f, false}, {4, "upgrade_stone.png", 0.8f, false},
        {12, "10_gacha_key_02.png", 1.0f, false}, {19, "boost_04.png", 1.0f, false},
        {21, "grocery_01.png", 1.0f, true}, {50, "grocery_30.png", 1.0f, true}};
    for (const Case& c : cases) {
        eng::LogCapture::instance().clear();
        C_Reward_Slot* s = rm->createSlot();
        s->setSlot(c.kind, 10, false);
        EXPECT_EQ(s->getIconFrame(), c.icon);
        ASSERT_NE(s->getIcon(), nullptr);
        EXPECT_FLOAT_EQ(s->getIcon()->getScaleX(), c.scale);
        EXPECT_EQ(eng::LogCapture::instance().contains("Item data is crash!!!"), c.logs) << c.kind;
        // The amount label does not exist right after setSlot(), so code that asks for it at once
        // must expect null.
        EXPECT_EQ(s->getAmountLabel(), nullptr);
    }
    runScene()->addChild(rm->getSlotArrary()[1]);  // listed cells are kept alive by the list
    // The label of the cell in the scene appears after some running time. Index 1 is the second
    // case, kind 4 with an amount of 10.
    advance(0.2);
    C_Reward_Slot* stone = rm->getSlotArrary()[1];
    ASSERT_NE(stone->getAmountLabel(), nullptr);
    EXPECT_EQ(stone->getAmountLabel()->getString(), "10");
    EXPECT_EQ(rm->getVectorSize(), 6);
    // Deleting one cell takes it off the list, 6 to 5, and deleteAll() empties the rest.
    rm->deleteSlot(stone);
    EXPECT_EQ(rm->getVectorSize(), 5);
    rm->deleteAll();
    EXPECT_EQ(rm->getVectorSize(), 0);
}

TEST_F(CellsTest, ItemCellMarksFollowTheRecord) {
    C_ITEM* i = item(5, 0, 4);
    // The lock mark shows while isSale is false. The enhance label is hidden at enhancement 0 and
    // visible at 3, which the second cell checks.
    i->isSale = false;
    i->isNew = true;
    i->isEquipment = false;
    C_Reward_Slot* s = C_Reward_Slot::create();
    s->setSlot(i, false);
    EXPECT_EQ(s->getItemUniqueNum(), i->nUniqueNum);
    EXPECT_FALSE(s->getEnhanceLabel()->isVisible());
    EXPECT_TRUE(s->getLockMark()->isVisible());
    EXPECT_EQ(s->getLockMark()->getOpacity(), 150);
    EXPECT_TRUE(s->getNewMark()->isVisible());
    EXPECT_FALSE(s->getEquipMark()->isVisible());
    EXPECT_EQ(s->getIconFrame(), "icon_glove_01.png");
    EXPECT_TRUE(s->getBtnTouch());
    i->nEnhance = 3;
    C_Reward_Slot* e = C_Reward_Slot::create();
    e->setSlot(i, false);
    EXPECT_TRUE(e->getEnhanceLabel()->isVisible());
}

TEST_F(CellsTest, DetailPopupClearsTheNewMarkWithoutWritingTheFile) {
    C_ITEM* i = item(5);
    i->isNew = true;
    i->saveItem(0, false);
    // Puts isNew as true into the file first; without that the check at the end could not tell
    // whether the popup wrote it.
    flush();
    eng::Scene* scene = runScene();
    C_Reward_Slot* s = C_Reward_Slot::create();
    scene->addChild(s);
    s->setSlot(i, false);
    s->setBgLayer(scene);
    s->setDescriptionPopup();
    EXPECT_FALSE(i->isNew);
    EXPECT_FALSE(s->getNewMark()->isVisible());
    // The store's memory does change with the popup, so the record and the object agree even
    // though the file lags behind.
    EXPECT_FALSE(json()->userDataObject()["cha_01_item_1"]["isNew"].asBool());
    // A save still under way could reach the file after it was read and go unnoticed, so pending
    // ones must end first.
    testing_support::waitForSaves();
    std::ifstream in(writable() + "/user_data.json");
    Json::Value onDisk;
    ASSERT_TRUE(Json::Reader().parse(in, onDisk));
    EXPECT_TRUE(onDisk["cha_01_item_1"]["isNew"].asBool()) << "the file is not written";
    // The item shown in the cell has also become the manager's selected item.
    EXPECT_EQ(im->getSelectItemFromNum()->nUniqueNum, i->nUniqueNum);
}

TEST_F(CellsTest, EquipEffectAndCollectionCells) {
    C_ITEM* i = item(5);
    C_Reward_Slot* s = C_Reward_Slot::create();
    s->setSlot(i, true);
    ASSERT_NE(s->getEquipEffect(), nullptr);
    // No sibling can have a higher order, so the effect stays on top.
    EXPECT_EQ(s->getEquipEffect()->getLocalZOrder(), INT_MAX);
    EXPECT_FLOAT_EQ(s->getEquipEffect()->getScaleX(), 0.2f);
    C_Reward_Slot* c = C_Reward_Slot::create();
    // The two numbers build the icon name, 3 and 2 giving 03_02, and come back as stage type and
    // collection type. Such a cell gets no amount label.
    c->setCollectionSlot(3, 2, false);
    EXPECT_EQ(c->getPopupType(), 13);
    EXPECT_EQ(c->getIconFrame(), "20_collection_icon_03_02.png");
    EXPECT_EQ(c->getStageType(), 3);
    EXPECT_EQ(c->getCollectionType(), 2);
    EXPECT_EQ(c->getAmountLabel(), nullptr);
}

TEST_F(CellsTest, RuneAndMaterialCells) {
    C_STONE* r = C_STONE::create();
    r->eType = 2;
    r->eGrade = 1;
    r->nStoneUniqueNum = 44;
    C_Reward_Slot* s = C_Reward_Slot::create();
    s->setSlot(r, false);
    // The popup type tells the kinds of cell apart: 11 for a rune, 12 for a material and 13 for a
    // collection entry.
    EXPECT_EQ(s->getPopupType(), 11);
    EXPECT_EQ(s->getIconFrame(), "rune_07.png");
    C_Reward_Slot* eq = C_Reward_Slot::create();
    eq->setEquipStoneSlot(r, false);
    // The equip variant builds no lock mark at all, unlike a hidden one, so its pointer must be
    // checked before use.
    EXPECT_EQ(eq->getLockMark(), nullptr);
    EXPECT_NE(eq->getNewMark(), nullptr);
    C_GROCERY* g = C_GROCERY::create();
    g->eGroceryType = 3;
    g->nGroceryCount = 7;
    C_Reward_Slot* m = C_Reward_Slot::create();
    m->setSlot(g, false);
    EXPECT_EQ(m->getPopupType(), 12);
    EXPECT_EQ(m->getIconFrame(), "grocery_03.png");
    // The amount comes from the material's own count and is not passed to setSlot().
    EXPECT_EQ(m->getAmount(), 7);
    // The rune and the material belong to the test and are freed here, after the last look at
    // their cells.
    delete r;
    delete g;
}

// ------------------------------------------------------------------------------------ materials

TEST_F(CellsTest, MaterialCellsForStockAndTheirColumns) {
    C_GROCERY_MGR* gm = C_GROCERY_MGR::init();
    for (int m : {3, 7, 24}) store::setGroceryValue(m, 2);
    // Makes one cell for each material in stock, in rising order, so 3, 7 and 24 land at indexes
    // 0, 1 and 2.
    gm->loadSlotAll(nullptr);
    ASSERT_EQ(gm->getSlotCount(), 3);
    EXPECT_EQ(gm->getSlot(0)->getMaterial(), 3);
    EXPECT_EQ(gm->getSlot(2)->getMaterial(), 24);
    // Material 5 has no stock, and so no cell is made for it.
    EXPECT_EQ(gm->createSlot(5, nullptr), nullptr);
    gm->removeSlot(gm->getSlot(0));
    // After the removal the later cells move down, 24 from index 2 to 1, but the count still says
    // 3. It cannot be read as the number of cells left.
    EXPECT_EQ(gm->getSlotCount(), 3);
    EXPECT_EQ(gm->getSlot(1)->getMaterial(), 24);

    for (int m = 1; m <= 7; ++m) store::setGroceryValue(m, 1);
    gm->loadSlotAll(nullptr);
    auto* scroll = eng::ui::ScrollView::create();
    scroll->setContentSize(eng::Size(300, 219));
    gm->setGroceryScrollView(scroll);
    gm->resetGroceryPosition();
    const float h = gm->getSlot(0)->getSlot()->getContentSize().height;
    ASSERT_GT(h, 0);
    // Columns of six fill from the top. Cell 6 is therefore row 0 of column 1, at x = 43 + 28 =
    // 71. The y value runs down from the view's height of 219 to the middle of the cell, with a
    // gap of 2 between rows.
    for (int k = 0; k < 7; ++k) {
        const int r = k % 6, c = k / 6;
        EXPECT_FLOAT_EQ(gm->getSlot(k)->getPosition().x, 43.0f * c + 28) << k;
        EXPECT_FLOAT_EQ(gm->getSlot(k)->getPosition().y, 219 - ((h + 2) * r + h * 0.5f)) << k;
    }
}

TEST_F(CellsTest, MaterialDrawRedrawsEmptyRowsAndAddsTheStock) {
    std::vector<Row> rows;
    // Every 50th row gives 6 of material 9 and the others give nothing. Just 8 of the 410 rows
    // count, so a draw that lands elsewhere has to be repeated until it meets one.
    for (int r = 1; r <= 410; ++r) rows.push_back({std::to_string(r), "0", "0", r % 50 == 0 ? "9" : "4", r % 50 == 0 ? "6" : "0"});
    setTable("grocery_gacha", rows);
    C_GROCERY_MGR* gm = C_GROCERY_MGR::init();
    const double before = store::getGroceryValue(9);
    C_GROCERY* g = gm->createGachaGrocery(0);
    EXPECT_EQ(g->eGroceryType, 9);
    EXPECT_EQ(g->nGroceryCount, 6);
    // The draw adds the 6 to the stock itself; a caller that added them too would count them
    // twice.
    EXPECT_DOUBLE_EQ(store::getGroceryValue(9), before + 6);
    gm->setSelectGroceryNum(g->nGroceryUniqueNum);
    EXPECT_EQ(gm->getSelectGroceryFromNum(), g);
    // A table with no count anywhere ends the draw after its bound, with nothing given.
    setTable("grocery_gacha", filled(410, 5, "0"));
    C_GROCERY* none = gm->createGachaGrocery(0);
    EXPECT_EQ(none->nGroceryCount, 0);
    gm->removeAllGachaGrocery();
    // Once the drawn materials are removed, the number selected above leads nowhere and the lookup
    // gives null.
    EXPECT_EQ(gm->getSelectGroceryFromNum(), nullptr);
}

// ------------------------------------------------------------------------------------ inventory cells

TEST_F(CellsTest, InventoryGridOfFiveColumns) {
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    for (int k = 0; k < 12; ++k) inv->createSlot(item(5), nullptr);
    // After this the count stays at 12 while one index gives null, so a loop over the cells has to
    // check each one.
    inv->removeSlot(inv->getSlot(3));
    inv->updateInventory(0);
    const eng::Size s = inv->getSlot(0)->getSlot()->getContentSize();
    int place = 0;
    for (int k = 0; k < inv->getSlotCount(); ++k) {
        C_Inventory_Slot* c = inv->getSlot(k);
        if (!c) continue;
        // The place counts just the cells that exist, so the grid closes the gap. Place 6, for
        // example, is column 1 of row 1.
        const int col = place % 5, row = place / 5;
        EXPECT_FLOAT_EQ(c->getPosition().x, 15 + (s.width + 2) * col + 10.5f);
        // The y value is measured down from 1723 to the middle of the cell, with 2 between rows as
        // between columns.
        EXPECT_FLOAT_EQ(c->getPosition().y, 1723 - ((s.height + 2) * row + s.height * 0.5f));
        ++place;
    }
    EXPECT_EQ(place, 11);
    EXPECT_EQ(inv->getSlotCount(), 12);
    // Removing by item, unlike removing by cell above, lowers the count from 12 to 11.
    inv->removeSlot(im->getItem(0));
    EXPECT_EQ(inv->getSlotCount(), 11);
    // A null item finds no cell and makes none.
    EXPECT_EQ(inv->getSlot(nullptr), nullptr);
    EXPECT_EQ(inv->createSlot(static_cast<C_ITEM*>(nullptr), nullptr), nullptr);
}

TEST_F(CellsTest, ComposeListRefusesDuplicatesAndOneItemDoesNothing) {
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    C_ITEM* a = item(20);
    EXPECT_NE(inv->createComposeSlot(a, nullptr), nullptr);
    EXPECT_EQ(inv->createComposeSlot(a, nullptr), nullptr);
    EXPECT_EQ(inv->getComposeSlotCount(), 1);
    // The balance is filled so that an unchanged 100 shows that no charge was made, and not merely
    // that there was nothing to take.
    store::addDia(100);
    inv->setComposing();
    EXPECT_EQ(store::getDia(), 100);
    EXPECT_EQ(inv->getComposeSlotCount(), 1);
    EXPECT_TRUE(json()->userDataObject().isMember("cha_01_item_1"));
}

TEST_F(CellsTest, ComposeConsumesPaysRefundsAndMakesTheItem) {
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    C_ITEM* a = item(20, 0, 2);
    C_ITEM* b = item(21, 10, 3);
    C_ITEM* c = item(22, 30, 3);
    // Making the later items loaded the list again, so the earlier ones are looked up anew by
    // unique number before use.
    a = im->getItemFromUniqueNum(701);
    b = im->getItemFromUniqueNum(702);
    for (C_ITEM* i : {a, b, c}) inv->createComposeSlot(i, nullptr);
    // The mean of levels 20, 21 and 22 is 21.
    EXPECT_EQ(inv->getComposingItemAVGLevel(), 21);
    EXPECT_EQ(inv->getComposeSlotType(), ITEM::GLOVE);
    store::addDia(1000);
    // Kept so that the refund can be measured as a difference. In exact arithmetic 210 + 1452
    // would be 1662; the expected 1661 depends on single precision, so a change to double would
    // show here.
    const double rolls = store::getEnhanceRoll();
    const double price = dm->getXmlGameInt("item_compose_dia", 3, 2);
    inv->setComposing();
    EXPECT_DOUBLE_EQ(store::getDia(), 1000 - price);
    // 210 after the second item, trunc(210 + 2.2 x 660) in single precision after the third.
    EXPECT_DOUBLE_EQ(store::getEnhanceRoll() - rolls, 1661);
    // The new item may take over one of the freed numbers, so a key may exist again. A record
    // counts as left over only if it still carries a unique number from 701 to 703.
    for (const char* k : {"cha_01_item_1", "cha_01_item_2", "cha_01_item_3"})
        EXPECT_FALSE(json()->userDataObject().isMember(k) &&
                     json()->userDataObject()[k]["nUniqueNum"].asInt() >= 701 &&
                     json()->userDataObject()[k]["nUniqueNum"].asInt() <= 703);
    EXPECT_EQ(inv->getComposeSlotCount(), 0);
    C_ITEM* made = im->getSelectItemFromNum();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->eType, ITEM::GLOVE);
    // The new level is at least 22, the highest of the three used and not their mean of 21.
    EXPECT_GE(made->nLv, 22);
}

TEST_F(CellsTest, UnequipThroughCells) {
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    C_ITEM* a = item(5);
    C_ITEM* b = item(6);
    a = im->getItemFromUniqueNum(701);
    a->isEquipment = b->isEquipment = true;
    inv->createSlot(a, nullptr);
    inv->createSlot(b, nullptr);
    // With two gloves worn, one call takes off the first one alone, and the second stays on.
    inv->setSlotEquipment(ITEM::GLOVE, false);
    EXPECT_FALSE(a->isEquipment);
    EXPECT_TRUE(b->isEquipment);
    a->isEquipment = true;
    C_Inventory_Slot* ea = inv->createEquipSlot(a, nullptr);
    inv->createEquipSlot(b, nullptr);
    // A cell in the equip list hides the equip mark, even though its item is worn.
    EXPECT_FALSE(ea->getEquipMark()->isVisible());
    // The lookup by item and the one by index lead to the same cell.
    EXPECT_EQ(inv->getEquipSlot(b), inv->getEquipSlot(1));
    // Unlike setSlotEquipment() above, this works on every equip cell of the part: both gloves
    // come off and the cells go.
    inv->removeEquipSlot(ITEM::GLOVE, false);
    EXPECT_FALSE(a->isEquipment);
    EXPECT_FALSE(b->isEquipment);
    EXPECT_EQ(inv->getEquipSlot(0), nullptr);
    EXPECT_FALSE(json()->userDataObject()["cha_01_item_2"]["isEquipment"].asBool());
}

TEST_F(CellsTest, RuneCellsUnequipTheirType) {
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    for (int n = 1; n <= 2; ++n) {
        C_STONE s;
        s.nStoneNum = n;
        s.nStoneUniqueNum = 40 + n;
        s.eType = 3;
        // Both runes have type 3 and start out worn, so the calls below have to choose between
        // them.
        s.isEquipment = true;
        s.saveStone(false);
    }
    sm->loadStoneData(0);
    inv->loadStoneSlotAll();
    EXPECT_EQ(inv->getStoneSlotCount(), 2);
    // As with items, this takes off just the first worn rune of the type.
    inv->setStoneSlotEquipment(3);
    EXPECT_FALSE(sm->getStone(0)->isEquipment);
    EXPECT_TRUE(sm->getStone(1)->isEquipment);
    inv->createStoneEquipSlot(sm->getStone(1), nullptr);
    // Removing the equip cell by type also takes off the rune behind it, and a lookup by that rune
    // then gives null.
    inv->removeStoneEquipSlot(3, false);
    EXPECT_FALSE(sm->getStone(1)->isEquipment);
    EXPECT_EQ(inv->getStoneEquipSlot(sm->getStone(1)), nullptr);
}

TEST_F(CellsTest, PackageCellsKeepTheirList) {
    C_PACKAGE_MGR* pm = C_PACKAGE_MGR::init();
    // An index into an empty list gives null, and a refused null item leaves no entry behind.
    EXPECT_EQ(pm->getPackageSlot(0), nullptr);
    EXPECT_EQ(pm->createPackageSlot(nullptr, nullptr), nullptr);
    EXPECT_EQ(pm->getPackageSlotCount(), 0);
    C_ITEM* p = im->viewPackageItem(0, 5, 1);
    C_Package_Slot* s = pm->createPackageSlot(p, nullptr);
    EXPECT_EQ(pm->getPackageSlot(0), s);
    // The cell carries the item's unique number, which ties it to the item it was made from.
    EXPECT_EQ(s->getItemUniqueNum(), p->nUniqueNum);
    pm->removePackageAll();
    EXPECT_EQ(pm->getPackageSlotCount(), 0);
}

}  // namespace
}  // namespace items_test
