// The rune screen's sales: one rune from its detail, with its gold paid in coins and its refine
// stones and craft refund listed in the reward popup; one more rune place for diamonds; the
// equipment sale through the sale filter, the tutorial step and the sparks nothing calls yet.
#include "core/C_SOUND_MGR.h"
#include "engine/core/Log.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "items/ShowCalls.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "screens/runes/PopupRune.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_REWARD_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
C_STONE_MGR* sm() { return C_STONE_MGR::init(); }

constexpr int kGoldCell = 1;
constexpr int kMaterialCell = 20;  // + the material number
// The refine stone a sold rune gives by its grade; grades 3 and up give none.
constexpr int kRefineStone[3] = {10, 11, 12};
int refineStoneOf(int grade) { return (grade >= 0 && grade < 3) ? kRefineStone[grade] : 0; }
}  // namespace

void PopupRune::sellSelected() {
    C_STONE* rune = sm()->getSelectStoneFromNum();
    // The detail never offers a worn or locked rune for sale; a report for one sells nothing.
    if (!rune || rune->isEquipment || !rune->isSale) return;
    C_DATA_MANAGER* dm = sdm();
    C_REWARD_MGR::init()->deleteAll();
    m_dSaleGold = rune->fPrice;
    setSellEffect();
    show::rewardCell(kGoldCell, static_cast<int>(m_dSaleGold));
    if (const int material = refineStoneOf(rune->eGrade)) {
        dm->setGroceryValue(material, rune->fRefineStoneValue);
        show::rewardCell(kMaterialCell + material, static_cast<int>(rune->fRefineStoneValue));
    }
    sm()->removeStone(rune);
    setEquipmentStone();
    setInventoryStone(m_nTab);
    setTabStone(m_nTab);
    show::rewardPopup(dm->getMainSceneLayer());
}

void PopupRune::buyPlace() {
    if (!C_PLACE_OFFER::buyRunePlace()) return;
    setInventoryStone(m_nTab);
    setRefreshText();
}

void PopupRune::setSellEffect() {
    C_COIN_PAYOUT::start(this, m_dSaleGold, m_currency.goldIcon, C_COIN_PAYOUT::screenStyle(),
                         [this] { setRefreshText(); });
}

void PopupRune::addGold() {
    // One coin of the newest payout: each sale pays its own amount.
    C_COIN_PAYOUT* newest = nullptr;
    for (eng::Node* child : getChildren())
        if (auto* p = dynamic_cast<C_COIN_PAYOUT*>(child)) newest = p;
    if (newest) newest->addGold();
}

void PopupRune::saveGold() {
    if (sdm()) sdm()->saveGold(true);
}

void PopupRune::sellItemGroup() {
    C_DATA_MANAGER* dm = sdm();
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    const int level = dm->getItemSellLevel();
    m_dSaleGold = im->getSellItemGroupPrice(level);
    if (m_dSaleGold <= 0) {
        const eng::Size s = getContentSize();
        dm->setSimplePopup(this, eng::Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData("TEXT_POP_FORGE_16"), 1.0f,
                           8, 0);
        return;
    }
    setSellEffect();
    im->removeSellItemGroup(level);
    setInventoryStone(m_nTab);
    setTabStone(m_nTab);
    setRefreshText();
}

void PopupRune::setSellItemGroupOption() { openChild(C_POPUP_MGR::POPUP_ITEM_SELL_ALL, this, this); }

void PopupRune::setEquipEffect(eng::Node* node) { C_POPUP_PARTS::levelUpSparks(node); }

void PopupRune::setTutorial1() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || dm->getIsTutorialPop(8)) return;
    dm->setTutorialPopNow(8);
    openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), this);
}
