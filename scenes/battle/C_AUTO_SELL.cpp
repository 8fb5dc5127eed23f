/*
 * The price is read before the group is removed, and a price of 0 or less leaves both the items
 * and the gold untouched.
 */
#include "scenes/battle/C_AUTO_SELL.h"

#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"

double C_AUTO_SELL::sell() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsItemAutoSell()) return 0;
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    const int level = dm->getItemAutoSellLevel();
    const double price = items->getAutoSellItemGroupPrice(level);
    if (price <= 0) return 0;
    items->removeAutoSellItemGroup(level);
    dm->addGold(price, false);
    return price;
}
