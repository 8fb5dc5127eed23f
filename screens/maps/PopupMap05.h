#pragma once
// The area map of the sixth story map: one area of three-star buttons, no arrows.
#include "screens/maps/PopupAreaMap.h"

class PopupMap05 : public PopupAreaMap {
public:
    static const Settings kSettings;
    static PopupMap05* create();
    PopupMap05() : PopupAreaMap(kSettings) {}
    bool onInit() override;
};
