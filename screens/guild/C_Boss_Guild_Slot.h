#pragma once
// One row of the guild screen's boss page: one of the three guild bosses with its picture and
// name, the entries left today, the stored difficulty with buttons that change it, the rewards
// it gives, a training button that starts a practice battle at once and an entry button that
// opens the entry confirmation (popup 118) for the owner's result handler.
#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; }
class C_Button;

class C_Boss_Guild_Slot : public C_Shop_Slot_Frame {
public:
    static constexpr int kEntryTag = 10;

    static C_Boss_Guild_Slot* create();
    bool init() override { return true; }
    // Builds the row of guild boss `boss` (0..2). The owner layer (setLayer) is the guild screen,
    // whose popCallback_Ok answers the entry box.
    void setSlot(int boss);
    // "( %d / 2 )" with the boss's entries left; the guild screen's timer calls it.
    void setEnterCountText();

    // The buttons' touches, as a player's tap ends on them.
    void pressTraining();
    void pressEntry();
    void pressNextDifficulty();
    void pressPreviousDifficulty();

    int getBoss() const { return m_nSlotNum; }
    C_Button* getBossPicture() const { return m_pIcon; }
    C_Button* getEntryButton() const { return m_pEntry; }
    C_Button* getTrainingButton() const { return m_pTraining; }
    C_Button* getNextButton() const { return m_pNext; }
    C_Button* getPreviousButton() const { return m_pPrevious; }
    eng::Label* getTitle() const { return m_pTitle; }
    eng::Label* getSubtitle() const { return m_pSubtitle; }
    eng::Label* getEntryCount() const { return m_pEntryCount; }
    eng::Label* getDifficulty() const { return m_pDifficulty; }
    eng::Label* getResetCount() const { return m_pResetCount; }

private:
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pSubtitle = nullptr;
    eng::Label* m_pEntryCount = nullptr;
    C_Button* m_pEntry = nullptr;
    C_Button* m_pPanel = nullptr;
    C_Button* m_pTraining = nullptr;
    eng::Label* m_pResetCount = nullptr;
    eng::Label* m_pDifficulty = nullptr;
    C_Button* m_pPrevious = nullptr;
    C_Button* m_pNext = nullptr;
};
