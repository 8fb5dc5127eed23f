// Arena records of the three arenas, arena tickets and inventory sizes.
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

namespace {
// The position is the arena number used across these methods. Prefix and field name join into the
// saved key: arena 1 with field 2 gives pvp_infinity_rank_point. Changing either text would detach
// existing saves.
const char* const kArenaPrefix[3] = {"pvp_", "pvp_infinity_", "pvp_mirror_"};
// Field names after the arena prefix, in PvpRecord order.
const char* const kField[8] = {"win_count",     "lose_count",         "rank_point",       "rank_grade",
                               "suc_win_count", "suc_win_max_count", "total_user_count", "my_rank"};

float percentOf(int part, int whole) {
    // Nobody ranked or no games played: show 0 rather than divide by nothing.
    if (whole <= 0) return 0.0f;
    // The cast comes before the division, which keeps the fraction: 1 of 8 gives 12.5, not 12.
    return static_cast<float>(part) * 100.0f / static_cast<float>(whole);
}
}  // namespace

// Common path of all the arena setters: it replaces one value in the record and saves it without a
// flush. arena must be 0 to 2 and field 0 to 7, because both index arrays directly.
void C_DATA_MANAGER::setPvpValue(int arena, int field, int v) {
    PvpRecord& r = m_pvp[arena];
    // This order must match kField. If one list is reordered alone, a value goes into one member
    // but is saved under another member's key.
    int* fields[8] = {&r.win, &r.lose, &r.rankPoint, &r.rankGrade, &r.sucWin, &r.sucWinMax, &r.totalUser, &r.myRank};
    *fields[field] = v;
    jSetInt(key("%s%s", kArenaPrefix[arena], kField[field]), v, false);
}

// The wrappers below only fix the arena and field numbers. Values are stored as given, not added:
// setPvpInfinityWin(12) sets m_pvp[1].win to 12 and saves pvp_infinity_win_count.
void C_DATA_MANAGER::setPvpWin(int v) { setPvpValue(0, 0, v); }
void C_DATA_MANAGER::setPvpLose(int v) { setPvpValue(0, 1, v); }
void C_DATA_MANAGER::setPvpRankPoint(int v) { setPvpValue(0, 2, v); }
void C_DATA_MANAGER::setPvpRankGrade(int v) { setPvpValue(0, 3, v); }
void C_DATA_MANAGER::setPvpSucWin(int v) { setPvpValue(0, 4, v); }
void C_DATA_MANAGER::setPvpSucWinMax(int v) { setPvpValue(0, 5, v); }
void C_DATA_MANAGER::setPvpTotalUserCount(int v) { setPvpValue(0, 6, v); }
void C_DATA_MANAGER::setPvpMyRank(int v) { setPvpValue(0, 7, v); }
void C_DATA_MANAGER::setPvpInfinityWin(int v) { setPvpValue(1, 0, v); }
void C_DATA_MANAGER::setPvpInfinityLose(int v) { setPvpValue(1, 1, v); }
void C_DATA_MANAGER::setPvpInfinityRankPoint(int v) { setPvpValue(1, 2, v); }
void C_DATA_MANAGER::setPvpInfinityRankGrade(int v) { setPvpValue(1, 3, v); }
void C_DATA_MANAGER::setPvpInfinitySucWin(int v) { setPvpValue(1, 4, v); }
void C_DATA_MANAGER::setPvpInfinitySucWinMax(int v) { setPvpValue(1, 5, v); }
void C_DATA_MANAGER::setPvpInfinityTotalUserCount(int v) { setPvpValue(1, 6, v); }
void C_DATA_MANAGER::setPvpInfinityMyRank(int v) { setPvpValue(1, 7, v); }
void C_DATA_MANAGER::setPvpMirrorWin(int v) { setPvpValue(2, 0, v); }
void C_DATA_MANAGER::setPvpMirrorLose(int v) { setPvpValue(2, 1, v); }
void C_DATA_MANAGER::setPvpMirrorRankPoint(int v) { setPvpValue(2, 2, v); }
void C_DATA_MANAGER::setPvpMirrorRankGrade(int v) { setPvpValue(2, 3, v); }
void C_DATA_MANAGER::setPvpMirrorSucWin(int v) { setPvpValue(2, 4, v); }
void C_DATA_MANAGER::setPvpMirrorSucWinMax(int v) { setPvpValue(2, 5, v); }
void C_DATA_MANAGER::setPvpMirrorTotalUserCount(int v) { setPvpValue(2, 6, v); }
void C_DATA_MANAGER::setPvpMirrorMyRank(int v) { setPvpValue(2, 7, v); }

