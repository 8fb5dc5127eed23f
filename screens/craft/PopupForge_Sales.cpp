// The smithy's sales: the selected item, the bulk-sale group and the material sale, each paid
// in ten coins that carry their own sale's gold.
#include "engine/ui/ScrollView.h"
#include "screens/craft/PopupForge.h"
#include "screens/equipment/C_WINDOW_SALE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"

void PopupForge::setSellItemGroupOption() { openChild(C_POPUP_MGR::POPUP_ITEM_SELL_ALL, this, this); }

void PopupForge::sellSelectedItem() {
    const double price = C_WINDOW_SALE::sellSelected();
    if (price >= 0) paySale(price);
}

void PopupForge::sellItemGroup() {
    const double price = C_WINDOW_SALE::sellGroup(this);
    if (price > 0) paySale(price);
}

void PopupForge::paySale(double price) {
    m_dSaleGold = price;
    setSellEffect();
    setInventory(m_nCategory);
    setTab(m_nCategory);
    setComposeRefresh();
    setRefreshText();
}

void PopupForge::materialSale() {
    const double gold = C_DATA_MANAGER::init()->getGrocerySellAllGold();
    if (gold <= 0) return;
    m_dSaleGold = gold;
    setSellEffect();
    setInventoryGrocery(0);
    setGroceryTab(0);
    if (m_pMaterialList) m_pMaterialList->jumpToTop();
}

void PopupForge::setSellEffect() {
    C_COIN_PAYOUT::start(this, m_dSaleGold, m_gold.icon, C_COIN_PAYOUT::windowStyle(), [this] { setRefreshText(); });
}
