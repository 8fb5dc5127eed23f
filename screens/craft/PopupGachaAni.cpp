/*
 * Rolls the bought draw and hands each result to the base class, which shows it. setGacha turns
 * the stored draw type into a count and an item kind, then saves once after the loop; clearResults
 * empties the item draw list on closing.
 */
#include "screens/craft/PopupGachaAni.h"

#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"

PopupGachaAni* PopupGachaAni::create() {
    auto* p = new PopupGachaAni();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// Odd types give 5 and even ones 10, so type 4 means 10 results.
int PopupGachaAni::resultsOf(int type) { return type >= 1 && type <= 6 ? (type % 2 ? 5 : 10) : 0; }

std::string PopupGachaAni::boxColour(int type) const {
    if (type == 1 || type == 2) return "red";
    if (type == 3 || type == 4) return "blue";
    if (type == 5 || type == 6) return "green";
    return "";
}

void PopupGachaAni::setGacha() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    const int type = dm->getGachaType();
    const int count = resultsOf(type);
    // Types 1, 2 weapons; 3, 4 armour; 5, 6 accessories.
    const auto kind = static_cast<ITEM::E_GACHA_TYPE>(count ? (type - 1) / 2 : 0);
    for (int i = 0; i < count; ++i) {
        C_ITEM* item = im->createGachaItem(dm->getCharacterType(), kind, 1, false, true, false);
        // A refused item adds a null, which keeps later results at their own index.
        addResult(item ? inv->createGachaSlot(item, this) : nullptr);
    }
    saveResults(false);
}

void PopupGachaAni::clearResults() {
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) inv->removeGachaAll();
}
