/*
 * Shows the preview items of the package type stored in the data manager. onInit turns the type
 * into an index, lays out the frames, clears the shared previews and builds new ones, and wires
 * the buttons. The buy button closes the popup first and then passes the type to the static buy,
 * which works without the popup and shows a refusal on the main scene layer.
 */
#include "screens/shop/PopupPackageList.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
std::string tx(const std::string& key) { return sdm()->getTextData(key); }
// Level refusals by package index, in the order of packageIndex. The last key breaks the run of
// numbers, so the keys cannot be computed from the index.
const char* const kLevelToasts[9] = {"TEXT_POP_GACHA_81", "TEXT_POP_GACHA_82", "TEXT_POP_GACHA_83",
                                     "TEXT_POP_GACHA_84", "TEXT_POP_GACHA_85", "TEXT_POP_GACHA_86",
                                     "TEXT_POP_GACHA_87", "TEXT_POP_GACHA_88", "TEXT_POP_GACHA_145"};
void close(Custom_Pop* p) {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(p);
}
}  // namespace

PopupPackageList* PopupPackageList::create() { return eng::createWithInit<PopupPackageList>(); }

// Type 101 gives 0 and 109 gives 8, while 100 and 110 give -1. Test for -1 before using the result
// as an array index.
int PopupPackageList::packageIndex(int type) { return type >= 101 && type <= 109 ? type - 101 : -1; }

bool PopupPackageList::onInit() {
    setName("pop_package_list");
    C_DATA_MANAGER* dm = sdm();
    const int type = dm->getPackageType();
    const int index = packageIndex(type);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBackground = eng::Sprite::createWithSpriteFrameName("popup_small_b.png");
    m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
    m_pBackground->setName("package_board");
    addChild(m_pBackground);
    const eng::Size s = m_pBackground->getContentSize();
    const float w = s.width, h = s.height;
    // Title keys count from 1: type 103 has index 2 and takes TEXT_POP_PACKAGE_3.
    C_FONT_SLOT::outlinedAt(m_pBackground, tx(eng::stringFormat("TEXT_POP_PACKAGE_%d", index + 1)), 4, {w / 2, h - 15},
                            {166, 161, 139});
    C_Button* closeButton = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    closeButton->setPosition(w - 22, h - 18);
    C_POPUP_PARTS::onRelease(closeButton, [this] { close(this); });
    m_pBackground->addChild(closeButton, 100);

    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 6; ++c) {
            eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("item_bg.png");
            frame->setPosition(w / 2 - 100 + 40 * c, h / 2 + 30 - 40 * r);
            eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("item_line_ee.png");
            line->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(line);
            m_pBackground->addChild(frame, 1);
            // Stored row by row, so row 1, column 2 is frame 8. A cell uses the index of the frame
            // it lies on.
            m_frames[static_cast<size_t>(6 * r + c)] = frame;
        }
    }
    // Each opening starts from an empty preview list: earlier openings' previews and cells go.
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::init();
    // The cells go before the items they were made from, so no cell outlasts its item.
    cells->removePackageAll();
    if (items) items->removePacakgeItemAll();
    // A type outside the nine packages has no level and so no previews.
    if (index >= 0 && items) {
        // Levels rise in fives: type 101 previews level 5, type 103 level 15 and type 109 level
        // 45.
        const int level = (index + 1) * 5;
        for (int part = 0; part < 8; ++part) {
            C_ITEM* item = items->viewPackageItem(dm->getCharacterType(), level, part);
            // A part without an item leaves its frame empty and its m_cells entry null, so getCell
            // can return null. The other parts keep their own places.
            if (!item) continue;
            C_Inventory_Slot* cell = cells->createPackageSlot(item, this);
            if (!cell) continue;
            cell->setPopupType(3);
            cell->setPosition(m_frames[static_cast<size_t>(part)]->getPosition());
            // A node can have only one parent, so a cell that already has one is detached before
            // it joins the board.
            if (cell->getParent()) cell->removeFromParent();
            m_pBackground->addChild(cell, 2);
            m_cells[static_cast<size_t>(part)] = cell;
        }
    }

    m_pBuy = C_Button::create("06_inventory_popup_square_01.png", "", "", eng::ui::TextureResType::PLIST);
    m_pBuy->setPosition(w / 2 - 30, h / 2 - 58);
    m_pBuy->setName("package_buy");
    C_FONT_SLOT::centred(m_pBuy, tx("TEXT_POP_SHOP_28"), 2, true);
    // type is captured by value because close(this) runs first; after it, nothing here may read
    // the popup's members.
    C_POPUP_PARTS::onRelease(m_pBuy, [this, type] {
        close(this);
        buy(type);
    });
    m_pBackground->addChild(m_pBuy, 3);
    m_pCancel = C_Button::create("button_short_off.png", "", "", eng::ui::TextureResType::PLIST);
    m_pCancel->setPosition(w / 2 + 30, h / 2 - 58);
    m_pCancel->setName("package_cancel");
    C_FONT_SLOT::centred(m_pCancel, tx("TEXT_POP_SHOP_29"), 2, true);
    C_POPUP_PARTS::onRelease(m_pCancel, [this] { close(this); });
    m_pBackground->addChild(m_pCancel, 3);
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_MAIN_302"), 1, {w / 2, h / 2 - 80});
    dm->setPopupAnimation(m_pBackground);
    return true;
}

// The purchases left are checked before the level, so when both fail the purchase refusal is the
// one shown. The "package" table counts from 1: type 101 has index 0 and reads its required level
// from entry 1.
void PopupPackageList::buy(int type) {
    const int index = packageIndex(type);
    if (index < 0) return;
    C_DATA_MANAGER* dm = sdm();
    const char* refusal = nullptr;
    if (dm->getPackagePurchaseCount(index) < 1)
        refusal = "TEXT_POP_GACHA_114";
    else if (dm->getLevel(dm->getCharacterType()) < dm->getXmlGameInt("package", index + 1, 2))
        refusal = kLevelToasts[index];
    // The list is already closed when its button gets here, so the message needs another parent.
    // Without a main scene layer it is dropped.
    eng::Node* layer = dm->getMainSceneLayer();
    if (!refusal || !layer) return;
    const eng::Size s = layer->getContentSize();
    dm->setSimplePopup(layer, {s.width / 2, s.height / 2}, 200, 40, tx(refusal), 1.5f, 8, 0);
}

void PopupPackageList::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupPackageList::popCallback_Ok(eng::Ref* child) { C_POPUP_PARTS::closeChildAndRelay(this, child, 200); }
