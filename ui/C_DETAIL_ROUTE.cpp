/*
 * Turns a cell's popup type into a popup value, a record selection and a layer. selectAndMarkSeen
 * and open are separate steps: the first sets the selected item or rune, the second sets only the
 * package and arena numbers, so a caller showing a record runs the first before the second.
 */
#include "ui/C_DETAIL_ROUTE.h"

#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_OWNER.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

int C_DETAIL_ROUTE::popupOf(int popupType) {
    switch (popupType) {
        case 0: return 8;
        case 1: return 11;
        case 2: return 22;
        case 3: return 57;
        case 4: return 74;
        case 5: return 148;
        case 10: return 81;
        case 11: return 83;
        default: return -1;
    }
}

bool C_DETAIL_ROUTE::reportsToOwner(int popupType) { return popupType == 0 || popupType == 1 || popupType == 10; }

bool C_DETAIL_ROUTE::selectAndMarkSeen(int popupType, int uniqueNum) {
    if (popupType >= 0 && popupType <= 5) {
        C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
        if (!im) return false;
        // The selection stays set even when false is returned below; false only means that no new
        // flag was cleared.
        im->setSelectItemNum(uniqueNum);
        // Type 5 looks the number up among the battle's finds, the other item types in the
        // inventory.
        C_ITEM* item = popupType == 5 ? im->getSelectItemFromNumInGame() : im->getSelectItemFromNum();
        if (!item || !item->isNew) return false;
        item->isNew = false;
        item->saveItem(sdm() ? sdm()->getCharacterType() : 0, false);
        return true;
    }
    if (popupType == 10 || popupType == 11) {
        C_STONE_MGR* sm = C_STONE_MGR::getInstance();
        if (!sm) return false;
        sm->setSelectStoneNum(uniqueNum);
        C_STONE* rune = sm->getSelectStoneFromNum();
        if (!rune || !rune->isNew) return false;
        rune->isNew = false;
        rune->saveStone(false);
        return true;
    }
    return false;
}

Custom_Pop* C_DETAIL_ROUTE::open(int popupType, int uniqueNum, eng::Node* owner) {
    const int value = popupOf(popupType);
    // An unknown type leaves before any selection is changed.
    if (value < 0) return nullptr;
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) {
        if (popupType == 3) im->setSelectPackageItemNum(uniqueNum);
        if (popupType == 4) im->setSelectPvpItemNum(uniqueNum);
    }
    eng::Node* layer = sdm() ? (popupType == 5 ? sdm()->getGameSceneLayer() : sdm()->getBgLayer()) : nullptr;
    // Types that don't report pass a null owner, even when the caller gave one.
    return C_POPUP_OWNER::openChild(value, layer, reportsToOwner(popupType) ? owner : nullptr);
}
