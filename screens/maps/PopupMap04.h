#pragma once
// The area map of the fifth story map: one area of three-star buttons, no arrows.
#include "screens/maps/PopupAreaMap.h"

class PopupMap04 : public PopupAreaMap {
public:
    static const Settings kSettings;
    static PopupMap04* create();
    PopupMap04() : PopupAreaMap(kSettings) {}
    bool onInit() override;
};
