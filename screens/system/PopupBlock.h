#pragma once
// The block notice: the server has blocked the account (for a time, for good) or refused its
// identity or its backup. A timed block counts down while the notice is open. The only way out
// is the button, which ends the app; for identity and backup errors it first opens a mail to
// support with the player's number.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupBlock : public C_PLAIN_POP {
public:
    static PopupBlock* create();
    bool onInit() override;
    // The countdown, every second while the block is a timed one.
    void update1(float dt);
    // Setting with the support address the error mails go to.
    static constexpr const char* kSupportMailSetting = "support_mail_address";

    eng::Sprite* getBox() const { return m_pBox; }
    C_Button* getButton() const { return m_pButton; }
    eng::Label* getTitle() const { return m_pTitle; }
    eng::Label* getMessage() const { return m_pMessage; }
    eng::Label* getSecond() const { return m_pSecond; }

protected:
    struct Look {
        const char* box;
        eng::Color3B titleColour;
        float titleFromTop;
        const char* button;
        float buttonY;
        float secondY;
        bool identityErrors;  // types 4 and 5 get their own texts and the support mail
    };
    void build(const Look& look);
    void pressed();

    Look m_look{};
    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pMessage = nullptr;
    eng::Label* m_pSecond = nullptr;
};
