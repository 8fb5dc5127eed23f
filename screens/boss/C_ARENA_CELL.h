#pragma once
// What the arena screen's two arena rows share: the row of an arena (0 endless, 1 mirror), its
// day's entries (modes 0 and 1, of 50 and 10), enter through the game server (the start reply
// spends the entry and starts the fight), the reward table and the ranking, which first asks
// the server for the player's own rank.
#include "screens/boss/C_ENTRY_CELL.h"

class C_ARENA_CELL : public C_ENTRY_CELL {
public:
    void setSlot(int n);
    // While the button-touch lock is on a release sends nothing (a request is on its way).
    void pressEnter();
    void pressReward();
    void pressRanking();
    int getArena() const { return m_nArena; }

protected:
    explicit C_ARENA_CELL(int arena) : m_nArena(arena) {}

private:
    int m_nArena;
};
