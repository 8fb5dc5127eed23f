// Keep-best records of the story stages, week dungeons and raids, star totals, and the wave
// scene's stage counter with its scaling powers.
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

namespace {
// Areas 0..22 with stages 0..40. The stage setters and getters go through this check, so a bad
// index makes a setter do nothing and a getter return 0 or false.
bool stage(int m, int s) { return m >= 0 && m <= 22 && s >= 0 && s <= 40; }
bool dungeon(int d, int l) { return d >= 0 && d < 5 && l >= 0 && l < 20; }
bool raid(int r, int l) { return r >= 0 && r < 3 && l >= 0 && l < 20; }
// A best time of 0 means that no time was recorded yet: the first clear stores its time. A time of
// 0 or less is no clear time and never replaces a record.
bool betterTime(int record, int t) { return t > 0 && (record == 0 || t < record); }
}  // namespace

// Keep-best: a replay with fewer stars leaves the record alone. The unnamed second argument takes
// no part in the record or its key: area 3, stage 7 is stored as "stage_03_clear_star_007".
void C_DATA_MANAGER::setClearStageStar(int m, int, int s, int stars) {
    if (!stage(m, s) || stars <= m_stage[m][s].star) return;
    // The cap comes after the comparison, and the store gets the capped member: 5 stars over a
    // record of 1 are kept as 3.
    m_stage[m][s].star = std::min(stars, 3);
    jSetInt(key("stage_%02d_clear_star_%03d", m, s), m_stage[m][s].star, true);
}
// Lower is better here. With a record of 95 a clear in 95 changes nothing and one in 80 replaces
// it; with no record the 95 is stored at once.
void C_DATA_MANAGER::setClearStageTime(int m, int, int s, int seconds) {
    if (!stage(m, s) || !betterTime(m_stage[m][s].time, seconds)) return;
    m_stage[m][s].time = seconds;
    jSetInt(key("stage_%02d_clear_time_%03d", m, s), seconds, true);
}
void C_DATA_MANAGER::setClearStageCombo(int m, int, int s, int combo) {
    if (!stage(m, s) || combo <= m_stage[m][s].combo) return;
    m_stage[m][s].combo = combo;
    jSetInt(key("stage_%02d_clear_combo_%03d", m, s), combo, true);
}
int C_DATA_MANAGER::getClearStageStar(int m, int, int s) const { return stage(m, s) ? m_stage[m][s].star : 0; }
int C_DATA_MANAGER::getClearStageTime(int m, int, int s) const { return stage(m, s) ? m_stage[m][s].time : 0; }
int C_DATA_MANAGER::getClearStageCombo(int m, int, int s) const { return stage(m, s) ? m_stage[m][s].combo : 0; }

// A one-way flag: the bool argument is not read, and a call can set the mission but not clear it.
// The early return also keeps the quest values below from being reported again when the stage is
// replayed.
void C_DATA_MANAGER::setClearStageStarMission01(int m, int, int s, bool) {
    if (!stage(m, s) || m_stage[m][s].mission1) return;
    m_stage[m][s].mission1 = true;
    jSetBool(key("stage_%02d_star_mission_01_%03d", m, s), true, false);
    setQuest_Story_Value(5, 1);
    // This test looks at the selected stage, not at s: an m_nSelectStageNum of 10 counts, 11 does
    // not.
    if (m_nSelectStageNum % 5 == 0) setQuest_Story_Value(7, 1);
}
void C_DATA_MANAGER::setClearStageStarMission02(int m, int, int s, bool) {
    if (!stage(m, s) || m_stage[m][s].mission2) return;
    m_stage[m][s].mission2 = true;
    jSetBool(key("stage_%02d_star_mission_02_%03d", m, s), true, false);
}
void C_DATA_MANAGER::setClearStageStarMission03(int m, int, int s, bool) {
    if (!stage(m, s) || m_stage[m][s].mission3) return;
    m_stage[m][s].mission3 = true;
    jSetBool(key("stage_%02d_star_mission_03_%03d", m, s), true, false);
}
bool C_DATA_MANAGER::getIsClearStageStarMission01(int m, int, int s) const { return stage(m, s) && m_stage[m][s].mission1; }
bool C_DATA_MANAGER::getIsClearStageStarMission02(int m, int, int s) const { return stage(m, s) && m_stage[m][s].mission2; }
bool C_DATA_MANAGER::getIsClearStageStarMission03(int m, int, int s) const { return stage(m, s) && m_stage[m][s].mission3; }

