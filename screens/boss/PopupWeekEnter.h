#pragma once
// Confirms entering the selected week (OK reports 41, cancel 11); read once as it opens.
#include "screens/boss/C_ENTRY_CONFIRM.h"

class PopupWeekEnter : public C_ENTRY_CONFIRM {
public:
    static constexpr int kOkTag = 41;
    static PopupWeekEnter* create();
    bool onInit() override;
};
