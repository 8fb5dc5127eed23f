/*
 * Fills the shared fight box with the selected world boss's number and a count fetched without
 * that number, reporting kOkTag on OK.
 */
#include "screens/boss/PopupWorldBossEnter.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

PopupWorldBossEnter* PopupWorldBossEnter::create() { return eng::createWithInit<PopupWorldBossEnter>(); }

bool PopupWorldBossEnter::onInit() {
    setName("PopupWorldBossEnter");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    buildFightBox("pop_worldboss", "TEXT_POP_WORLDBOSS_%d", "WORLDBOSS %02d", dm->getWorldBossNum(), dm->getWorldBossCount(), 2, kOkTag);
    return true;
}
