#pragma once
// The endless stage's automatic restart setting (popup 52): how many stages (0..300) the stage
// goes back when the hero falls, stored under "item_auto_restart_stage" only when applied.
#include "screens/boss/C_STAGE_SLIDER_POP.h"

class PopupAutoRestart : public C_STAGE_SLIDER_POP {
public:
    static constexpr int kMax = 300;

    static PopupAutoRestart* create();
    int getRestartStage() const { return getValue(); }

protected:
    Setting setting() const override;
    void store(int value) const override;
};
