#pragma once
// Confirms entering the selected worldboss (OK reports 51, cancel 11); read once as it opens.
#include "screens/boss/C_ENTRY_CONFIRM.h"

class PopupWorldBossEnter : public C_ENTRY_CONFIRM {
public:
    static constexpr int kOkTag = 51;
    static PopupWorldBossEnter* create();
    bool onInit() override;
};
