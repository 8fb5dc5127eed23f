/*
 * Supplies the first map's settings and names the popup after the shared setup.
 */
#include "screens/maps/PopupMap00.h"

// Third value plus areas, 1 + 6, gives the next map's 7.
const PopupAreaMap::Settings PopupMap00::kSettings = {
    0, 6, 1, "bg/map_00/12_background_%02d.png", 5.0f, "Shaders/shadertoy_DistortionRipple.fsh",
    false, true, true, true, true, true, true, 60, 0, true, 17, 180, 40};

PopupMap00* PopupMap00::create() { return eng::createWithInit<PopupMap00>(); }

bool PopupMap00::onInit() {
    PopupAreaMap::onInit();
    setName("PopupMap00");
    return true;
}
