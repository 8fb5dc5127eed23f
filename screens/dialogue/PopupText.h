#pragma once
// A dialogue test box: a fixed Korean test text typed letter by letter and a princess whose look
// steps through her twelve looks at each skip.
#include "screens/dialogue/C_DIALOGUE_BOX.h"

class PopupText : public C_DIALOGUE_BOX {
public:
    static constexpr int kLooks = 12;
    static const char* const kTestText;

    static PopupText* create();
    bool onInit() override;
    // Writes back the auto-restart stage read at opening, then reports the sender's tag.
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) override;
    // A child box's answer: tag 1 reports 14, anything else closes the child.
    void popCallback_Sell(eng::Ref* sender);
    void viewAllText() override;
    void skip() override { viewAllText(); }
    int getLook() const { return m_nLook; }

private:
    int m_nLook = 1;
    int m_nRestartStage = 0;
};
