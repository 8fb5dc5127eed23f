#pragma once
// The older draw popup's rune draws: the count the server reports, an event text while the rune
// draw event is on, a "hot" mark on the second offer, and a buy button that only checks the
// rune room (1 or 5 places).
#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Stone_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Stone_Gacha_Slot* create();
    void setSlot(int n);
    // Subtitle, icon label and count by the event flag now.
    void setExplain();
    eng::Label* getIconLabel() const { return m_pIconLabel; }

protected:
    void onAction() override;

private:
    eng::Label* m_pIconLabel = nullptr;
};
