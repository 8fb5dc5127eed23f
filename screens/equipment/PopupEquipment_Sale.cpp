// The windowed equipment popup's sales (one item, the filtered group; runes go through the rune
// page), their refunds by its own rules, the coin payout and the one more item place.
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "screens/equipment/C_WINDOW_SALE.h"
#include "screens/equipment/PopupEquipment.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
}  // namespace

void PopupEquipment::setSellItemGroupOption() { openChild(C_POPUP_MGR::POPUP_ITEM_SELL_ALL, this, this); }

void PopupEquipment::sellSelected() {
    const double price = C_WINDOW_SALE::sellSelected();
    if (price < 0) return;
    m_dSalePrice = price;
    setSellEffect();
    setEquipment();
    setInventory(m_nTab);
    setTab(m_nTab);
}

void PopupEquipment::sellItemGroup() {
    m_dSalePrice = C_WINDOW_SALE::sellGroup(this);
    if (m_dSalePrice <= 0) return;
    setSellEffect();
    setInventory(m_nTab);
    setTab(m_nTab);
    setRefreshText();
}

void PopupEquipment::setSellEffect() {
    C_COIN_PAYOUT::start(this, m_dSalePrice, m_pGoldIcon, C_COIN_PAYOUT::windowStyle(), [this] { setRefreshText(); });
}

void PopupEquipment::askForPlace() {
    // Its list holds 150 places, which the store's smallest inventory already has.
    if (sdm()->getInventoryMax(hero()) > 149)
        C_PLACE_OFFER::refuse(this);
    else
        C_PLACE_OFFER::confirm(this, C_PLACE_OFFER::windowItemPlaces());
}
