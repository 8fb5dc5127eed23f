#pragma once
// Restoring a save by its backup code, from the title screen. A code of exactly 10 bytes is sent
// and the box closes; the server client then imports the backup and restarts at the title, or
// reports why it cannot. A blocked account sees its block in the box.
#include <string>

#include "ui/C_EDIT_LOG_DELEGATE.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupBackup : public C_PLAIN_POP, public C_EDIT_LOG_DELEGATE {
public:
    static PopupBackup* create();
    bool onInit() override;
    // The restore button: sends a 10-byte code and closes, else explains the code's length.
    void restore();

    // A text of more than 9 bytes becomes the code to send.
    void editBoxReturn(eng::ui::EditBox* box) override;

    eng::Sprite* getBox() const { return m_pBox; }
    C_Button* getButton() const { return m_pButton; }
    eng::ui::EditBox* getEditBox() const { return m_pEditBox; }
    eng::Label* getBlockLine() const { return m_pBlockLine; }
    const std::string& getCodeToSend() const { return m_strCode; }

private:
    void refuse();
    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pButton = nullptr;
    eng::ui::EditBox* m_pEditBox = nullptr;
    eng::Label* m_pBlockLine = nullptr;
    std::string m_strCode;
};
