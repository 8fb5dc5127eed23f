#pragma once
// The older draw popup's equipment group draws: the level range (from a quarter of the hero's
// level, 25..45, up to 50), the count the server reports for the offer, a help button with the
// offer's help text, and a buy button that only checks the room (10 or 20 places).
#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Group_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Group_Gacha_Slot* create();
    void setSlot(int n);
    void setExplain();
    // The lower end of the level range at hero level `level` (the upper end is 50).
    static int lowLevel(int level);
    // The help text's key number at hero level `level`.
    static int helpKey(int n, int level) { return n + (level / 50) * 2 + 135; }
    C_Button* getHelpButton() const { return m_pHelp; }
    int getHelpKey() const { return m_nHelpKey; }

protected:
    void onAction() override;

private:
    C_Button* m_pHelp = nullptr;
    int m_nHelpKey = 0;
};
