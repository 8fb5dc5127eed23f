// The equipment screen's sales (one item from its detail, the filtered group) and the purchase
// of one more item place; the coin payout of a rune sale.
#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/ShowCalls.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "screens/equipment/PopupEquip.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
C_ITEM_MGR* im() { return C_ITEM_MGR::init(); }

constexpr int kGoldCell = 1, kRollCell = 4, kRefineCell = 29;
constexpr int kRefineStone = 9;  // the material a grade-4 item gives back

// Enhance rolls one item gives back when sold alone (the group sale sums its own factors).
int singleSaleRolls(const C_ITEM& item) {
    const int e = item.nEnhance;
    const float f = e < 26 ? 0.2f : 1.0f + 0.04f * static_cast<float>(e);
    return static_cast<int>(static_cast<float>(item.nLv * e) * f);
}
}  // namespace

void PopupEquip::showTimedText(const std::string& key, const eng::Vec2& at, float seconds) {
    if (C_DATA_MANAGER* dm = sdm()) dm->setSimplePopup(this, at, 200, 40, dm->getTextData(key), seconds, 8, 0);
}

void PopupEquip::setSellItemGroupOption() {
    openChild(C_POPUP_MGR::POPUP_ITEM_SELL_ALL, this, this);
}

void PopupEquip::sellItemGroup() {
    C_DATA_MANAGER* dm = sdm();
    C_REWARD_MGR::init()->deleteAll();
    const int level = dm->getItemSellLevel();
    const double gold = im()->getSellItemGroupPrice(level);
    const double rolls = im()->getSellItemGroupEnhanceRoll(level);
    const double stones = im()->getSellItemGroupRefineStone(level, 4);
    if (gold <= 0) {
        const eng::Size s = getContentSize();
        showTimedText("TEXT_POP_FORGE_16", eng::Vec2(s.width / 2, s.height / 2), 1.0f);
        return;
    }
    show::rewardCell(kGoldCell, static_cast<int>(gold));
    dm->addGold(gold, false);
    if (rolls >= 1) {
        show::rewardCell(kRollCell, static_cast<int>(rolls));
        dm->addEnhanceRoll(rolls, false);
    }
    if (stones >= 1) {
        show::rewardCell(kRefineCell, static_cast<int>(stones));
        dm->setGroceryValue(kRefineStone, stones);
    }
    im()->removeSellItemGroup(level);
    setInventory(m_nTab);
    setTab(m_nTab);
    setRefreshText();
    show::rewardPopup(dm->getMainSceneLayer());
}

void PopupEquip::sellSelected() {
    C_ITEM* item = im()->getSelectItemFromNum();
    // The detail refuses to sell a worn or locked piece; a report for one sells nothing.
    if (!item || item->isEquipment || !item->isSale) return;
    C_DATA_MANAGER* dm = sdm();
    C_REWARD_MGR::init()->deleteAll();
    m_dPendingGold = item->fPrice;
    dm->addGold(item->fPrice, false);
    show::rewardCell(kGoldCell, static_cast<int>(item->fPrice));
    if (item->nEnhance >= 1) {
        const int rolls = singleSaleRolls(*item);
        if (rolls >= 1) {
            dm->addEnhanceRoll(rolls, false);
            show::rewardCell(kRollCell, rolls);
        }
    }
    if (item->eGrade == ITEM::GRADE_4) {
        const int stones = static_cast<int>(item->fRefineStoneValue);
        if (stones >= 1) {
            dm->setGroceryValue(kRefineStone, stones);
            show::rewardCell(kRefineCell, stones);
        }
    }
    C_INVENTORY_MGR::init()->removeSlot(item);
    im()->removeItem(item);
    delete item;
    C_INVENTORY_MGR::init()->updateInventory(m_nTab);
    show::rewardPopup(dm->getMainSceneLayer());
    setTab(m_nTab);
    setRefreshText();
    dm->setQuest_Story_Value(10, 1);
}

void PopupEquip::askForPlace() {
    // One place per 100 diamonds up to the grid's 200 places: only a full grid refuses.
    if (sdm()->getInventoryMax(hero()) >= C_PLACE_OFFER::kMaxItemPlaces)
        C_PLACE_OFFER::refuse(this);
    else
        C_PLACE_OFFER::confirm(this, C_PLACE_OFFER::itemPlaces());
}

void PopupEquip::buyPlace() {
    if (!C_PLACE_OFFER::buyItemPlace(hero())) return;
    setInventory(m_nTab);
    setRefreshText();
}

void PopupEquip::buyRunePlace() {
    if (!C_PLACE_OFFER::buyRunePlace()) return;
    setInventoryStone(getCurrentStoneTab());
    setRefreshText();
}

void PopupEquip::setSellEffect() {
    C_COIN_PAYOUT::start(this, m_dPendingGold, m_currency.goldIcon, C_COIN_PAYOUT::screenStyle(),
                         [this] { setRefreshText(); });
}
