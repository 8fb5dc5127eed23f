/*
 * Supplies the fourth map's settings and names the popup after the shared setup.
 */
#include "screens/maps/PopupMap03.h"

// Third value plus areas, 17 + 4, gives the next map's 21.
const PopupAreaMap::Settings PopupMap03::kSettings = {
    3, 4, 17, "bg/map_03/12_background_%02d.png", 5.0f, "Shaders/example_Blur.fsh",
    false, true, false, true, false, false, false, 40, 1, false, 15, 120, 40};

PopupMap03* PopupMap03::create() { return eng::createWithInit<PopupMap03>(); }

bool PopupMap03::onInit() {
    PopupAreaMap::onInit();
    setName("PopupMap03");
    return true;
}
