// The windowed equipment popup's sales (one item, the filtered group; runes go through the rune
// page), their refunds by its own rules, the coin payout and the one more item place.
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "screens/equipment/PopupEquipment.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
C_ITEM_MGR* im() { return C_ITEM_MGR::init(); }
constexpr int kRefineStone = 9;

// One item's enhance rolls back: nLv x e, from e 25 on times (1 + 0.04 e), in single precision.
int saleRolls(const C_ITEM& item) {
    const int e = item.nEnhance;
    int r = item.nLv * e;
    if (e >= 25) r = static_cast<int>((1.0f + 0.04f * static_cast<float>(e)) * static_cast<float>(r));
    return r;
}
}  // namespace

void PopupEquipment::setSellItemGroupOption() { openChild(C_POPUP_MGR::POPUP_ITEM_SELL_ALL, this, this); }

void PopupEquipment::sellSelected() {
    C_ITEM* item = im()->getSelectItemFromNum();
    // The detail refuses to sell a worn or locked piece; a report for one sells nothing.
    if (!item || item->isEquipment || !item->isSale) return;
    m_dSalePrice = item->fPrice;
    setSellEffect();
    if (item->eGrade == ITEM::GRADE_7) C_RUNE_PAGE::grantMaterial({kRefineStone, 2 * item->fRefineStoneValue});
    if (item->nEnhance >= 1) sdm()->addEnhanceRoll(saleRolls(*item), false);
    im()->removeItem(item);
    delete item;
    setEquipment();
    setInventory(m_nTab);
    setTab(m_nTab);
    sdm()->setQuest_Story_Value(10, 1);
}

void PopupEquipment::sellItemGroup() {
    C_DATA_MANAGER* dm = sdm();
    const int level = dm->getItemSellLevel();
    m_dSalePrice = im()->getSellItemGroupPrice(level);
    const double rolls = im()->getSellItemGroupEnhanceRoll(level);
    const double refine = im()->getSellItemGroupRefineStone(level, 7);
    if (m_dSalePrice <= 0) {
        const eng::Size s = getContentSize();
        dm->setSimplePopup(this, eng::Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData("TEXT_POP_FORGE_16"), 1.0f,
                           8, 0);
        return;
    }
    if (rolls > 0) dm->addEnhanceRoll(rolls, false);
    if (refine > 0) C_RUNE_PAGE::grantMaterial({kRefineStone, 2 * refine});
    setSellEffect();
    im()->removeSellItemGroup(level);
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
