#pragma once
// Confirms resetting the endless stage for soul stones (OK reports 200); cancel and close delete
// the box without a report.
#include "screens/boss/C_ENTRY_CONFIRM.h"

class PopupReset : public C_ENTRY_CONFIRM {
public:
    static constexpr int kOkTag = 200;
    static PopupReset* create();
    bool onInit() override;

protected:
    void buildResetBox();
};
