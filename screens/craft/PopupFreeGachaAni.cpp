/*
 * Fills the free draw's result window: setGacha turns the stored draw type into a number of items,
 * makes them one by one and passes their cells to the base class, then counts the draw and saves.
 */
#include "screens/craft/PopupFreeGachaAni.h"

#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"

PopupFreeGachaAni* PopupFreeGachaAni::create() {
    auto* p = new PopupFreeGachaAni();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

int PopupFreeGachaAni::resultsOf(int type) {
    static const int kResults[6] = {1, 3, 5, 10, 15, 20};
    // Type 4 reads kResults[3], which is 10.
    return type >= 1 && type <= 6 ? kResults[type - 1] : 0;
}

void PopupFreeGachaAni::setGacha() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    const int count = resultsOf(dm->getGachaType());
    for (int i = 0; i < count; ++i) {
        C_ITEM* item = im->createGachaItem(dm->getCharacterType(), ITEM::GACHA_ALL, 1, false, false, false);
        // A failed item still passes a null on, so addResult is called exactly count times.
        addResult(item ? inv->createGachaSlot(item, this) : nullptr);
    }
    dm->setFreeGachaCount(1);
    saveResults(false);
}

void PopupFreeGachaAni::clearResults() {
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) inv->removeGachaAll();
}
