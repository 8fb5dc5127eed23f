#pragma once
// What the arena screen's three tower rows share: the row of a tower (0 boss, 1 dragon, 2 hero),
// its day's entries of three (competition modes 3..5), and its buttons. Enter checks the entries
// and, as no tower fight opens from here yet, says so and spends nothing; reward and ranking
// store the tower and open its reward table (105) or ranking (104).
#include "screens/boss/C_ENTRY_CELL.h"

class C_TOWER_CELL : public C_ENTRY_CELL {
public:
    static constexpr int kRankingPopup = 104;
    static constexpr int kRewardPopup = 105;

    void setSlot(int n);
    void pressEnter();
    void pressReward();
    void pressRanking();
    int getTower() const { return m_nTower; }
    int getMode() const { return m_nTower + 3; }

protected:
    explicit C_TOWER_CELL(int tower) : m_nTower(tower) {}

private:
    int m_nTower;
};
