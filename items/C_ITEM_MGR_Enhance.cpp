// Enhancement for the enhancement screens, and the sale groups of the bulk sale and auto-sell.
#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "items/C_ITEM_MGR.h"
#include "items/StoreCalls.h"

namespace {
// Enhances an inventory item once or repeatedly, and totals and sells items up to a given level.
// Enhancement changes the item in place and reports quest progress, while the sale methods share
// inSaleGroup, so totals and removals select by one rule. The bulk sale walks m_inventory and
// honours part and grade locks; auto-sell walks m_inGame and ignores them. In auto-sell the refine
// stones must be read before the price, because the price call deletes the items it counts.
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
int currentHero() { return sdm() ? sdm()->getCharacterType() : 0; }
void successQuests() {
    store::setQuest_Story_Value(13, 1);
    if (store::getQuest_Daily_Value(8) <= 9) store::setQuest_Daily_Value(8, 1);
    if (sdm()) sdm()->setQuest_Tutorial_Value(18, 1);
}
void failureQuests() {
    if (store::getQuest_Daily_Value(9) <= 4) store::setQuest_Daily_Value(9, 1);
}
void writeAndReread() {
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        j->saveAndKeep();
    }
}
// Grows with level times enhancement, and the rate jumps at enhancement 26. Level 10 at +5 gives
// 50 * 0.2 = 10; level 10 at +30 gives 300 * 1.6 = 480. An unenhanced item gives 0.
double refund(const C_ITEM* i) {
    const int e = i->nEnhance;
    const float v = static_cast<float>(i->nLv * e);
    return e < 26 ? static_cast<double>(v * 0.2f) : static_cast<double>((1.0f + e * 0.02f) * v);
}
}  // namespace

int C_ITEM_MGR::enhanceItem(C_ITEM* item) {
    // The list test comes first, so a pointer that has left the inventory is not dereferenced; it
    // takes the failure path, quest update included.
    if (inList(m_inventory, item) && item->enanceItem(currentHero(), true)) {
        successQuests();
        return 1;
    }
    failureQuests();
    return 0;
}

int C_ITEM_MGR::enhanceItemAtOnce(C_ITEM* item) {
    store::resetEnhanceAtOnce();
    const int goal = store::getEnhanceSettingGoalValue();
    if (!inList(m_inventory, item)) return 0;
    int result = 0;
    double used = 0;
    while (item->nEnhance < goal) {
        // The stored rolls are charged only after the loop, so the running cost is subtracted
        // here. With 25 rolls and a level 10 item, two attempts run and the third stops at 5 < 10.
        if (store::getEnhanceRoll() - used < static_cast<double>(item->nLv)) {
            if (sdm() && sdm()->getMainSceneLayer()) {
                eng::Node* layer = sdm()->getMainSceneLayer();
                const eng::Size& size = layer->getContentSize();
                sdm()->setSimplePopup(layer, eng::Vec2(size.width / 2, size.height / 2), 200, 40,
                                      sdm()->getTextData("TEXT_MAIN_44"), 1.0f, 8, 0);
            }
            break;
        }
        const bool ok = item->enanceItemAtOnce(false);
        // Holds the outcome of the latest attempt only, so a success followed by a failure returns
        // 0, as does an item already at the goal.
        result = ok ? 1 : 0;
        store::setEnhanceTotalCount(1);
        used += item->nLv;
        store::setEnhanceRollMinValue(item->nLv);
        if (ok) {
            store::setEnhanceSuccessCount(1);
            successQuests();
        } else {
            store::setEnhanceFailCount(1);
            failureQuests();
        }
    }
    item->saveItem(currentHero(), false);
    store::setEnhanceResult(item->nEnhance);
    store::minEnhanceRoll(used);
    store::setStateAll(currentHero());
    store::setStatChange(true);
    return result;
}

// The level limit is inclusive, and equipped items or those without isSale never qualify. Null is
// accepted because auto-sell leaves empty slots in m_inGame.
bool C_ITEM_MGR::inSaleGroup(const C_ITEM* i, int level, bool locks) const {
    if (!i || i->nLv > level || i->isEquipment || !i->isSale) return false;
    if (locks && sdm() && (sdm()->getIsSellItemPartsLock(i->eType) || sdm()->getIsSellItemGradeLock(i->eGrade)))
        return false;
    return true;
}

double C_ITEM_MGR::getSellItemGroupPrice(int level) {
    double sum = 0;
    for (C_ITEM* i : m_inventory)
        if (inSaleGroup(i, level, true)) sum += i->fPrice;
    return sum;
}
double C_ITEM_MGR::getSellItemGroupEnhanceRoll(int level) {
    double sum = 0;
    for (C_ITEM* i : m_inventory)
        if (inSaleGroup(i, level, true)) sum += refund(i);
    return sum;
}
double C_ITEM_MGR::getSellItemGroupRefineStone(int level, int grade) {
    double sum = 0;
    for (C_ITEM* i : m_inventory)
        if (inSaleGroup(i, level, true) && i->eGrade == grade) sum += i->fRefineStoneValue;
    return sum;
}
void C_ITEM_MGR::removeSellItemGroup(int level) {
    int count = 0;
    for (C_ITEM* i : m_inventory)
        if (inSaleGroup(i, level, true)) {
            i->removeItem(currentHero(), false);
            ++count;
        }
    store::setQuest_Story_Value(10, count);
    writeAndReread();
}

double C_ITEM_MGR::getAutoSellItemGroupPrice(int level) {
    double sum = 0;
    for (C_ITEM*& i : m_inGame)
        if (inSaleGroup(i, level, false)) {
            sum += i->fPrice;
            i->removeItem(currentHero(), false);
            delete i;
            // The slot is cleared, not erased, so the loop stays valid and later walks over
            // m_inGame must expect null.
            i = nullptr;
        }
    return sum;
}
double C_ITEM_MGR::getAutoSellItemGroupRefineStone(int level, int grade) {
    double last = 0;
    for (C_ITEM* i : m_inGame)
        if (inSaleGroup(i, level, false) && i->eGrade == grade) last = i->fRefineStoneValue;
    return last;
}
void C_ITEM_MGR::removeAutoSellItemGroup(int level) {
    int count = 0;
    for (C_ITEM* i : m_inGame)
        if (inSaleGroup(i, level, false)) {
            i->removeItem(currentHero(), false);
            ++count;
        }
    store::setQuest_Story_Value(10, count);
    writeAndReread();
}
