#pragma once
// Friend referral: the player's own code with a copy button, a field for a friend's code with a
// send button, and the referral counts with a button that collects the VIP potions earned. The
// server holds codes, counts and rewards; the box shows them and sends the requests.
#include <string>

#include "ui/C_EDIT_LOG_DELEGATE.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupRecommend : public C_PLAIN_POP, public C_EDIT_LOG_DELEGATE {
public:
    static PopupRecommend* create();
    bool onInit() override;
    // Puts the own code into its field once the count reply brought it (every 0.1 s).
    void update1(float dt);
    // Rewrites the counts line every frame.
    void draw(eng::DrawContext& ctx) override;
    void afterCaptured(bool succeeded, const std::string& path);
    // Sends the friend's code when there is one (the send button).
    void setInsertFriendCode();
    // Collects the referral reward (the collect button).
    void setRewardFriendCode();
    // Copies the own code to the clipboard (the copy button).
    void copyOwnCode();
    void setFriendUI() {}
    void setMyFriendCodeCopy() {}
    void setBlank() {}
    void setKeyboard() {}

    // A text of more than 5 bytes becomes the friend's code; a shorter one clears it.
    void editBoxReturn(eng::ui::EditBox* box) override;

    // "my_recommend_code" of the client's shared reply ("no_code" while there is none).
    static std::string ownCode();

    const std::string& getFriendCode() const { return m_strFriendCode; }
    eng::ui::EditBox* getFriendField() const { return m_pFriendField; }
    eng::ui::EditBox* getOwnField() const { return m_pOwnField; }
    eng::Label* getCountsLabel() const { return m_pCounts; }
    C_Button* getSendButton() const { return m_pSend; }
    C_Button* getCollectButton() const { return m_pCollect; }
    C_Button* getCopyButton() const { return m_pCopy; }

private:
    void refreshCounts();
    std::string m_strFriendCode;
    eng::Sprite* m_pFrame = nullptr;
    eng::ui::EditBox* m_pFriendField = nullptr;
    eng::ui::EditBox* m_pOwnField = nullptr;
    eng::Label* m_pCounts = nullptr;
    C_Button* m_pSend = nullptr;
    C_Button* m_pCollect = nullptr;
    C_Button* m_pCopy = nullptr;
};
