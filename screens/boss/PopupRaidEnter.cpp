/*
 * Fills the shared fight box with the selected raid's number and that raid's count from the data
 * manager, reporting kOkTag on OK.
 */
#include "screens/boss/PopupRaidEnter.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

PopupRaidEnter* PopupRaidEnter::create() { return eng::createWithInit<PopupRaidEnter>(); }

bool PopupRaidEnter::onInit() {
    setName("PopupRaidEnter");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    buildFightBox("pop_raid", "TEXT_POP_RAID_%d", "RAID %02d", dm->getRaidNum(), dm->getRaidCount(dm->getRaidNum()), 2, kOkTag);
    return true;
}
