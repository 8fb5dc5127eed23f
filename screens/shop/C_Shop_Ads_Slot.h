#pragma once
// A small reward for watching a rewarded video (offers 1..7), with a wait between two watches.
// Players who removed ads get the reward at once. The wait and the daily count start when the
// ad is shown; the reward itself comes later through the store's ad listener.
#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; }

class C_Shop_Ads_Slot : public C_Shop_Slot_Frame {
public:
    static C_Shop_Ads_Slot* create();
    void setSlot(int offer);
    void updateTime(float dt);
    // The remaining wait while the server answers (and returns it); the whole wait and 0 otherwise.
    int setGetTime();

    int getKind() const { return m_nKind; }
    int getAmount() const { return m_nAmount; }
    int getWait() const { return m_nWait; }
    int getRemaining() const { return m_nRemaining; }
    C_Button* getWatchButton() const { return m_pWatchButton; }
    eng::Label* getTimerLabel() const { return m_pTimerLabel; }

private:
    int remainingByRule() const;
    void onWatch();
    // The wait starts (hidden button, last watch now) and the daily count moves.
    void startWait();

    int m_nKind = 0, m_nAmount = 0, m_nWait = 0, m_nRemaining = 0;
    eng::Label* m_pTitleLabel = nullptr;
    eng::Label* m_pDescLabel = nullptr;
    eng::Label* m_pAmountLabel = nullptr;
    C_Button* m_pWatchButton = nullptr;
    eng::Label* m_pTimerLabel = nullptr;
};
