/*
 * Builds the inherited reset box under its own node name, PopupRaid01.
 */
#include "screens/boss/PopupRaid01.h"

#include "engine/core/Log.h"

PopupRaid01* PopupRaid01::create() { return eng::createWithInit<PopupRaid01>(); }

bool PopupRaid01::onInit() {
    setName("PopupRaid01");
    buildResetBox();
    return true;
}
