#pragma once
// The area screen of the fourth map: areas 17 to 20, all open.
#include "screens/stages/PopupStageSelect.h"

class PopupStageSelect04 : public PopupStageSelect {
public:
    static const Settings kSettings;
    static PopupStageSelect04* create();
    PopupStageSelect04() : PopupStageSelect(kSettings) {}
    bool onInit() override;
};
