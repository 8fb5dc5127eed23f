/*
 * Forwards the store's reload requests and stat queries to the item and rune managers. Managers
 * are looked up on each call, so one that does not exist yet turns a reload into nothing and a
 * stat sum into 0.
 */
#include "items/C_ITEM_HOOKS.h"

#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include <typeinfo>

#include "state/C_DATA_MANAGER.h"

C_ITEM_HOOKS& C_ITEM_HOOKS::instance() {
    // Lives until the program ends, so the pointer handed to the store stays valid.
    static C_ITEM_HOOKS h;
    return h;
}

void C_ITEM_HOOKS::install() {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    if (!d) return;
    C_DATA_MANAGER_HOOKS* current = d->getHooks();
    // The store's own default does nothing; anything else was installed on purpose.
    if (current == nullptr || typeid(*current) == typeid(C_DATA_MANAGER_HOOKS)) d->setHooks(&instance());
}

void C_ITEM_HOOKS::loadItemData(int hero) {
    // -1 matches no filter, so items of every part are loaded.
    if (C_ITEM_MGR* m = C_ITEM_MGR::getInstance()) m->loadItemData(hero, -1);
}

void C_ITEM_HOOKS::loadStoneData() {
    if (C_STONE_MGR* m = C_STONE_MGR::getInstance()) m->loadStoneData(0);
}

double C_ITEM_HOOKS::getEquipmentStatPoint(int kind) {
    C_ITEM_MGR* m = C_ITEM_MGR::getInstance();
    return m ? m->getEquipmentStatPoint(static_cast<NAMEINFO::E_ITEM_STAT>(kind)) : 0;
}

double C_ITEM_HOOKS::getEquipmentBasicStatPoint(int kind) {
    C_STONE_MGR* m = C_STONE_MGR::getInstance();
    return m ? m->getEquipmentBasicStatPoint(kind) : 0;
}

double C_ITEM_HOOKS::getEquipmentOptionStatPoint(int kind) {
    C_STONE_MGR* m = C_STONE_MGR::getInstance();
    return m ? m->getEquipmentOptionStatPoint(kind) : 0;
}
