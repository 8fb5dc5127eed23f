/*
 * Fills the shared offer cell from a row number and, on a touch, asks the store for that row's
 * grant once the bag has room. Row parity and row pairs drive both helper functions, so the row
 * order is part of the rules.
 */
#include "screens/shop/C_Shop_Ad_Slot.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

namespace {
std::string gachaKey(int k) { return eng::stringFormat("TEXT_POP_GACHA_%d", k); }
bool isRow(int row) { return row >= 0 && row <= 7; }
}  // namespace

C_Shop_Ad_Slot* C_Shop_Ad_Slot::create() { return eng::createWithInit<C_Shop_Ad_Slot>(); }

// Row 3 is odd and needs 10 places; row 4 needs 1.
int C_Shop_Ad_Slot::placesNeeded(int row) { return isRow(row) ? (row % 2 ? 10 : 1) : 0; }

// Each pair of rows shares the tens digit and parity gives the units: row 4 gives 10 * (2 + 1) + 0
// = 30, row 5 gives 31.
int C_Shop_Ad_Slot::grantCode(int row) { return isRow(row) ? 10 * (row / 2 + 1) + row % 2 : 0; }

void C_Shop_Ad_Slot::setSlot(int row) {
    // The text keys lie in blocks of eight, one per use: row 2 reads keys 17, 25, 33 and 41 here
    // and 9 for the name bar.
    Look look = brandedLook(eng::stringFormat("shop_gold_%02d.png", row), tx(gachaKey(row + 15)), tx(gachaKey(row + 23)),
                            tx(gachaKey(row + 31)), tx(gachaKey(row + 39)));
    look.nameBar = tx(gachaKey(row + 7));
    buildOffer(row, look);
    // Has to follow buildOffer, which creates the label centred and at 0.9; here it is
    // right-aligned, ending 10 past the button's middle.
    if (m_pActionButton && m_pActionLabel) {
        const eng::Size b = m_pActionButton->getContentSize();
        m_pActionLabel->setScale(1.0f);
        m_pActionLabel->setAnchorPoint({1, 0.5f});
        m_pActionLabel->setPosition(b.width / 2 + 10, b.height / 2);
    }
}

void C_Shop_Ad_Slot::onAction() {
    if (!isRow(m_nSlotNum) || !hasRoom(placesNeeded(m_nSlotNum))) return;
    C_DATA_MANAGER::init()->payment(grantCode(m_nSlotNum), 0);
}
