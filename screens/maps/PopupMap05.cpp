/*
 * Supplies the sixth map's settings and names the popup after the shared setup.
 */
#include "screens/maps/PopupMap05.h"

// The third value, 22, follows the fifth map's 21 and its one area.
const PopupAreaMap::Settings PopupMap05::kSettings = {
    5, 1, 22, "bg/map_05/12_background_%02d.png", 5.0f, "Shaders/example_Blur.fsh",
    false, true, false, false, false, false, false, 10, 1, false, 15, 30, 40};

PopupMap05* PopupMap05::create() { return eng::createWithInit<PopupMap05>(); }

bool PopupMap05::onInit() {
    PopupAreaMap::onInit();
    setName("PopupMap05");
    return true;
}
