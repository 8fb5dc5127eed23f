/*
 * Gives the slider popup its range of 0 to 300, its texts and the stored step, and writes the
 * chosen step back when the base class stores it.
 */
#include "screens/boss/PopupAutoRestart.h"

#include "state/C_DATA_MANAGER.h"

PopupAutoRestart* PopupAutoRestart::create() { return eng::createWithInit<PopupAutoRestart>(); }

C_STAGE_SLIDER_POP::Setting PopupAutoRestart::setting() const {
    const int stored = C_DATA_MANAGER::init()->getItemAutoRestartStage();
    return {"PopupAutoRestart", "TEXT_INFINITY_STAGE_53", "TEXT_INFINITY_STAGE_52", 0, kMax, stored};
}

void PopupAutoRestart::store(int value) const { C_DATA_MANAGER::init()->setItemAutoRestartStage(value); }
