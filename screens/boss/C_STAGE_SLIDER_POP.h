#pragma once
// The endless stage's number settings (the automatic restart's step, the automatic reset's
// floor): a title, the number in its text, a slider between a low and a high end with minus and
// plus, OK that stores the number and says so (the box stays), and cancel and close that store
// nothing. Each setting gives its texts, its ends and where its number is kept.
#include <string>

#include "engine/ui/Slider.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class C_STAGE_SLIDER_POP : public C_PLAIN_POP {
public:
    static constexpr int kSliderTag = 10;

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

    int getValue() const { return m_nValue; }
    eng::ui::Slider* getSlider() const { return m_pSlider; }
    eng::Label* getValueLabel() const { return m_pValue; }

protected:
    // What differs from one setting to the other.
    struct Setting {
        const char* name;       // the popup's node name
        const char* titleKey;   // the title's text key
        const char* valueKey;   // a format of the number
        int low, high;          // the slider's ends (high never below low)
        int stored;             // the number as kept, within the ends
    };
    virtual Setting setting() const = 0;
    virtual void store(int value) const = 0;

private:
    void show(int value);
    Setting m_setting{};
    int m_nValue = 0;
    eng::Sprite* m_pBg = nullptr;
    C_Button* m_pOk = nullptr;
    C_Button* m_pCancel = nullptr;
    eng::Label* m_pValue = nullptr;
    eng::ui::Slider* m_pSlider = nullptr;
};
