#pragma once
// The backup code box of the options: it shows the account's backup code, copies it to the
// clipboard as soon as there is one, and its button uploads the save and asks for a new code.
// The field shows the code and cannot be changed.
#include <string>

#include "ui/C_EDIT_LOG_DELEGATE.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Sprite; }
class C_Button;

class PopupSave : public C_PLAIN_POP, public C_EDIT_LOG_DELEGATE {
public:
    static PopupSave* create();
    bool onInit() override;
    // The code watch, every 0.1 s until a code was copied.
    void update1(float dt);
    // Screen-capture completion (no capture is started by this box).
    void afterCaptured(bool succeeded, const std::string& path);
    // The main button: upload the save, then ask for a new code.
    void requestCode();

    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxReturn(eng::ui::EditBox* box) override;

    eng::Sprite* getBox() const { return m_pBox; }
    C_Button* getButton() const { return m_pButton; }
    eng::ui::EditBox* getEditBox() const { return m_pEditBox; }
    bool isWatching() const { return m_bWatching; }

private:
    void showCode();
    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pButton = nullptr;
    eng::ui::EditBox* m_pEditBox = nullptr;
    bool m_bWatching = false;
};
