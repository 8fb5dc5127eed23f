#pragma once
// Coupon entry: the player types a code and sends it; the server's verdict comes back as a toast
// and the box stays open. What a coupon gives arrives in the mailbox, never through this box.
#include <string>

#include "ui/C_EDIT_LOG_DELEGATE.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Sprite; }
class C_Button;

class PopupCoupon : public C_PLAIN_POP, public C_EDIT_LOG_DELEGATE {
public:
    static PopupCoupon* create();
    bool onInit() override;

    // A text of more than 5 bytes becomes the code; a shorter one clears it.
    void editBoxReturn(eng::ui::EditBox* box) override;

    // The enter button: sends the code when there is one.
    void enter();
    // Kept from the referral box this one was made from; nothing calls them.
    void update1(float dt);
    void afterCaptured(bool succeeded, const std::string& path);
    void setInsertFriendCode() { enter(); }
    void setRewardFriendCode();
    void setMyFriendCodeCopy() {}
    void setBlank() {}
    void setKeyboard() {}

    const std::string& getCode() const { return m_strCode; }
    eng::ui::EditBox* getEditBox() const { return m_pEditBox; }
    C_Button* getEnterButton() const { return m_pEnter; }

private:
    eng::Sprite* m_pFrame = nullptr;
    C_Button* m_pEnter = nullptr;
    eng::ui::EditBox* m_pEditBox = nullptr;
    std::string m_strCode;
    std::string m_strName;
};
