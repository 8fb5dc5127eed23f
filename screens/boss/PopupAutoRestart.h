#pragma once
// The endless stage's automatic restart setting (popup 52): how many stages (0..300) the stage
// goes back when the hero falls, on a slider with minus and plus, stored under
// "item_auto_restart_stage" only when applied. Close and cancel leave the stored value.
#include <string>

#include "engine/ui/Slider.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupAutoRestart : public C_PLAIN_POP {
public:
    static constexpr int kMax = 300;
    static constexpr int kSliderTag = 10;

    static PopupAutoRestart* create();
    bool onInit() override;
    // The slider's change: the value truncated toward zero.
    void ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType event);
    void pressPlus();
    void pressMinus();
    // Stores the number and says so.
    void pressApply();
    // Stores the number before reporting the sender's tag (no button uses it).
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) override;
    // A child's answer: 1 reports 14 on, anything else closes the child.
    void popCallback_Ok(eng::Ref* child) override;

    int getRestartStage() const { return m_nRestartStage; }
    eng::ui::Slider* getSlider() const { return m_pSlider; }
    eng::Label* getValueLabel() const { return m_pValue; }

private:
    void show(int value);
    int m_nRestartStage = 0;
    eng::Sprite* m_pBg = nullptr;
    C_Button* m_pOk = nullptr;
    C_Button* m_pCancel = nullptr;
    eng::Label* m_pValue = nullptr;
    eng::ui::Slider* m_pSlider = nullptr;
    std::string m_strName;
};
