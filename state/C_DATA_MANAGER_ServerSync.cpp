// Values the game-server client reports and the resets the server's day boundaries run.
#include <algorithm>
#include <cstdlib>

#include "state/C_DATA_MANAGER.h"

void C_DATA_MANAGER::initUserNumber() { m_nUserNumber = jInt("user_number"); }

int C_DATA_MANAGER::getLevel(int hero) const { return (hero >= 0 && hero < 5) ? m_nLevel[hero] : 0; }

double C_DATA_MANAGER::getTotalExp(int hero) const { return (hero >= 0 && hero < 5) ? m_dExp[hero] : 0.0; }

double C_DATA_MANAGER::getAttackPowerMaxAll() const {
    double sum = 0;
    for (int h = 0; h < 5; ++h) sum += getAttackPower(h);
    return sum;
}

int C_DATA_MANAGER::getBossWeekTotalEnterCount() const { return jInt("week_total_enter_count"); }

double C_DATA_MANAGER::getGroceryValue(int i) const { return (i >= 1 && i <= 25) ? m_dGrocery[i] : 0.0; }

void C_DATA_MANAGER::setFreeGachaTime(int kind, int time) {
    if (kind < 0 || kind >= 8) return;
    m_nFreeGachaTime[kind] = time;
    jSetInt(key("free_gacha_time_%02d", kind), time, true);
}

void C_DATA_MANAGER::setPassStartTime(int pass, int time, bool flag) {
    jSetInt(key("pass_start_time_%02d", pass), time, flag);
}

void C_DATA_MANAGER::setBossResetTime(unsigned t) {
    m_nBossResetTime = static_cast<int>(t);
    jSetInt("boss_reset_time", m_nBossResetTime, true);
}

void C_DATA_MANAGER::setBossIsReset(bool b) {
    m_bBossIsReset = b;
    jSetBool("boss_is_reset", b, true);
}

void C_DATA_MANAGER::initBossCount(int i) {
    if (i >= 0 && i < 20) m_nBossCount[i] = jInt(key("boss_count_%02d", i));
}

void C_DATA_MANAGER::resetWorldBossCount() {
    m_nWorldbossCount = 2;
    jSetInt("worldboss_count", 2, true);
}

void C_DATA_MANAGER::resetRaidCount(int i) {
    if (i < 0 || i >= 5) return;
    m_nRaidCount[i] = 2;
    jSetInt(key("raid_count_%02d", i), 2, true);
}

void C_DATA_MANAGER::resetCompetitionCount(int i) {
    static const int kFull[6] = {50, 10, 10, 3, 3, 3};
    int v = (i >= 0 && i < 6) ? kFull[i] : 1;
    if (i >= 0 && i < 6) m_nCompetitionCount[i] = v;
    jSetInt(key("competition_count_%02d", i), v, true);
}

void C_DATA_MANAGER::resetBossGuildCount(int i) {
    if (i < 0 || i >= 3) return;
    m_nBossGuildCount[i] = 2;
    jSetInt(key("boss_Guild_count_%02d", i), 2, false);
}

void C_DATA_MANAGER::resetBossWeekCount(int i) {
    if (i < 0 || i >= 5) return;
    m_nBossWeekCount[i] = 3;
    jSetInt(key("boss_week_count_%02d", i), 3, false);
}

void C_DATA_MANAGER::resetAdsDailyCount() {
    m_nAdsDailyCount = 0;
    jSetInt("ads_daily_count", 0, false);
}

void C_DATA_MANAGER::reset_Is_Quest_Daily() {
    for (int q = 0; q < 23; ++q) {
        m_bIsQuestDaily[q] = false;
        jSetBool(key("is_quest_daily_%02d", q), false, false);
    }
}

void C_DATA_MANAGER::resetQuest_Daily_Value() {
    for (int q = 0; q < 23; ++q) {
        m_nQuestDailyNow[q] = 0;
        jSetInt(key("quest_daily_now_value_%02d", q), 0, false);
    }
}

void C_DATA_MANAGER::resetIsReward_Quest_Daily() {
    for (int q = 1; q <= 23; ++q) jSetBool(key("quest_daily_reward_%02d", q), false, false);
}

void C_DATA_MANAGER::setRandomQuestDailyNum() {
    int picked[5];
    for (int i = 0; i < 5; ++i) {
        int v;
        bool taken;
        do {
            v = std::rand() % 20;
            taken = false;
            for (int j = 0; j < i; ++j) taken = taken || picked[j] == v;
        } while (taken);
        picked[i] = v;
        m_nQuestDailyNum[i + 1] = v;
        jSetInt(key("quest_daily_num_%02d", i + 1), v, false);
    }
}

void C_DATA_MANAGER::setIsReward_Quest_Notify(bool b) {
    m_bQuestStoryRewardNotify = b;
    jSetBool("quest_story_reward_notify", b, false);
}

void C_DATA_MANAGER::setWorldBossCount(int k) {
    m_nWorldbossCount = std::max(m_nWorldbossCount - k, 0);
    jSetInt("worldboss_count", m_nWorldbossCount, true);
}

void C_DATA_MANAGER::setRaidCount(int raid, int k) {
    if (raid < 0 || raid >= 5) return;
    m_nRaidCount[raid] = std::max(m_nRaidCount[raid] - k, 0);
    jSetInt(key("raid_count_%02d", raid), m_nRaidCount[raid], true);
}

void C_DATA_MANAGER::setCompetitionCount(int kind, int k) {
    if (kind < 0 || kind >= 6) return;
    m_nCompetitionCount[kind] = std::max(m_nCompetitionCount[kind] - k, 0);
    jSetInt(key("competition_count_%02d", kind), m_nCompetitionCount[kind], true);
}
