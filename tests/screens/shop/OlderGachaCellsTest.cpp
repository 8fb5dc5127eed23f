// The older draw-and-shop popup's room-checked offer rows and its boost-pack cell.
#include <gtest/gtest.h>

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/shop/C_Shop_Ad_Slot.h"
#include "screens/shop/C_Shop_Boost_Slot.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "tests/screens/PlacedCell.h"
#include "tests/screens/shop/ShopExtraFixture.h"

using namespace shop_test;

namespace {

// The grant's closing server auto-save is all a code without a bundle does.
struct SaveReports : C_DATA_MANAGER_SERVER_LINK {
    void onHttpPostUserDataAutoSave() override { ++autoSaves; }
    int autoSaves = 0;
};

// Places the cells under an owner that records reported tags. The link's auto-save count serves as
// proof that a grant went through, so it is set for each test and taken back before the fixture
// goes.
class OlderGachaCells : public ShopExtraFixture {
protected:
    void SetUp() override {
        ShopExtraFixture::SetUp();
        owner = RecordingOwner::create();
        scene->addChild(owner);
        dm->setServerLink(&link);
    }
    void TearDown() override {
        dm->setServerLink(nullptr);
        ShopExtraFixture::TearDown();
    }
    SaveReports link;
    template <class T>
    T* cell(int n) {
        return screens_test::placeCell<T>(owner, n);
    }
    // Leaves exactly `free` places below the current hero's inventory size.
    void leaveFree(int free) {
        C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
        const int hero = dm->getCharacterType();
        const int size = dm->getInventoryMax(hero);
        // Works from both sides: this loop drops items while there are too many, the next adds
        // weapons while there are too few. With a size of 50 and 9 places wanted, both stop at 41
        // items.
        while (static_cast<int>(items->getItemArrary().size()) + free > size) {
            C_ITEM* last = items->getItemArrary().back();
            items->removeItem(last);
            // The list has let go of the item, so it is freed here.
            delete last;
        }
        while (static_cast<int>(items->getItemArrary().size()) + free < size) items->createCraftItem(hero, ITEM::WEAPON, 1, 1);
    }
    RecordingOwner* owner = nullptr;
};

// Rows come in pairs of one and ten: the tens digit of the code is row / 2 + 1 and the last digit
// is row % 2, so row 5 has code 31 and needs ten places.
TEST_F(OlderGachaCells, EachRowNeedsItsRoomBeforeItAsksForItsGrant) {
    const int codes[8] = {10, 11, 20, 21, 30, 31, 40, 41};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(C_Shop_Ad_Slot::grantCode(row), codes[row]) << row;
        EXPECT_EQ(C_Shop_Ad_Slot::placesNeeded(row), row % 2 ? 10 : 1) << row;
    }
    // Each of the two rows is tried one place short and with just enough room.
    struct Case {
        int row, free;
        bool granted;
    } cases[] = {{3, 9, false}, {3, 10, true}, {0, 0, false}, {0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 100 + c.free);
        // Removes the cell and message of the case before, as an old refusal would be found again
        // below.
        owner->removeAllChildrenWithCleanup(true);
        leaveFree(c.free);
        // The link counts on through the cases, so each one compares with its own start.
        const int saves = link.autoSaves;
        tap(cell<C_Shop_Ad_Slot>(c.row)->getActionButton());
        EXPECT_EQ(hasBox(owner, "TEXT_POP_GACHA_45"), !c.granted);
        EXPECT_EQ(link.autoSaves - saves, c.granted ? 1 : 0);
    }
}

TEST_F(OlderGachaCells, TheBoostPackShowsTheFlagAndSaysSoWhenTaken) {
    // Set before the cell is placed, because a new cell takes its first text from the flag.
    dm->setIsPurchaseBoostPack(false);
    C_Shop_Boost_Slot* pack = cell<C_Shop_Boost_Slot>(0);
    EXPECT_EQ(pack->getActionLabel()->getString(), dm->getTextData("TEXT_POP_SHOP_63"));
    EXPECT_EQ(pack->getValueLabel()->getString(),
              C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_SHOP_62"), {dm->getXmlGameInt("shop", 1, 3)}));
    tap(pack->getActionButton());
    EXPECT_FALSE(hasBox(owner, "TEXT_POP_SHOP_64")) << "nothing while the pack is untaken";
    dm->setIsPurchaseBoostPack(true);
    // The cell is told to read the changed flag again; the label is then compared without any time
    // passing.
    pack->setUpdate();
    EXPECT_EQ(pack->getActionLabel()->getString(), dm->getTextData("TEXT_POP_SHOP_65"));
    tap(pack->getActionButton());
    EXPECT_TRUE(hasBox(owner, "TEXT_POP_SHOP_64"));
    dm->setIsPurchaseBoostPack(false);  // a new month
    pack->setUpdate();
    EXPECT_EQ(pack->getActionLabel()->getString(), dm->getTextData("TEXT_POP_SHOP_63"));
    // A newly placed cell must agree with the one that was updated.
    EXPECT_EQ(cell<C_Shop_Boost_Slot>(0)->getActionLabel()->getString(), dm->getTextData("TEXT_POP_SHOP_63"));
}

}  // namespace
