/*
 * Shows the selected material on a C_MATERIAL_BOARD and turns the board's buttons into a report or
 * a child popup. onInit() builds the board first, because the price and the listeners are attached
 * to parts of it. The sell button opens PopupGrocerySell with this popup as its owner, and the
 * sale's result comes back through popCallback_Ok().
 */
#include "screens/equipment/PopupGroceryItem.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "items/C_GROCERY_MGR.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

PopupGroceryItem* PopupGroceryItem::create() { return eng::createWithInit<PopupGroceryItem>(); }

bool PopupGroceryItem::onInit() {
    if (!C_GROCERY_MGR::getInstance()) C_GROCERY_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int material = dm->getGrocerySelectNum();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The number is padded to two digits, so material 7 reads TEXT_GROCERY_01_07.
    m_board.build(this, eng::Vec2(win.width / 2 + 129, win.height / 2 - 8), material,
                  dm->getTextData(eng::stringFormat("TEXT_GROCERY_01_%02d", material)));
    setItemInfo();
    // Closing only reports, because deleting this popup is the opener's part.
    auto report = [this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onCallBackFunc();
    };
    m_board.getCloseCross()->addTouchEventListener(report);
    m_board.getRightButton()->addTouchEventListener(report);
    m_board.getLeftButton()->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) openChild(C_POPUP_MGR::POPUP_GROCERY_SELL, this, this);
    });
    return true;
}

void PopupGroceryItem::setItemInfo() {
    const int material = C_DATA_MANAGER::init()->getGrocerySelectNum();
    m_board.setPrice(C_ITEM_TEXTS::amount(static_cast<int>(C_MATERIAL_BOARD::unitPrice(material))));
}

// The tag has to be stored before onCallBackFunc(), since the opener reads it from this popup: a
// sale closing with 203 makes this popup report 203 too.
void PopupGroceryItem::popCallback_Ok(eng::Ref* popup) {
    setTagNum(closeChild(popup));
    onCallBackFunc();
}
