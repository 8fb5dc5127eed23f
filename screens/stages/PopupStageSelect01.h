#pragma once
// The area screen of the first map: areas 1 to 6, each opened by stage 10 of the one before; the live road's map.
#include "screens/stages/PopupStageSelect.h"

class PopupStageSelect01 : public PopupStageSelect {
public:
    static const Settings kSettings;
    static PopupStageSelect01* create();
    PopupStageSelect01() : PopupStageSelect(kSettings) {}
    bool onInit() override;
};
