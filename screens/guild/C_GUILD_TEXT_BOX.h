#pragma once
// The shape of the guild's one-field boxes (the name box, the notice edit and the search-and-apply
// box): a small board with a title, a close button, a typed field with its hint lines and an
// action button. The keyboard opens 0.3 s after the box; the return key accepts a text of more
// than 4 bytes (else the short-text toast). The action takes the field's text as it stands through
// the same check and sends it; then checkServer runs every 0.1 s, and by default its first run
// closes the box whatever the server answers (its answer arrives as a toast). Each box gives its
// look and its request.
#include <string>
#include <vector>

#include "engine/ui/EditBox.h"
#include "ui/C_EDIT_LOG_DELEGATE.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Sprite; }
class C_Button;

class C_GUILD_TEXT_BOX : public C_PLAIN_POP, public C_EDIT_LOG_DELEGATE {
public:
    struct Hint {
        const char* key;
        int slot;
        float dy;  // from the board's middle
    };
    struct Look {
        const char* title;
        eng::Size field;
        eng::Color3B colour;
        bool multiLine;
        int maxLength;
        std::string placeholder;
        int alignment;  // 0 left, 1 centre
        std::vector<Hint> hints;
        const char* action;
        int actionSlot = 2;
        const char* frameName = "guild_text_frame";
        const char* actionName = "action_button";
    };

    bool onInit() override;
    void setUserName();
    void insertName(float dt);
    // One look after sending: closes the box (and stops looking).
    virtual void checkServer(float dt);
    void onKeyReleased(eng::KeyCode, eng::Event*) override {}
    void editBoxReturn(eng::ui::EditBox* box) override;
    // The action button: the field's current text, checked, then sent.
    void act();

    eng::Sprite* getFrame() const { return m_pFrame; }
    eng::ui::EditBox* getEditBox() const { return m_pEditBox; }
    C_Button* getActionButton() const { return m_pAction; }
    const std::string& getAcceptedText() const { return m_strAccepted; }
    bool isPolling() const { return m_bPolling; }

protected:
    virtual Look look() const = 0;
    // The request that carries the accepted text.
    virtual void send(const std::string& accepted) = 0;
    virtual const char* boxName() const = 0;
    void stopPolling();

private:
    eng::Sprite* m_pFrame = nullptr;
    eng::ui::EditBox* m_pEditBox = nullptr;
    C_Button* m_pAction = nullptr;
    std::string m_strAccepted;
    bool m_bPolling = false;
};
