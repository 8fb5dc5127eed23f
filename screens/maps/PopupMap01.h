#pragma once
// The area map of the second story map: six areas, stars as cleared, the page row and the shop's "+".
#include "screens/maps/PopupAreaMap.h"

class PopupMap01 : public PopupAreaMap {
public:
    static const Settings kSettings;
    static PopupMap01* create();
    PopupMap01() : PopupAreaMap(kSettings) {}
    bool onInit() override;
};
