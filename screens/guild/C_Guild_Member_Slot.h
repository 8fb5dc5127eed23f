#pragma once
// One member of the player's guild: costume, level, power, contribution and last visit. The own
// row sends the day's attendance, another row asks for that member's stored copy; the master's
// rows carry release and hand-over (own row: disband), an ordinary member's own row leave. Role
// buttons ask first in a box whose answer goes to the guild screen.
#include "screens/guild/C_GUILD_CELL.h"

class C_Guild_Member_Slot : public C_GUILD_CELL {
public:
    static C_Guild_Member_Slot* create();
    void setSlot(int index);
    // The main button: records this row and sends attendance or the member-detail request.
    void pressMain();
    // The role buttons: record this row and open the confirmation box of `okTag` (200 disband,
    // 201 release, 202 leave, 501 hand over).
    void pressRole(int okTag);
    C_Button* getRoleButton(int n) const { return n >= 0 && n < 2 ? m_pRole[n] : nullptr; }

private:
    C_Button* m_pRole[2] = {nullptr, nullptr};
};
