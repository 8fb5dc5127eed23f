#pragma once
// The endless stage's automatic reset floor (popup 53): the stage from 30 up to the best stage
// reached above which the climb resets by itself, stored under "infinity_auto_reset_value" only
// on OK. Opened while the best stage is still below 30, its range is 30..30.
#include "screens/boss/C_STAGE_SLIDER_POP.h"

class PopupAutoReset : public C_STAGE_SLIDER_POP {
public:
    static constexpr int kFloor = 30;

    static PopupAutoReset* create();
    int getResetStage() const { return getValue(); }

protected:
    Setting setting() const override;
    void store(int value) const override;
};
