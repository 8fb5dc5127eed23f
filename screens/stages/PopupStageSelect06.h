#pragma once
// The area screen of the sixth map: area 22 alone.
#include "screens/stages/PopupStageSelect.h"

class PopupStageSelect06 : public PopupStageSelect {
public:
    static const Settings kSettings;
    static PopupStageSelect06* create();
    PopupStageSelect06() : PopupStageSelect(kSettings) {}
    bool onInit() override;
};
