#include "screens/system/PopupBlockDevice.h"

PopupBlockDevice* PopupBlockDevice::create() { return eng::createWithInit<PopupBlockDevice>(); }

bool PopupBlockDevice::onInit() {
    setName("PopupBlockDevice");
    build({"popup_small_b.png", {166, 161, 139}, 15, "button_long_on.png", 26, 32, false});
    return true;
}
