// Quest progress: twenty story lines, twenty-three daily quests (five drawn a day) and forty
// tutorial quests, with the shared notice that a reward is waiting.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// All three guards take indexes from 0. Story and tutorial progress is kept one place higher, at n
// + 1 in members and keys, while daily progress uses n itself.
bool story(int n) { return n >= 0 && n < 20; }
bool daily(int n) { return n >= 0 && n < 23; }
bool tutorial(int n) { return n >= 0 && n < 40; }
}  // namespace

// ------------------------------------------------------------------------------------ story lines

void C_DATA_MANAGER::storyTargetCheck(int n) {
    // Progress is stored before the step is looked at, so it is kept even for a finished line.
    jSetInt(key("quest_story_now_value_%02d", n + 1), m_nQuestStoryNow[n + 1], false);
    // A line has 40 steps; past the last one it is finished and has no row of its own (the next
    // row is the next line's first step).
    const int step = getQuest_Story_Level(n);
    if (step > 40) return;
    const int target = getXmlGameInt("quest", step + 40 * n, 3);
    // This check only raises the notice. Falling short of the target never clears it, since
    // another quest may have raised it.
    if (m_nQuestStoryNow[n + 1] >= target) setIsReward_Quest_Notify(true);
}
// k is added and the sum isn't capped at the step's target, unlike the daily and tutorial
// counterparts.
void C_DATA_MANAGER::setQuest_Story_Value(int n, int k) {
    if (!story(n)) return;
    m_nQuestStoryNow[n + 1] += k;
    storyTargetCheck(n);
}
// Replaces the progress with v as given, without comparing it with the present value, then runs
// the same target check.
void C_DATA_MANAGER::setQuest_Story_Value_Max(int n, int v) {
    if (!story(n)) return;
    m_nQuestStoryNow[n + 1] = v;
    storyTargetCheck(n);
}
int C_DATA_MANAGER::getQuest_Story_Value(int n) const { return story(n) ? m_nQuestStoryNow[n + 1] : 0; }

// A line whose stored level is above 50 no longer accepts a new one. At exactly 50 it still does.
void C_DATA_MANAGER::setQuest_Story_Level(int n, int level, bool flush) {
    if (!story(n) || getQuest_Story_Level(n) > 50) return;
    jSetInt(key("quest_story_type_%02d", n + 1), level, flush);
}
// Read from the store on each call. There is no member to keep in step, so a level written by the
// setter counts at once.
int C_DATA_MANAGER::getQuest_Story_Level(int n) const {
    return story(n) ? jInt(key("quest_story_type_%02d", n + 1)) : 0;
}
void C_DATA_MANAGER::setIsReward_Quest_Story(int n, bool on) {
    if (story(n)) jSetBool(key("quest_story_reward_%02d", n + 1), on, true);
}
bool C_DATA_MANAGER::getIsReward_Quest_Story(int n) const {
    return story(n) && jBool(key("quest_story_reward_%02d", n + 1));
}
// One flag shared by story and daily quests. It says that some reward is waiting, not which one.
void C_DATA_MANAGER::setIsReward_Quest_Notify(bool on) {
    m_bQuestStoryRewardNotify = on;
    jSetBool("quest_story_reward_notify", on, false);
}

// ------------------------------------------------------------------------------------ daily quests

void C_DATA_MANAGER::dailyNoticeCheck(int n) {
    const int target = getXmlGameInt("quest_daily", n + 1, 3);
    // A quest that isn't among today's five still counts its progress but raises no notice.
    if (checkQuestDailyNum(n) && m_nQuestDailyNow[n] >= target) setIsReward_Quest_Notify(true);
}
void C_DATA_MANAGER::setQuest_Daily_Value(int n, int k) {
    if (!daily(n)) return;
    const int target = getXmlGameInt("quest_daily", n + 1, 3);
    // Capped at the target: with a target of 10, progress 9 plus 3 gives 10. Further calls keep it
    // at 10 and raise the notice again while the quest is drawn.
    m_nQuestDailyNow[n] = std::min(m_nQuestDailyNow[n] + k, target);
    jSetInt(key("quest_daily_now_value_%02d", n), m_nQuestDailyNow[n], false);
    dailyNoticeCheck(n);
}
// Stores v without the cap that setQuest_Daily_Value applies, so a value above the target stays as
// given.
void C_DATA_MANAGER::setQuest_Daily_Value_Max(int n, int v) {
    if (!daily(n)) return;
    m_nQuestDailyNow[n] = v;
    jSetInt(key("quest_daily_now_value_%02d", n), v, false);
    dailyNoticeCheck(n);
}
int C_DATA_MANAGER::getQuest_Daily_Value(int n) const { return daily(n) ? m_nQuestDailyNow[n] : 0; }
// Clears members and store together but flushes nothing, and leaves the reward notice as it is.
void C_DATA_MANAGER::resetQuest_Daily_Value() {
    for (int n = 0; n < 23; ++n) {
        m_nQuestDailyNow[n] = 0;
        jSetInt(key("quest_daily_now_value_%02d", n), 0, false);
    }
}
void C_DATA_MANAGER::set_Is_Quest_Daily(int n, bool on) {
    if (!daily(n)) return;
    m_bIsQuestDaily[n] = on;
    jSetBool(key("is_quest_daily_%02d", n), on, false);
}
bool C_DATA_MANAGER::get_Is_Quest_Daily(int n) const { return daily(n) && m_bIsQuestDaily[n]; }
// Goes through the setter so that the member and the stored mark of each quest change together.
void C_DATA_MANAGER::reset_Is_Quest_Daily() {
    for (int n = 0; n < 23; ++n) set_Is_Quest_Daily(n, false);
}
void C_DATA_MANAGER::setIsReward_Quest_Daily(int n, bool on, bool flush) {
    jSetBool(key("quest_daily_reward_%02d", n), on, flush);
}
bool C_DATA_MANAGER::getIsReward_Quest_Daily(int n) const { return jBool(key("quest_daily_reward_%02d", n)); }
void C_DATA_MANAGER::resetIsReward_Quest_Daily() {
    for (int n = 1; n <= 23; ++n) jSetBool(key("quest_daily_reward_%02d", n), false, false);
}

