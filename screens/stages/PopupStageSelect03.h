#pragma once
// The area screen of the third map: areas 13 to 16, all open.
#include "screens/stages/PopupStageSelect.h"

class PopupStageSelect03 : public PopupStageSelect {
public:
    static const Settings kSettings;
    static PopupStageSelect03* create();
    PopupStageSelect03() : PopupStageSelect(kSettings) {}
    bool onInit() override;
};
