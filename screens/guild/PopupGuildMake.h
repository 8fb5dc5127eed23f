#pragma once
// Names a new guild. The make button sends the field's text as it stands (more than 4 bytes,
// else a toast and nothing sent); the box then polls the store's made-a-guild flag and closes
// once the server accepted a name (refusals arrive as toasts and leave it open).
#include <string>

#include "ui/C_EDIT_LOG_DELEGATE.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Sprite; }
class C_Button;

class PopupGuildMake : public C_PLAIN_POP, public C_EDIT_LOG_DELEGATE {
public:
    static PopupGuildMake* create();
    bool onInit() override;
    void setUserName();
    void insertName(float dt);
    void checkServer(float dt);
    void onKeyReleased(eng::KeyCode, eng::Event*) override {}
    // The keyboard's done key: a text of more than 4 bytes becomes the guild name.
    void editBoxReturn(eng::ui::EditBox* box) override;
    // The make button's action.
    void make();

    eng::Sprite* getFrame() const { return m_pFrame; }
    eng::ui::EditBox* getEditBox() const { return m_pEditBox; }
    C_Button* getMakeButton() const { return m_pMakeButton; }
    const std::string& getGuildName() const { return m_strGuildName; }
    bool isPolling() const { return m_bPolling; }

private:
    eng::Sprite* m_pFrame = nullptr;
    eng::ui::EditBox* m_pEditBox = nullptr;
    C_Button* m_pMakeButton = nullptr;
    std::string m_strGuildName;
    bool m_bPolling = false;
};
