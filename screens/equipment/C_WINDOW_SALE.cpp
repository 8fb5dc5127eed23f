/*
 * Sells equipment, either the selected item or the whole bulk group, and hands the price back for
 * the caller to pay out. Refunds are granted before the removal, because they are computed from
 * the items about to go. Neither sale adds the gold itself.
 */
#include "screens/equipment/C_WINDOW_SALE.h"

#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_RUNE_PAGE.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
C_ITEM_MGR* im() { return C_ITEM_MGR::init(); }
constexpr int kRefineStone = 9;
}  // namespace

int C_WINDOW_SALE::saleRolls(const C_ITEM& item) {
    const int e = item.nEnhance;
    int r = item.nLv * e;
    // The bonus sets in with a jump: level 10 gives 240 at e 24, but 250 x 2 = 500 at e 25. The
    // cast drops any fraction.
    if (e >= 25) r = static_cast<int>((1.0f + 0.04f * static_cast<float>(e)) * static_cast<float>(r));
    return r;
}

double C_WINDOW_SALE::sellSelected() {
    C_ITEM* item = im()->getSelectItemFromNum();
    if (!item || item->isEquipment || !item->isSale) return -1;
    // Copied now because the item is deleted before the return.
    const double price = item->fPrice;
    if (item->eGrade == ITEM::GRADE_7) C_RUNE_PAGE::grantMaterial({kRefineStone, 2 * item->fRefineStoneValue});
    if (item->nEnhance >= 1) sdm()->addEnhanceRoll(saleRolls(*item), false);
    im()->removeItem(item);
    delete item;
    sdm()->setQuest_Story_Value(10, 1);
    return price;
}

double C_WINDOW_SALE::sellGroup(eng::Node* host, bool refunds) {
    C_DATA_MANAGER* dm = sdm();
    // All three sums are read while the group still exists.
    const int level = dm->getItemSellLevel();
    const double price = im()->getSellItemGroupPrice(level);
    const double rolls = im()->getSellItemGroupEnhanceRoll(level);
    const double refine = im()->getSellItemGroupRefineStone(level, 7);
    if (price <= 0) {
        C_ITEM_PANEL::textBox(host, "TEXT_POP_FORGE_16");
        return 0;
    }
    if (refunds && rolls > 0) dm->addEnhanceRoll(rolls, false);
    if (refunds && refine > 0) C_RUNE_PAGE::grantMaterial({kRefineStone, 2 * refine});
    im()->removeSellItemGroup(level);
    return price;
}
