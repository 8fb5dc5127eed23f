#pragma once
// The report of a finished repeated enhancement: attempts, enhance rolls spent, successes,
// failures and the enhance level reached, as the store counted them. Its OK and exit buttons
// close it; it changes nothing.
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; }
class C_Button;

class PopupAutoUpgradeResult : public Custom_Pop {
public:
    static PopupAutoUpgradeResult* create();
    bool onInit() override;
    // Not attached to any control; kept for the popup convention.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A child's result: tag 1 reports 15 for this popup, any other closes the child.
    void popCallback_Sell(eng::Ref* child);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    eng::Label* getBodyLabel() const { return m_pBody; }
    C_Button* getOkButton() const { return m_pOk; }
    C_Button* getExitButton() const { return m_pExit; }

private:
    void close();
    eng::Label* m_pBody = nullptr;
    C_Button* m_pOk = nullptr;
    C_Button* m_pExit = nullptr;
};