// Place as a percentage of the ranked users, so lower is better: rank 5 of 200 gives 2.5.
float C_DATA_MANAGER::getPvpMyRankRate() const { return percentOf(m_pvp[0].myRank, m_pvp[0].totalUser); }
// The games played are wins plus losses: 30 wins and 10 losses give 75, and a record with no games
// gives 0.
float C_DATA_MANAGER::getPvpWinRate() const { return percentOf(m_pvp[0].win, m_pvp[0].win + m_pvp[0].lose); }
float C_DATA_MANAGER::getPvpInfinityMyRankRate() const { return percentOf(m_pvp[1].myRank, m_pvp[1].totalUser); }
float C_DATA_MANAGER::getPvpInfinityWinRate() const { return percentOf(m_pvp[1].win, m_pvp[1].win + m_pvp[1].lose); }
float C_DATA_MANAGER::getPvpMirrorMyRankRate() const { return percentOf(m_pvp[2].myRank, m_pvp[2].totalUser); }
float C_DATA_MANAGER::getPvpMirrorWinRate() const { return percentOf(m_pvp[2].win, m_pvp[2].win + m_pvp[2].lose); }

// n is added to the current count and the sum is capped at 10, so 8 + 5 gives 10.
void C_DATA_MANAGER::setPvpEnterCount(int n) {
    m_nPvpEnterCount = std::min(m_nPvpEnterCount + n, 10);
    jSetInt("pvp_enter_count", m_nPvpEnterCount, true);
}
// The save takes an int, hence the cast; the member keeps the unsigned value.
void C_DATA_MANAGER::setPvpNextResetTime(unsigned t) {
    m_uPvpNextResetTime = t;
    jSetInt("pvp_next_reset_time", static_cast<int>(t), true);
}

// Adds n slots, then holds the size between 150 and 200: 160 + 10 gives 170, 195 + 10 gives 200,
// and a size of 0 is lifted to at least 150. An index outside 0 to 4 changes nothing.
void C_DATA_MANAGER::setInventoryMax(int c, int n) {
    if (c < 0 || c >= 5) return;
    m_nInventoryMax[c] = std::max(std::min(m_nInventoryMax[c] + n, 200), 150);
    saveInventoryMax(c);
}
int C_DATA_MANAGER::getInventoryMax(int c) const { return (c >= 0 && c < 5) ? m_nInventoryMax[c] : 0; }
// The index starts at 0 but the key at 1, so c = 0 is saved as cha_01_inventory_max.
void C_DATA_MANAGER::saveInventoryMax(int c) {
    if (c < 0 || c >= 5) return;
    jSetInt(key("cha_%02d_inventory_max", c + 1), m_nInventoryMax[c], true);
}
// Works like setInventoryMax, with limits of 50 and 100.
void C_DATA_MANAGER::setStoneInventoryMax(int n) {
    m_nStoneInventoryMax = std::max(std::min(m_nStoneInventoryMax + n, 100), 50);
    saveStoneInventoryMax();
}
void C_DATA_MANAGER::saveStoneInventoryMax() { jSetInt("stone_inventory_max", m_nStoneInventoryMax, true); }
