#pragma once
// One week-boss row of the boss list (week bosses 0..4): picture, name, rewards, entries left of
// three, enter (the week confirmation, popup 111) and the boss's own difficulty (1..10) between
// two arrows. No level lock.
#include "screens/boss/C_ENTRY_CELL.h"

class C_Boss_Week_Slot : public C_ENTRY_CELL {
public:
    static C_Boss_Week_Slot* create();
    void setSlot(int boss);

    void pressEnter();
    // Up wraps from 10 to 1; down stops at 1.
    void pressDifficultyUp();
    void pressDifficultyDown();

    eng::Label* getDifficultyLabel() const { return m_pDifficulty; }
    C_Button* getDifficultyFrame() const { return m_pFrame; }
    C_Button* getUpButton() const { return m_pUp; }
    C_Button* getDownButton() const { return m_pDown; }

private:
    C_Button* m_pFrame = nullptr;
    eng::Label* m_pResetCount = nullptr;
    eng::Label* m_pDifficulty = nullptr;
    C_Button* m_pDown = nullptr;
    C_Button* m_pUp = nullptr;
};
