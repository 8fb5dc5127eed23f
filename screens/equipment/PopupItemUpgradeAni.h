#pragma once
// The 1.5-s overlay of an enhancement: a dark layer, the title and the enhancement animation,
// with the back key locked; it closes itself. While an automatic run is going it also shows the
// rolls left and a stop button, which ends the run after the current attempt.
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class SkeletonNode; }
class C_Button;

class PopupItemUpgradeAni : public Custom_Pop {
public:
    static PopupItemUpgradeAni* create();
    bool onInit() override;
    void draw(eng::DrawContext&) override {}
    // Not bound to any control: reports the touched button's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The sound, the animation and the close 1.5 s later.
    void setUpgrade();
    void setClosePop();

    static constexpr float kSeconds = 1.5f;

    C_Button* getStopButton() const { return m_pStop; }
    eng::Label* getRollsLabel() const { return m_pRolls; }
    eng::SkeletonNode* getAnimation() const { return m_pAnimation; }

private:
    C_Button* m_pStop = nullptr;
    eng::Label* m_pRolls = nullptr;
    eng::SkeletonNode* m_pAnimation = nullptr;
};
