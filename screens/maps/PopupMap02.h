#pragma once
// The area map of the third story map: four areas of three-star buttons.
#include "screens/maps/PopupAreaMap.h"

class PopupMap02 : public PopupAreaMap {
public:
    static const Settings kSettings;
    static PopupMap02* create();
    PopupMap02() : PopupAreaMap(kSettings) {}
    bool onInit() override;
};
