/*
 * Rolls a draw that mixes stones and groceries and hands each result to the base class for the
 * show. For types 1 to 3 one number per result decides between a stone of some grade and a
 * grocery, while type 0 skips that roll and gives one grocery. The results are then saved and
 * posted, and closing empties both draw lists and the grocery manager's own.
 */
#include "screens/craft/PopupGroceryGachaAni.h"

#include "engine/core/Random.h"
#include "items/C_GROCERY_MGR.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"

PopupGroceryGachaAni* PopupGroceryGachaAni::create() {
    auto* p = new PopupGroceryGachaAni();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

int PopupGroceryGachaAni::resultsOf(int type) {
    switch (type) {
        case 0: return 1;
        case 1: return 5;
        case 2: return 20;
        case 3: return 5;
        default: return 0;
    }
}

// r runs from 0 to 999 and -1 stands for a grocery. For types other than 3, 0..4 give grade 2,
// 5..14 grade 1 and 15..54 grade 0, so 945 of 1000 are groceries.
int PopupGroceryGachaAni::runeGradeOf(int type, int r) {
    if (type == 3) return r < 41 ? 0 : -1;
    if (r >= 55) return -1;
    return r >= 15 ? 0 : r >= 5 ? 1 : 2;
}

void PopupGroceryGachaAni::setGacha() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_GROCERY_MGR* gm = C_GROCERY_MGR::init();
    C_STONE_MGR* sm = C_STONE_MGR::init();
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    const int type = dm->getGachaType();
    const int count = resultsOf(type);
    for (int i = 0; i < count; ++i) {
        const int grade = type == 0 ? -1 : runeGradeOf(type, eng::crand() % 1000);
        C_Inventory_Slot* cell = nullptr;
        if (grade < 0) {
            if (C_GROCERY* g = gm->createGachaGrocery(type == 3 ? 1 : 0)) cell = inv->createGroceryGachaSlot(g, this);
        } else if (C_STONE* s = sm->createGachaStone(eng::crand() % 5 + 1, grade)) {
            cell = inv->createStoneGachaSlot(s, this);
        }
        addResult(cell);
    }
    saveResults(true);
}

void PopupGroceryGachaAni::selectForDetail(C_Inventory_Slot* cell) {
    if (C_GROCERY_MGR* gm = C_GROCERY_MGR::getInstance()) gm->setSelectGroceryNum(cell->getItemUniqueNum());
}

void PopupGroceryGachaAni::clearResults() {
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) {
        inv->removeStoneGachaAll();
        inv->removeGroceryGachaAll();
    }
    if (C_GROCERY_MGR* gm = C_GROCERY_MGR::getInstance()) gm->removeAllGachaGrocery();
}