// Picks five different quests from indexes 0 to 19. Quests 20 to 22 are therefore never drawn
// here, though they have progress like the rest.
void C_DATA_MANAGER::setRandomQuestDailyNum() {
    int v[5];
    for (int& x : v) x = eng::crand() % 20;
    // Each number is compared with those before it and redrawn until new: in 7, 3, 7 the third is
    // redrawn until it is neither 7 nor 3. Five places and twenty values always leave a free one,
    // so the loop can end.
    for (int i = 1; i < 5; ++i)
        while (std::find(v, v + i, v[i]) != v + i) v[i] = eng::crand() % 20;
    eng::log("daily_quest_num : %d, %d, %d, %d, %d", v[0], v[1], v[2], v[3], v[4]);
    for (int i = 0; i < 5; ++i) {
        // The draw is kept in places 1 to 5 of the member. getQuestDailyNum takes 0 to 4 and adds
        // the one itself.
        m_nQuestDailyNum[i + 1] = v[i];
        jSetInt(key("quest_daily_num_%02d", i + 1), v[i], false);
    }
}
int C_DATA_MANAGER::getQuestDailyNum(int i) const { return (i >= 0 && i < 5) ? m_nQuestDailyNum[i + 1] : 0; }
bool C_DATA_MANAGER::checkQuestDailyNum(int n) const {
    for (int i = 1; i <= 5; ++i)
        if (m_nQuestDailyNum[i] == n) return true;
    return false;
}
bool C_DATA_MANAGER::isFirstQuestDaily() const {
    const auto& q = m_nQuestDailyNum;
    // A finished draw has five different numbers, so at most one place can be 0. Several zeros
    // together mean places that were never drawn: 3, 0, 7, 12, 5 counts as drawn, while 3, 8, 1,
    // 0, 0 does not.
    return (q[1] == 0 && q[2] == 0 && q[3] == 0) || (q[4] == 0 && q[5] == 0);
}
// k is added to the running total, so this is not a plain setter.
void C_DATA_MANAGER::setQuest_Daily_GetReward_TotalCount(int k) {
    m_nQuestDailyGetRewardTotalCount += k;
    jSetInt("quest_daily_get_reward_total_count", m_nQuestDailyGetRewardTotalCount, false);
}

// ------------------------------------------------------------------------------------ tutorial quests

void C_DATA_MANAGER::setQuest_Tutorial_Value(int n, int k) {
    if (!tutorial(n)) return;
    const int target = getXmlGameInt("quest_tutorial", n + 1, 3);
    // A reference into the member array, so the capped sum below updates the member itself before
    // it is stored. No reward notice is raised for tutorial quests.
    int& v = m_nQuestTutorialNow[n + 1];
    v = std::min(v + k, target);
    jSetInt(key("quest_tutorial_now_value_%02d", n + 1), v, false);
}
// Writes v uncapped, where setQuest_Tutorial_Value stops at the target.
void C_DATA_MANAGER::setQuest_Tutorial_Value_Max(int n, int v) {
    if (!tutorial(n)) return;
    m_nQuestTutorialNow[n + 1] = v;
    jSetInt(key("quest_tutorial_now_value_%02d", n + 1), v, false);
}
int C_DATA_MANAGER::getQuest_Tutorial_Value(int n) const {
    return tutorial(n) ? m_nQuestTutorialNow[n + 1] : 0;
}
void C_DATA_MANAGER::setQuest_Tutorial_AchieveNum(int k) {
    // The count starts from the stored value rather than the member, and a negative one counts as
    // 0: stored -1 with k = 1 gives 1, not 0.
    m_nQuestTutorialAchieveNum = std::max(0, jInt("quest_tutorial_achieve_num")) + k;
    jSetInt("quest_tutorial_achieve_num", m_nQuestTutorialAchieveNum, true);
}
void C_DATA_MANAGER::setIsReward_Quest_Tutorial(int n, bool on) {
    if (!tutorial(n)) return;
    // Log entries for tutorial quests start at 4: quest 0 sends entry 4 and quest 39 sends entry
    // 43. m_pServerLink is used unchecked, so it must be set before this runs.
    m_pServerLink->onPostLog(getMainSceneLayer(), n + 4);
    jSetBool(key("quest_tutorial_reward_%02d", n + 1), on, true);
}
bool C_DATA_MANAGER::getIsReward_Quest_Tutorial(int n) const {
    return tutorial(n) && jBool(key("quest_tutorial_reward_%02d", n + 1));
}
void C_DATA_MANAGER::resetQuest_Tutorial() {
    for (int i = 1; i <= 40; ++i) {
        jSetInt(key("quest_tutorial_now_value_%02d", i), 0, false);
        jSetBool(key("quest_tutorial_reward_%02d", i), false, false);
    }
    jSetInt("quest_tutorial_achieve_num", 0, false);
    jFlush();
    // The members are read back after the store has been cleared and flushed, so both hold the
    // same values. Reading earlier would bring back the old progress.
    for (int i = 1; i <= 40; ++i) m_nQuestTutorialNow[i] = jInt(key("quest_tutorial_now_value_%02d", i));
    m_nQuestTutorialAchieveNum = jInt("quest_tutorial_achieve_num");
}
