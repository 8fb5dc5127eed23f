/*
 * Fills a Look with its own pictures and positions and hands it to the inherited build with
 * identity errors switched off.
 */
#include "screens/system/PopupBlockDevice.h"

PopupBlockDevice* PopupBlockDevice::create() { return eng::createWithInit<PopupBlockDevice>(); }

bool PopupBlockDevice::onInit() {
    setName("PopupBlockDevice");
    Look look;
    look.box = "popup_small_b.png";
    look.titleSlot = 4;
    look.titleFromTop = 15;
    look.button = "button_long_on.png";
    look.buttonY = 26;
    build(look, false);
    return true;
}
