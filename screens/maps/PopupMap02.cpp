/*
 * Supplies the third map's settings and names the popup after the shared setup.
 */
#include "screens/maps/PopupMap02.h"

// Third value plus areas, 13 + 4, gives the next map's 17.
const PopupAreaMap::Settings PopupMap02::kSettings = {
    2, 4, 13, "bg/map_02/12_background_%02d.png", 5.0f, "Shaders/example_Blur.fsh",
    false, true, false, true, false, false, false, 40, 1, false, 15, 120, 40};

PopupMap02* PopupMap02::create() { return eng::createWithInit<PopupMap02>(); }

bool PopupMap02::onInit() {
    PopupAreaMap::onInit();
    setName("PopupMap02");
    return true;
}
