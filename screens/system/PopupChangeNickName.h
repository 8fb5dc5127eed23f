#pragma once
// Setting or changing the nickname. The typed name goes to the game server; the box keeps
// polling until the server accepts a name (refusals arrive as toasts and leave it open), then
// closes. The first name is free; the server client charges 500 diamonds for every later change
// when the server accepts it, so closing the box early cannot skip the fee.
#include <string>

#include "ui/C_EDIT_LOG_DELEGATE.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupChangeNickName : public C_PLAIN_POP, public C_EDIT_LOG_DELEGATE {
public:
    static PopupChangeNickName* create();
    bool onInit() override;
    // Builds the box, its field and its buttons.
    void setUserName();
    // Opens the keyboard on the field (0.3 s after opening).
    void insertName(float dt);
    // The poll for the server's verdict, every 0.1 s after OK.
    void checkServer(float dt);
    void update1(float) {}
    void onKeyReleased(eng::KeyCode, eng::Event*) override {}

    // The keyboard's done key: a text of more than 4 bytes becomes the name to send.
    void editBoxReturn(eng::ui::EditBox* box) override;

    // The OK button's action.
    void confirm();

    eng::Sprite* getBox() const { return m_pBox; }
    eng::ui::EditBox* getEditBox() const { return m_pEditBox; }
    C_Button* getOkButton() const { return m_pOkButton; }
    C_Button* getCloseButton() const { return m_pCloseButton; }
    eng::Label* getPrompt() const { return m_pPrompt; }
    eng::Label* getTitleLabel() const { return m_pTitle; }
    const std::string& getNameToSend() const { return m_strName; }
    bool isPolling() const { return m_bPolling; }

private:
    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pOkButton = nullptr;
    C_Button* m_pCloseButton = nullptr;
    eng::ui::EditBox* m_pEditBox = nullptr;
    eng::Label* m_pPrompt = nullptr;
    eng::Label* m_pTitle = nullptr;
    std::string m_strName;
    bool m_bWasNamed = false;
    bool m_bPolling = false;
};
