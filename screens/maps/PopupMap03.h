#pragma once
// The area map of the fourth story map: four areas of three-star buttons.
#include "screens/maps/PopupAreaMap.h"

class PopupMap03 : public PopupAreaMap {
public:
    static const Settings kSettings;
    static PopupMap03* create();
    PopupMap03() : PopupAreaMap(kSettings) {}
    bool onInit() override;
};
