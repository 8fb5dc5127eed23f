// The random box and the package box: draws, saving and reporting, the rows of frames, the
// flights' timing, the detail of the last item and the close button.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/shop/PopupPackageAni.h"
#include "screens/shop/PopupRandomGachaAni.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "tests/screens/shop/ShopExtraFixture.h"
#include "ui/C_Button.h"

using namespace shop_test;

namespace {

struct SaveReports : C_DATA_MANAGER_SERVER_LINK {
    void onHttpPostUserDataAutoSave() override { ++autoSaves; }
    int autoSaves = 0;
};

// Each test starts with an empty item list, room for at least 20 items (the largest draw tested
// here) and a link that counts the auto-saves.
class BoxOpening : public ShopExtraFixture {
protected:
    void SetUp() override {
        ShopExtraFixture::SetUp();
        dm->setServerLink(&link);
        const int hero = dm->getCharacterType();
        C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
        while (!items->getItemArrary().empty()) {
            // Taking an item off the list leaves it to the caller, so it is deleted here.
            C_ITEM* last = items->getItemArrary().back();
            items->removeItem(last);
            delete last;
        }
        ASSERT_GE(items->getBlankItemCount(hero), 20);
    }
    void TearDown() override {
        dm->setServerLink(nullptr);
        ShopExtraFixture::TearDown();
    }
    PopupRandomGachaAni* openBox(int kind) {
        // The kind is set before the popup is created because the draw happens while the box
        // opens: the tests find the cells filled as soon as this returns.
        dm->setGachaType(kind);
        return open<PopupRandomGachaAni>(C_POPUP_MGR::POPUP_RANDOM_GACHA_ANI);
    }
    float h() const { return eng::Director::getInstance()->getWinSize().height; }
    SaveReports link;
};

// Kind 7 has no items and still gets the four rows of kind 4, so the rows depend on the kind and
// not on the number of cells.
TEST_F(BoxOpening, RowsOfFramesAndTheCloseButtonFollowTheDrawKind) {
    struct Case {
        int kind, items;
        std::vector<float> rows;  // below the centre
        float close;
    } cases[] = {{1, 5, {-70}, -150},
                 {2, 10, {-40, -82}, -170},
                 {4, 20, {-40, -82, -124, -166}, -210},
                 {7, 0, {-40, -82, -124, -166}, -210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        mgr->deleteAll();
        C_INVENTORY_MGR::init()->removeGachaAll();
        PopupRandomGachaAni* box = openBox(c.kind);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(static_cast<int>(box->getCells().size()), c.items);
        // Just past the 3.2 s at which the frames appear.
        advance(3.3);
        // A row holds five frames, so row r starts at index r * 5; row 3 of kind 4 starts at frame
        // 15 of 20.
        ASSERT_EQ(box->getFrames().size(), c.rows.size() * 5);
        for (size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_FLOAT_EQ(box->getFrames()[r * 5]->getPositionY() - h() / 2, c.rows[r]) << r;
        // Waits until the last detail is open. With 20 items the last cell lands at 3.2 + 0.3 * 19
        // + 0.3 + 0.5 = 9.7 s and its detail follows at 9.9 s; this wait ends at 3.3 + 6.7 = 10.0
        // s.
        advance(0.5 + 0.3 * c.items + 0.2);
        ASSERT_NE(box->getCloseButton(), nullptr);
        EXPECT_FLOAT_EQ(box->getCloseButton()->getPositionY() - h() / 2, c.close);
        // The last item's detail opened over the box; the player closes it first.
        while (mgr->getPopupList().back() != box) mgr->deletePopup(mgr->getPopupList().back());
        tap(box->getCloseButton());
        EXPECT_FALSE(onStack(box));
        EXPECT_FALSE(dm->getBackKeyLock());
    }
}

TEST_F(BoxOpening, TheLastCellLandsHalfASecondLateAndOpensItsDetail) {
    PopupRandomGachaAni* box = openBox(1);
    EXPECT_TRUE(dm->getBackKeyLock());
    // Frames at 3.2 s; cell i lands 0.3 i + 0.3 s later, the last 0.5 s later still.
    advance(3.2 + 0.3 * 3 + 0.3 + 0.05);
    // Cell 3 is due at 3.2 + 0.9 + 0.3 = 4.4 s, and the clock stands at 4.45 s.
    EXPECT_TRUE(box->getCells()[3]->isVisible());
    EXPECT_EQ(box->getCells()[3]->getPosition(), box->getFrames()[3]->getPosition());
    advance(0.3);
    // At 4.75 s the last cell would be in place if it kept the pace of the others (4.7 s); its
    // extra half second moves the landing to 5.2 s.
    EXPECT_NE(box->getCells()[4]->getPosition(), box->getFrames()[4]->getPosition()) << "the last is late";
    EXPECT_EQ(box->getCells()[4]->getPopup(), nullptr);
    advance(0.5);
    EXPECT_EQ(box->getCells()[4]->getPosition(), box->getFrames()[4]->getPosition());
    // At 5.25 s the cell has landed, but the back key stays locked until the detail opens at 5.4
    // s.
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(0.25);
    EXPECT_NE(box->getCells()[4]->getPopup(), nullptr) << "the detail 0.2 s after landing";
    EXPECT_FALSE(dm->getBackKeyLock());
}

// No time is advanced after opening, so the draw, the save and the single upload for all 20 items
// belong to the opening itself.
TEST_F(BoxOpening, TwentyItemsAreSavedAndReportedBeforeTheFirstFrame) {
    PopupRandomGachaAni* box = openBox(4);
    ASSERT_EQ(box->getCells().size(), 20u);
    EXPECT_EQ(link.autoSaves, 1);
    const Json::Value file = saveFile();
    const int hero = dm->getCharacterType();
    int saved = 0;
    // SetUp emptied the list, so the items counted here are the drawn ones.
    for (C_ITEM* item : C_ITEM_MGR::getInstance()->getItemArrary())
        saved += file.isMember(C_ITEM::recordKey(hero, item->nItemNum));
    EXPECT_EQ(saved, 20);
}

// Kind 1 needs five places and four are left, so a draw that filled what room there is would show
// up as added items.
TEST_F(BoxOpening, WithoutRoomForEveryItemNothingIsDrawnAndTheBoxCloses) {
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    const int hero = dm->getCharacterType();
    while (items->getBlankItemCount(hero) > 4) items->createCraftItem(hero, ITEM::WEAPON, 1, 1);
    const size_t before = items->getItemArrary().size();
    PopupRandomGachaAni* box = openBox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isRefused());
    EXPECT_EQ(items->getItemArrary().size(), before);
    EXPECT_EQ(link.autoSaves, 0);
    EXPECT_FALSE(dm->getBackKeyLock());
    EXPECT_TRUE(hasBox(scene, "TEXT_NOT_ENOUGH_INVENTORY"));
    // The refused box goes away by itself within these steps, without a tap.
    step(2);
    EXPECT_FALSE(onStack(box));
}

TEST_F(BoxOpening, ThePackageBoxShowsItsFramesAndCloses) {
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi);
        mgr->deleteAll();
        auto* box = open<PopupPackageAni>(C_POPUP_MGR::POPUP_PACKAGE_ANI);
        ASSERT_NE(box, nullptr);
        // Set after the box is open, so the layout and the closing time can't be fixed during the
        // opening.
        box->setMulti(multi);
        EXPECT_TRUE(dm->getBackKeyLock());
        EXPECT_EQ(link.autoSaves, 0) << "no draw, no save";
        advance(3.25);
        ASSERT_EQ(box->getFrames().size(), 12u);
        EXPECT_FLOAT_EQ(box->getFrames()[6]->getPositionY() - h() / 2, multi ? -110 : -116);
        const float closeAt = multi ? 3.5f : 0.8f;
        // Looks 0.2 s before the button is due and again 0.1 s after: at 6.55 s and 6.85 s around
        // 6.75 s for multi, at 3.85 s and 4.15 s around 4.05 s otherwise.
        advance(closeAt - 0.2);
        EXPECT_EQ(box->getCloseButton(), nullptr);
        advance(0.3);
        ASSERT_NE(box->getCloseButton(), nullptr);
        EXPECT_FLOAT_EQ(box->getCloseButton()->getPositionY() - h() / 2, -170);
        EXPECT_TRUE(box->getCells().empty());
        tap(box->getCloseButton());
        EXPECT_FALSE(onStack(box));
        EXPECT_FALSE(dm->getBackKeyLock());
    }
}

}  // namespace
