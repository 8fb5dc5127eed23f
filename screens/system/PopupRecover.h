#pragma once
// Recovery through the platform's cloud save, where the backup code is kept as "RecoverKey":
// the restore button loads the cloud saves when the player is signed in; the quit button ends
// the app.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupRecover : public C_PLAIN_POP {
public:
    static PopupRecover* create();
    bool onInit() override;
    void restore();

    eng::Sprite* getBox() const { return m_pBox; }
    C_Button* getRestoreButton() const { return m_pRestore; }
    C_Button* getQuitButton() const { return m_pQuit; }
    eng::Label* getSecondLine() const { return m_pSecond; }

private:
    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pRestore = nullptr;
    C_Button* m_pQuit = nullptr;
    eng::Label* m_pSecond = nullptr;
};
