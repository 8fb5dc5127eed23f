#pragma once
// The area screen of the fifth map: area 21 alone.
#include "screens/stages/PopupStageSelect.h"

class PopupStageSelect05 : public PopupStageSelect {
public:
    static const Settings kSettings;
    static PopupStageSelect05* create();
    PopupStageSelect05() : PopupStageSelect(kSettings) {}
    bool onInit() override;
};
