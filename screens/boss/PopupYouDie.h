#pragma once
// The revive offer of a joystick battle whose hero has fallen: a ten-second countdown over a
// draining bar, a revive button priced at 100 diamonds and a leave button. It decides nothing
// itself: it reports 101 (leave; also half a second after the count reaches 0) or 102 (revive)
// to its opener, which pays, revives or ends the battle and deletes the popup.
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

class C_Button;
namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng

class PopupYouDie : public Custom_Pop {
public:
    static constexpr int kSeconds = 10;
    static constexpr int kLeaveTag = 101;
    static constexpr int kReviveTag = 102;
    static constexpr int kForwardTag = 14;

    static PopupYouDie* create();
    bool onInit() override;
    // Every touch on the screen goes to the popup while it is open.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // A touch released on a button reports that button's tag; other phases are ignored.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    // The one-second countdown tick and the per-frame bar.
    void updateTime(float dt);
    void updateTimer(float dt);
    // The countdown ran out: as if the leave button had been released.
    void timerClosePopup();
    // A child popup's result: 14 is passed on, anything else dropped.
    void popCallback_Ok(eng::Ref* child);

    int getCountdown() const { return countdown; }
    float getBarPercent() const { return barPercent; }
    eng::Label* getCountLabel() const { return countLabel; }
    C_Button* getReviveButton() const { return reviveButton; }
    C_Button* getExitButton() const { return exitButton; }
    eng::ProgressTimer* getTimeBar() const { return timeBar; }

private:
    int countdown = kSeconds;
    float barPercent = 100.0f;
    eng::Sprite* deathArt = nullptr;
    eng::Label* countLabel = nullptr;
    C_Button* reviveButton = nullptr;
    eng::Label* reviveLabel = nullptr;
    C_Button* exitButton = nullptr;
    eng::ProgressTimer* timeBar = nullptr;
    float winWidth = 0;
    float winHeight = 0;
};
