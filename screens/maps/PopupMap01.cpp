/*
 * Supplies the second map's settings and names the popup after the shared setup.
 */
#include "screens/maps/PopupMap01.h"

// Third value plus areas, 7 + 6, gives the next map's 13.
const PopupAreaMap::Settings PopupMap01::kSettings = {
    1, 6, 7, "bg/map_01/12_background_%02d.png", 5.0f, "Shaders/example_Blur.fsh",
    false, true, true, true, true, true, true, 60, 0, false, 17, 180, 40};

PopupMap01* PopupMap01::create() { return eng::createWithInit<PopupMap01>(); }

bool PopupMap01::onInit() {
    PopupAreaMap::onInit();
    setName("PopupMap01");
    return true;
}
