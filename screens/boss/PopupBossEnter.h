#pragma once
// Confirms entering the selected boss stage (OK reports 10, cancel 11), with the boss
// auto-restart and auto-next checkboxes, which switch and save their setting at once.
#include "screens/boss/C_ENTRY_CONFIRM.h"

class PopupBossEnter : public C_ENTRY_CONFIRM {
public:
    static constexpr int kOkTag = 10;
    static PopupBossEnter* create();
    bool onInit() override;
    void pressAutoRestart();
    void pressAutoNext();
    C_Button* getAutoRestartCheck() const { return m_pAutoRestart; }
    C_Button* getAutoNextCheck() const { return m_pAutoNext; }

private:
    C_Button* m_pAutoRestart = nullptr;
    eng::Label* m_pAutoRestartLabel = nullptr;
    C_Button* m_pAutoNext = nullptr;
    eng::Label* m_pAutoNextLabel = nullptr;
};
