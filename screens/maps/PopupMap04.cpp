/*
 * Supplies the fifth map's settings and names the popup after the shared setup.
 */
#include "screens/maps/PopupMap04.h"

// Third value plus areas, 21 + 1, gives the next map's 22.
const PopupAreaMap::Settings PopupMap04::kSettings = {
    4, 1, 21, "bg/map_04/12_background_%02d.png", 5.0f, "Shaders/example_Blur.fsh",
    false, true, false, false, false, false, false, 10, 1, false, 15, 30, 40};

PopupMap04* PopupMap04::create() { return eng::createWithInit<PopupMap04>(); }

bool PopupMap04::onInit() {
    PopupAreaMap::onInit();
    setName("PopupMap04");
    return true;
}
