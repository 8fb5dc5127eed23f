// The level package previews and the detail of one previewed item.
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/shop/PopupPackageItem.h"
#include "screens/shop/PopupPackageList.h"
#include "tests/screens/shop/ShopExtraFixture.h"

using namespace shop_test;

namespace {

// Builds the package list and the item detail through the popup manager and compares them with
// what the store and the item manager hold. Neither popup is handed its subject: the list takes
// the package type from the store, and the detail takes the selected item's unique number from
// C_ITEM_MGR, so both must be set before the popup is created. Opening a list fills the item
// manager's package array, which the tests then read and, for the detail, edit in place. The
// buying test steers the purchases left and the character's level through the store and looks for
// the refusing toast on the hub.
class PackagePreview : public ShopExtraFixture {
protected:
    // The popup is opened by its id alone, so the type has to be in the store first.
    PopupPackageList* openList(int type) {
        dm->setPackageType(type);
        return open<PopupPackageList>(C_POPUP_MGR::POPUP_PACKAGE_LIST);
    }
    // addLevel takes a difference, so the wanted level is reached from wherever the character
    // stands: from level 1 to 14 it adds 13.
    void setLevel(int level) { dm->addLevel(dm->getCharacterType(), level - dm->getLevel(dm->getCharacterType())); }
};

TEST_F(PackagePreview, TypeOneOThreeShowsEightLevelFifteenPreviewsAndFourEmptyFrames) {
    PopupPackageList* list = openList(103);
    ASSERT_NE(list, nullptr);
    // Collects the texts of the labels directly under the background; the cast skips sprites and
    // other nodes, and a label nested deeper would not be found.
    const std::vector<std::string> texts = [&] {
        std::vector<std::string> out;
        for (eng::Node* n : list->getBackground()->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n)) out.push_back(l->getString());
        return out;
    }();
    EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_POP_PACKAGE_3")), texts.end());
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    ASSERT_EQ(items->getPackageItemArrary().size(), 8u);
    // Runs over the twelve frames: indices 0 to 7 hold a cell, while for 8 to 11 getCell must
    // answer null.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        C_Inventory_Slot* cell = list->getCell(i);
        if (i >= 8) {
            EXPECT_EQ(cell, nullptr);
            continue;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPosition(), list->getFrame(i)->getPosition());
        EXPECT_EQ(cell->getPopupType(), 3);
        // Frames 0 to 5 must share frame 0's height, and 6 to 7 that of frame 6.
        EXPECT_EQ(list->getFrame(i)->getPositionY(), list->getFrame(i < 6 ? 0 : 6)->getPositionY());
    }
    EXPECT_GT(list->getFrame(0)->getPositionY(), list->getFrame(6)->getPositionY()) << "six on top, two below";
    // The part tables' level-15 rows (the weapons' 75 rows further on).
    for (C_ITEM* item : items->getPackageItemArrary()) EXPECT_EQ(item->nNum, item->eType == ITEM::WEAPON ? 90 : 15);
    // A second opening replaces the previews instead of adding eight more.
    mgr->deleteAll();
    openList(103);
    EXPECT_EQ(items->getPackageItemArrary().size(), 8u);
    // A type outside the nine packages builds none.
    mgr->deleteAll();
    // The popup still opens for an unknown type, and the eight items of the opening before must be
    // gone from the manager.
    PopupPackageList* odd = openList(150);
    EXPECT_EQ(odd->getCell(0), nullptr);
    EXPECT_TRUE(items->getPackageItemArrary().empty());
}

TEST_F(PackagePreview, BuyChecksThePurchasesLeftBeforeTheLevel) {
    // The first row fails on both counts, no purchase left and level 1, and expects the purchase
    // toast; that is what proves the order of the checks. Levels 14 and 15 then probe both sides
    // of the level limit.
    struct Case {
        int left, level;
        // Null when neither refusal may appear.
        const char* toast;
    } cases[] = {{0, 1, "TEXT_POP_GACHA_114"}, {1, 14, "TEXT_POP_GACHA_83"}, {1, 15, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        mgr->deleteAll();
        // A toast left from the case before would satisfy hasBox, so the scene is emptied. The old
        // hub goes with it, and the store must be given the new one before a popup opens.
        scene->removeAllChildrenWithCleanup(true);
        hub = eng::Layer::create();
        scene->addChild(hub);
        dm->setMainSceneLayer(hub);
        // The setter subtracts its second argument: with 3 left and 1 wanted it is given 2, and 3
        // - 2 = 1.
        dm->setPackagePurchaseCount(2, dm->getPackagePurchaseCount(2) - c.left);
        ASSERT_EQ(dm->getPackagePurchaseCount(2), c.left);
        setLevel(c.level);
        PopupPackageList* list = openList(103);
        tap(list->getBuyButton());
        EXPECT_FALSE(onStack(list));
        if (c.toast) {
            EXPECT_TRUE(hasBox(hub, c.toast));
        } else {
            EXPECT_FALSE(hasBox(hub, "TEXT_POP_GACHA_114"));
            EXPECT_FALSE(hasBox(hub, "TEXT_POP_GACHA_83"));
        }
    }
}

TEST_F(PackagePreview, TheItemDetailColoursItsNameAndHidesOptionValues) {
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    items->setSelectPackageItemNum(-12345);
    EXPECT_EQ(mgr->createPopup(C_POPUP_MGR::POPUP_PACKAGE_ITEM), nullptr) << "nothing selected, nothing opens";
    openList(103);
    // This is the manager's own item, not a copy, so the values set here are what the detail shows
    // once the item is selected. They must be in place before the popup builds its labels.
    C_ITEM* item = items->getPackageItemArrary().front();
    item->eGrade = static_cast<ITEM::E_ITEM_GRADE>(3);
    // The type decides the format: CRT gives two decimals and a percent sign, ATK_MIN a whole
    // number.
    item->nBasicType_1 = NAMEINFO::CRT;
    item->fBasicValue_1 = 12.5;
    item->nBasicType_2 = NAMEINFO::ATK_MIN;
    item->fBasicValue_2 = 120;
    item->fBasicValue_3 = 0;
    item->nOptionType_1 = NAMEINFO::HP;
    item->fOptionValue_1 = 40;
    item->fOptionValue_3 = 0;
    items->setSelectPackageItemNum(item->nUniqueNum);
    auto* detail = open<PopupPackageItem>(C_POPUP_MGR::POPUP_PACKAGE_ITEM);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getTitleLabel()->getColor(), eng::Color3B(31, 246, 255));
    EXPECT_EQ(detail->getBasicValue(0)->getString(), "12.50%");
    EXPECT_EQ(detail->getBasicValue(1)->getString(), "120");
    EXPECT_EQ(detail->getBasicValue(2), nullptr) << "a 0 value leaves its side empty";
    // The option has a value of 40, yet the preview shows a placeholder in its place.
    EXPECT_EQ(detail->getOptionValue(0)->getString(), "???");
    EXPECT_EQ(detail->getOptionValue(2), nullptr);
    const float plain = detail->getTitleLabel()->getScaleX();
    // A title of 24 bytes or more is narrowed by 0.1; size() counts bytes, so multi-byte letters
    // reach the limit sooner.
    EXPECT_FLOAT_EQ(plain, dm->getFontScaleX()[4] - (detail->getTitleLabel()->getString().size() >= 24 ? 0.1f : 0));
}

}  // namespace
