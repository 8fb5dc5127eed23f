/*
 * Runs the shared managers' start-up in one fixed order, with the reload of the progress data
 * last.
 */
#include "scenes/boot/BootManagers.h"

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "state/C_DATA_MANAGER.h"

void restartBootManagers() {
    C_STATIC_CLASS::init();
    C_JSON_MGR::init()->readJson(false);
    C_SOUND_MGR::getInstance()->init();
    C_DATA_MANAGER::init()->initDataAll();
}