// Only a higher number is taken, so replaying an earlier stage cannot move the area's progress
// back.
void C_DATA_MANAGER::setStageClearLatestNum(int m, int n) {
    if (m < 0 || m > 22 || n <= m_nStageClearLatest[m]) return;
    m_nStageClearLatest[m] = n;
    jSetInt(key("stage_%02d_stage_clear_latest_num", m), n, true);
}
int C_DATA_MANAGER::getStageClearLatestNum(int m) const { return (m >= 0 && m <= 22) ? m_nStageClearLatest[m] : 0; }

int C_DATA_MANAGER::getStageTotalStar(int m) const {
    if (m < 0 || m > 22) return 0;
    int sum = 0;
    for (int s = 0; s <= 40; ++s) sum += m_stage[m][s].star;
    return sum;
}
// Ten stages per difficulty: d = 2 adds stages 20..29. The limit of 3 on d keeps s at 39 or below,
// so stage 40 belongs to no difficulty and counts only in getStageTotalStar.
int C_DATA_MANAGER::getStageTotalStarByDifficult(int m, int d) const {
    if (m < 0 || m > 22 || d < 0 || d > 3) return 0;
    int sum = 0;
    for (int s = 10 * d; s < 10 * d + 10; ++s) sum += m_stage[m][s].star;
    return sum;
}
int C_DATA_MANAGER::getMapTotalStar(int chapter) const {
    // First and last area of each chapter, both included: chapter 0 adds areas 1..6, chapters 4
    // and 5 one area each. Area 0 is in no chapter. A new chapter needs an entry in both tables
    // and a wider check below.
    static const int kFirst[6] = {1, 7, 13, 17, 21, 22};
    static const int kLast[6] = {6, 12, 16, 20, 21, 22};
    if (chapter < 0 || chapter > 5) return 0;
    int sum = 0;
    for (int m = kFirst[chapter]; m <= kLast[chapter]; ++m)
        for (int s = 0; s < 40; ++s) sum += m_stage[m][s].star;
    return sum;
}

// Writes 943 records of six keys each and flushes once at the end; flushing with each key would
// mean 5658 flushes.
void C_DATA_MANAGER::saveStageDataAll() {
    for (int m = 0; m <= 22; ++m)
        for (int s = 0; s <= 40; ++s) {
            const StageRecord& r = m_stage[m][s];
            jSetInt(key("stage_%02d_clear_star_%03d", m, s), r.star, false);
            jSetInt(key("stage_%02d_clear_time_%03d", m, s), r.time, false);
            jSetInt(key("stage_%02d_clear_combo_%03d", m, s), r.combo, false);
            jSetBool(key("stage_%02d_star_mission_01_%03d", m, s), r.mission1, false);
            jSetBool(key("stage_%02d_star_mission_02_%03d", m, s), r.mission2, false);
            jSetBool(key("stage_%02d_star_mission_03_%03d", m, s), r.mission3, false);
        }
    jFlush();
}

void C_DATA_MANAGER::initStageClearLatestNum() {
    // The count of cleared stages of an area: 0..40, the stage list's circles and maps.
    for (int m = 0; m <= 22; ++m) m_nStageClearLatest[m] = jIndex(key("stage_%02d_stage_clear_latest_num", m), 0, 40);
}
// Has to run before the first clear is reported: setWeekDungeonClearTime compares with this array,
// not with the store. A slot still at 0 would take any positive time and overwrite a better stored
// one.
void C_DATA_MANAGER::initWeekDungeonClearTime() {
    for (int d = 0; d < 5; ++d)
        for (int l = 0; l < 20; ++l) m_nWeekDungeonClearTime[d][l] = jInt(key("week_dungeon_clear_time_%02d_%02d", d, l));
}
void C_DATA_MANAGER::initWeekDungeonClearCombo() {
    for (int d = 0; d < 5; ++d)
        for (int l = 0; l < 20; ++l) m_nWeekDungeonClearCombo[d][l] = jInt(key("week_dungeon_combo_%02d_%02d", d, l));
}
void C_DATA_MANAGER::initRaidClearTime() {
    for (int r = 0; r < 3; ++r)
        for (int l = 0; l < 20; ++l) m_nRaidClearTime[r][l] = jInt(key("raid_clear_time_%02d_%02d", r, l));
}
void C_DATA_MANAGER::initRaidClearCombo() {
    for (int r = 0; r < 3; ++r)
        for (int l = 0; l < 20; ++l) m_nRaidClearCombo[r][l] = jInt(key("raid_combo_%02d_%02d", r, l));
}

