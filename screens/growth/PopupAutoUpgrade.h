#pragma once
// The goal of a repeated ("auto") enhancement of the selected item: a slider from the item's
// next enhance level to the maximum, the enhance rolls one attempt costs (the item's level), and
// a confirm that hands the goal to the store and reports tag 15 to the opener, which runs the
// enhancement and closes this popup. Exit and cancel close it and keep the previous goal.
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; namespace ui { class Slider; } }
class C_Button;

class PopupAutoUpgrade : public Custom_Pop {
public:
    static constexpr int kConfirmTag = 15;
    static constexpr int kSliderTag = 10;

    // Null (and one log line) without a selected item or for one already at the maximum: the
    // slider would have to run from above its own end.
    static PopupAutoUpgrade* create();
    bool onInit() override;

    // The slider moved: the goal is its whole value.
    void ValueChanged(eng::Ref* sender, int controlEvent);
    // Confirm: the goal to the store, the button's tag to the opener; the popup stays open.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A child's result: tag 1 reports 15 for this popup, any other closes the child. Nothing here
    // opens a child.
    void popCallback_Sell(eng::Ref* child);
    // That rule for either auto-enhance popup.
    static void sellResult(Custom_Pop* owner, eng::Ref* child);
    // The panel either auto-enhance popup stands on, at the window's centre: its exit button
    // (`exitDown` below the top right corner) closes `popup`, a band runs under the title.
    static eng::Sprite* buildPanel(Custom_Pop* popup, const char* name, float exitDown, float bandScale, C_Button*& exit);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    int getGoal() const { return m_nGoal; }
    eng::ui::Slider* getSlider() const { return m_pSlider; }
    eng::Label* getGoalLabel() const { return m_pGoalLabel; }
    eng::Label* getCostLabel() const { return m_pCostLabel; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getExitButton() const { return m_pExit; }

private:
    void close();
    void showGoal();

    int m_nGoal = 0;
    eng::Sprite* m_pPanel = nullptr;
    eng::Label* m_pGoalLabel = nullptr;
    eng::Label* m_pCostLabel = nullptr;
    eng::ui::Slider* m_pSlider = nullptr;
    C_Button* m_pConfirm = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pExit = nullptr;
};
