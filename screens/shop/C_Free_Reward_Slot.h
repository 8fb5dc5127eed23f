#pragma once
// A free reward handed out once per interval on the server clock (the diamond and gold tabs'
// first cells): a claim button that counts the time left down and turns ready at zero. The two
// classes differ only in their values (Values).
#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; }

class C_Free_Reward_Slot : public C_Shop_Slot_Frame {
public:
    struct Values {
        const char* icon;
        const char* titleKey;
        const char* amountText;
        int kind, amount;     // reward cell; kind 2 diamonds, 1 gold
        int tutorialQuest;    // advanced by one claim
        const char* alarmTitleKey;
        const char* alarmTextKey;
    };

    void setSlot(int n);
    // The remaining-time rule: last claim + interval - server time (at least 0) while the server
    // answers, the whole interval otherwise.
    void setGetTime();
    void updateTime(float dt);

    int getRemaining() const { return m_nRemaining; }
    int getInterval() const { return m_nInterval; }
    C_Button* getClaimButton() const { return m_pClaimButton; }
    eng::Label* getTimeLabel() const { return m_pTimeLabel; }

protected:
    explicit C_Free_Reward_Slot(const Values& v) : m_values(v) {}
    virtual int lastClaim() const = 0;
    virtual void storeClaim(unsigned t) = 0;
    virtual void grant() = 0;

private:
    int remainingByRule() const;
    void onClaim();
    void startTick();

    const Values& m_values;
    int m_nRemaining = 0;
    int m_nInterval = 0;
    eng::Label* m_pTitleLabel = nullptr;
    eng::Label* m_pAmountLabel = nullptr;
    C_Button* m_pClaimButton = nullptr;
    eng::Label* m_pTimeLabel = nullptr;
};
