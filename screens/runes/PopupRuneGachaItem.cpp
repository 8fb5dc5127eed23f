/*
 * Opens the drawn-rune detail only while a rune is selected, leaving the building to the base
 * class.
 */
#include "screens/runes/PopupRuneGachaItem.h"

#include "items/C_STONE_MGR.h"

PopupRuneGachaItem* PopupRuneGachaItem::create() {
    if (!C_STONE_MGR::getInstance() || !C_STONE_MGR::getInstance()->getSelectStoneFromNum()) return nullptr;
    return eng::createWithInit<PopupRuneGachaItem>();
}
