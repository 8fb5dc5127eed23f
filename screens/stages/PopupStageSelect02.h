#pragma once
// The area screen of the second map: areas 7 to 12, behind stage 20 of the sixth area.
#include "screens/stages/PopupStageSelect.h"

class PopupStageSelect02 : public PopupStageSelect {
public:
    static const Settings kSettings;
    static PopupStageSelect02* create();
    PopupStageSelect02() : PopupStageSelect(kSettings) {}
    bool onInit() override;
};
