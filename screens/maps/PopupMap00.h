#pragma once
// The area map of the first story map: six areas, stars as cleared, the page row and the shop's "+".
#include "screens/maps/PopupAreaMap.h"

class PopupMap00 : public PopupAreaMap {
public:
    static const Settings kSettings;
    static PopupMap00* create();
    PopupMap00() : PopupAreaMap(kSettings) {}
    bool onInit() override;
};
