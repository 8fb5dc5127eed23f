/*
 * Turns the stored draw request (draw type, item type, hero) into items and shows each in a result
 * cell. setGacha first settles count, level and part from the draw type, then makes the items one
 * by one and saves once after the last.
 */
#include "screens/craft/PopupGroupGachaAni.h"

#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"

PopupGroupGachaAni* PopupGroupGachaAni::create() {
    auto* p = new PopupGroupGachaAni();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

std::string PopupGroupGachaAni::boxColour(int type) const {
    return type == 1 ? "blue" : type == 2 ? "green" : type == 3 ? "gold" : "red";
}

// An unknown type leaves count at 0, so no item is made, yet saveResults still runs. Type 3 gives
// 15 items, marked at i = 4, 9 and 14. The single item of types 5 and 6 has level 50, so it is not
// marked.
void PopupGroupGachaAni::setGacha() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int type = dm->getGachaType();
    int count = 0, level = 1, part = 0;
    if (type >= 1 && type <= 4) {
        count = 5 * type;
    } else if (type == 5 || type == 6) {
        count = 1;
        level = 50;
        part = type == 6 ? dm->getItemType() : 0;
        // A part outside the eight would make an item without stats: such a draw gives nothing.
        if (type == 6 && (part < 1 || part > 8)) count = 0;
    }
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    for (int i = 0; i < count; ++i) {
        // Every fifth result is marked: the generator gives it grade 7.
        const bool marked = level == 1 && (i + 1) % 5 == 0;
        C_ITEM* item = im->createGroupGachaItem(dm->getCharacterType(), ITEM::GACHA_ALL_2, 1, level, marked, true, false, part);
        addResult(item ? inv->createGachaSlot(item, this) : nullptr);
    }
    saveResults(true);
}
