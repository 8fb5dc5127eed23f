#pragma once
// Confirms entering the selected raid (OK reports 31, cancel 11); read once as it opens.
#include "screens/boss/C_ENTRY_CONFIRM.h"

class PopupRaidEnter : public C_ENTRY_CONFIRM {
public:
    static constexpr int kOkTag = 31;
    static PopupRaidEnter* create();
    bool onInit() override;
};
