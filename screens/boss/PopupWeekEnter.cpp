/*
 * Fills the shared fight box with the selected week's number and that week's count from the data
 * manager, reporting kOkTag on OK.
 */
#include "screens/boss/PopupWeekEnter.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

PopupWeekEnter* PopupWeekEnter::create() { return eng::createWithInit<PopupWeekEnter>(); }

bool PopupWeekEnter::onInit() {
    setName("PopupWeekEnter");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    buildFightBox("pop_week", "TEXT_POP_WEEK_%d", "Week %02d", dm->getBossWeekNum(), dm->getBossWeekCount(dm->getBossWeekNum()), 3, kOkTag);
    return true;
}
