#pragma once
// The block notice: the server has blocked the account (for a time, for good) or refused its
// identity or its backup. A timed block counts down while the notice is open. The only way out
// is the button, which ends the app; for identity and backup errors it first opens a mail to
// support with the player's number.
#include "screens/system/C_NOTICE_POP.h"

class PopupBlock : public C_NOTICE_POP {
public:
    static PopupBlock* create();
    bool onInit() override;
    // The countdown, every second while the block is a timed one.
    void update1(float dt);
    // Setting with the support address the error mails go to.
    static constexpr const char* kSupportMailSetting = "support_mail_address";

protected:
    // `identityErrors`: types 4 and 5 get their own texts and the support mail.
    void build(const Look& look, bool identityErrors);
    void pressed();

    bool m_bIdentityErrors = true;
};