void C_DATA_MANAGER::setWeekDungeonClearTime(int d, int l, int seconds) {
    if (!dungeon(d, l) || !betterTime(m_nWeekDungeonClearTime[d][l], seconds)) return;
    m_nWeekDungeonClearTime[d][l] = seconds;
    jSetInt(key("week_dungeon_clear_time_%02d_%02d", d, l), seconds, true);
}
// Higher is better for combos, so 0 needs no special case as it does for times: the first combo of
// 1 or more beats it.
void C_DATA_MANAGER::setWeekDungeonClearCombo(int d, int l, int combo) {
    if (!dungeon(d, l) || combo <= m_nWeekDungeonClearCombo[d][l]) return;
    m_nWeekDungeonClearCombo[d][l] = combo;
    jSetInt(key("week_dungeon_combo_%02d_%02d", d, l), combo, true);
}
int C_DATA_MANAGER::getWeekDungeonClearTime(int d, int l) const { return dungeon(d, l) ? m_nWeekDungeonClearTime[d][l] : 0; }
int C_DATA_MANAGER::getWeekDungeonClearCombo(int d, int l) const { return dungeon(d, l) ? m_nWeekDungeonClearCombo[d][l] : 0; }
// Puts the array into the store as it is, without the keep-best test, and flushes once after all
// 100 values.
void C_DATA_MANAGER::saveWeekDungeonClearTime() {
    for (int d = 0; d < 5; ++d)
        for (int l = 0; l < 20; ++l)
            jSetInt(key("week_dungeon_clear_time_%02d_%02d", d, l), m_nWeekDungeonClearTime[d][l], false);
    jFlush();
}
void C_DATA_MANAGER::saveWeekDungeonClearCombo() {
    for (int d = 0; d < 5; ++d)
        for (int l = 0; l < 20; ++l)
            jSetInt(key("week_dungeon_combo_%02d_%02d", d, l), m_nWeekDungeonClearCombo[d][l], false);
    jFlush();
}
void C_DATA_MANAGER::setRaidClearTime(int r, int l, int seconds) {
    if (!raid(r, l) || !betterTime(m_nRaidClearTime[r][l], seconds)) return;
    m_nRaidClearTime[r][l] = seconds;
    jSetInt(key("raid_clear_time_%02d_%02d", r, l), seconds, true);
}
void C_DATA_MANAGER::setRaidClearCombo(int r, int l, int combo) {
    if (!raid(r, l) || combo <= m_nRaidClearCombo[r][l]) return;
    m_nRaidClearCombo[r][l] = combo;
    jSetInt(key("raid_combo_%02d_%02d", r, l), combo, true);
}
int C_DATA_MANAGER::getRaidClearTime(int r, int l) const { return raid(r, l) ? m_nRaidClearTime[r][l] : 0; }
int C_DATA_MANAGER::getRaidClearCombo(int r, int l) const { return raid(r, l) ? m_nRaidClearCombo[r][l] : 0; }
void C_DATA_MANAGER::saveRaidClearTime() {
    for (int r = 0; r < 3; ++r)
        for (int l = 0; l < 20; ++l) jSetInt(key("raid_clear_time_%02d_%02d", r, l), m_nRaidClearTime[r][l], false);
    jFlush();
}
void C_DATA_MANAGER::saveRaidClearCombo() {
    for (int r = 0; r < 3; ++r)
        for (int l = 0; l < 20; ++l) jSetInt(key("raid_combo_%02d_%02d", r, l), m_nRaidClearCombo[r][l], false);
    jFlush();
}

// Moves the counter by n, which may be negative. A step past 3500 is refused whole, not cut: from
// 3499 a step of 1 gives 3500, while a step of 2 leaves 3499 and stores nothing.
void C_DATA_MANAGER::setNowStage(int n) {
    if (m_nNowStage + n > 3500) return;
    m_nNowStage += n;
    jSetInt("now_stage", m_nNowStage, true);
}
// Replaces the counter under the same key instead of adding to it.
void C_DATA_MANAGER::setNowStage1(int n) {
    m_nNowStage = n;
    jSetInt("now_stage", n, true);
}
// Returns x to the power n - 1 by repeated multiplication, so n = 1 is the unscaled base: x = 2
// gives 1, 2, 4, 8 for n = 1..4. An n of 0 or less also gives 1.
double C_DATA_MANAGER::getDestValue(float x, int n) {
    double v = 1.0;
    for (int i = 1; i < n; ++i) v *= x;
    return v;
}
double C_DATA_MANAGER::getDestMonStage(float x) const { return getDestValue(x, m_nNowStage); }
