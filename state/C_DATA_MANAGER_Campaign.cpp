// How far the player got: the kingdom campaign with its five episodes and the endless climb
// with its resets.
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

namespace {
const int kKingdomLast = 440;
const int kInfinityLast = 3500;
const double kSoulCap = 9999999999999990.0;
// Tests the highest threshold first, so stage 415 gives episode 3. Below 240 the result is 0,
// meaning no episode.
int episodeOf(int stage) {
    if (stage >= 440) return 5;
    if (stage >= 420) return 4;
    if (stage >= 400) return 3;
    if (stage >= 320) return 2;
    if (stage >= 240) return 1;
    return 0;
}
}  // namespace

// Moves the stage on by n. The test is strict, so 439 + 1 = 440 still takes the branch that counts
// for the quest and clears episode 5.
void C_DATA_MANAGER::setKingdomStageNum(int n) {
    if (m_nStageKingdomNum + n > kKingdomLast) {
        m_nStageKingdomNum = kKingdomLast;
    } else {
        m_bIsKingdomStageNumChange = true;
        m_nStageKingdomNum += n;
        setQuest_Story_Value(4, 1);
        const int e = episodeOf(m_nStageKingdomNum);
        // The saved flag lets this block run once per episode, on the first arrival in its range.
        if (e > 0 && !getIsEpisodeClear(e)) {
            jSetBool(key("is_episode_clear_%02d", e), true, true);
            jSetInt("clear_episode_num", e, true);
            jSetInt("quest_story_now_value_05", m_nStageKingdomNum, true);
            // Quest value 5 was just written straight to the save, so the members are reloaded to
            // pick it up.
            for (int i = 1; i <= 20; ++i) m_nQuestStoryNow[i] = jInt(key("quest_story_now_value_%02d", i));
        }
    }
    jSetInt("stage_kingdom_num", m_nStageKingdomNum, true);
}
bool C_DATA_MANAGER::getIsEpisodeClear(int e) const { return jBool(key("is_episode_clear_%02d", e)); }
void C_DATA_MANAGER::setIsEpisodeClear(int e, bool on) { jSetBool(key("is_episode_clear_%02d", e), on, true); }
void C_DATA_MANAGER::setEpisodeNum(int e) { jSetInt("clear_episode_num", e, true); }
int C_DATA_MANAGER::getEpisodeNum() const { return jInt("clear_episode_num"); }

// Twenty stages share a map: 1 to 20 give 1, 21 gives 2 and 440 gives 22. Past 440 the previous
// type is kept.
int C_DATA_MANAGER::getKingdomMapType() {
    const int s = m_nSelectKingdomStageNum;
    if (s <= kKingdomLast) m_nKingdomMapType = s <= 20 ? 1 : (s - 1) / 20 + 1;
    return m_nKingdomMapType;
}

void C_DATA_MANAGER::setStageInfinityNum(int n) {
    if (m_nStageInfinityNum + n > kInfinityLast) {
        m_nStageInfinityNum = kInfinityLast;
    } else {
        m_nStageInfinityNum += n;
        // The best stage only rises here; a reset lowers the current stage and leaves the best one
        // alone.
        if (m_nStageInfinityNum > m_nStageInfinityNumMax) {
            m_nStageInfinityNumMax = m_nStageInfinityNum;
            saveInfinityMax();
        }
        // Counts one per call, whatever n is.
        ++m_nStageInfinityCumulative;
        saveCumulativeInfinityValue();
        if (getQuest_Story_Value(5) < m_nStageInfinityNum) setQuest_Story_Value_Max(5, m_nStageInfinityNum);
    }
    jSetInt("stage_infinity_num", m_nStageInfinityNum, true);
}
// Lifts a stage of 0 or less to 1 in memory, so the map type and the reset table get a row of at
// least 1.
int C_DATA_MANAGER::getStageInfinityNum() {
    if (m_nStageInfinityNum <= 0) m_nStageInfinityNum = 1;
    return m_nStageInfinityNum;
}
void C_DATA_MANAGER::saveInfinityMax() { jSetInt("stage_infinity_num_max", m_nStageInfinityNumMax, false); }
void C_DATA_MANAGER::saveCumulativeInfinityValue() {
    jSetInt("stage_infinity_cumulative_value", m_nStageInfinityCumulative, false);
}
// A hundred stages share a map type: 100 gives 1 and 101 gives 2.
int C_DATA_MANAGER::getInfinityMapType() { return (getStageInfinityNum() - 1) / 100 + 1; }
// Upgrade 0 acts as a percentage: a table value of 50 with an upgrade of 120 gives about 60.
double C_DATA_MANAGER::getSoulStoneValueFromReset() {
    return getXmlGameDouble("infinity_reset", getStageInfinityNum(), 2) *
           (getInfinityUpgradeValue(0) * static_cast<double>(0.01f));
}
void C_DATA_MANAGER::saveCumulativeSoulStone() { jSetDouble("soulstone_cumulative_value", m_dSoulstoneCumulative, false); }
void C_DATA_MANAGER::saveCumulativeResetCount() { jSetInt("cumulative_reset_value", m_nCumulativeReset, false); }

void C_DATA_MANAGER::setInfinityStageReset() {
    ++m_nCumulativeReset;
    saveCumulativeResetCount();
    setQuest_Story_Value(6, 1);
    // Advances the daily quest only while its value is below 1, so further resets do not add to
    // it.
    if (getQuest_Daily_Value(1) < 1) setQuest_Daily_Value(1, 1);
    // Must run before the stage is lowered below, because the reward is looked up by the current
    // stage. The total stops at kSoulCap.
    m_dSoulstoneCumulative = std::min(m_dSoulstoneCumulative + getSoulStoneValueFromReset(), kSoulCap);
    saveCumulativeSoulStone();
    const int stage = std::max(1, m_nStageInfinityNum);
    // Upgrade 1 is the percentage of the stage that is kept, with the fraction cut off: a value of
    // 10 at stage 305 gives 30. Results below 2 become stage 1.
    int next = static_cast<int>(getInfinityUpgradeValue(1) * static_cast<double>(0.01f) * stage);
    if (next < 2) next = 1;
    jSetInt("stage_infinity_num", next, true);
    m_nStageInfinityNum = jInt("stage_infinity_num");
}
