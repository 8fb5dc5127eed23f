// Free-reward stamps, daily entry counters with their refills and resets, the stage-energy
// recharge timer and the stage boosters.
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

namespace {
// Both waits are in the unit of m_nServerTime, since the checks below add them to a stamp and
// compare the sum with it.
const int kAdsWait = 600;
const int kFreeWait = 21600;
// Entries a competition holds after a reset. An index outside the table gives 1, which
// resetCompetitionCount relies on for 6..9: index 3 gets 3, index 8 gets 1.
int competitionRefill(int n) {
    static const int kRefill[6] = {50, 10, 10, 3, 3, 3};
    return (n >= 0 && n < 6) ? kRefill[n] : 1;
}
}  // namespace

// ------------------------------------------------------------------------------------ stamps

void C_DATA_MANAGER::setAdsTime(int n, unsigned t) {
    // Slots count from 1, so 0 is refused. The stamp goes to the store first and is read back,
    // which keeps the member equal to what the store returns; the other stamp setters use the same
    // order.
    if (n < 1 || n > 10) return;
    jSetInt(key("ads_time_%02d", n), static_cast<int>(t), true);
    m_nAdsTimeN[n] = jInt(key("ads_time_%02d", n));
}
void C_DATA_MANAGER::saveAdsTime(int n) {
    if (n >= 1 && n <= 10) jSetInt(key("ads_time_%02d", n), m_nAdsTimeN[n], true);
}
int C_DATA_MANAGER::getAdsTime(int n) const { return (n >= 1 && n <= 10) ? m_nAdsTimeN[n] : 0; }
void C_DATA_MANAGER::setFreeGachaTime(int n, unsigned t) {
    if (n < 0 || n > 7) return;
    jSetInt(key("free_gacha_time_%02d", n), static_cast<int>(t), true);
    m_nFreeGachaTime[n] = jInt(key("free_gacha_time_%02d", n));
}
void C_DATA_MANAGER::saveFreeGachaTime(int n) {
    if (n >= 0 && n <= 7) jSetInt(key("free_gacha_time_%02d", n), m_nFreeGachaTime[n], true);
}
int C_DATA_MANAGER::getFreeGachaTime(int n) const { return (n >= 0 && n <= 7) ? m_nFreeGachaTime[n] : 0; }
void C_DATA_MANAGER::setFreeGoldTime(unsigned t) {
    jSetInt("free_gold_time", static_cast<int>(t), true);
    m_nFreeGoldTime = jInt("free_gold_time");
}
void C_DATA_MANAGER::saveFreeGoldTime() { jSetInt("free_gold_time", m_nFreeGoldTime, true); }
void C_DATA_MANAGER::setFreeDiaTime(unsigned t) {
    jSetInt("free_dia_time", static_cast<int>(t), true);
    m_nFreeDiaTime = jInt("free_dia_time");
}
void C_DATA_MANAGER::saveFreeDiaTime() { jSetInt("free_dia_time", m_nFreeDiaTime, true); }
// Adds n to the count, unlike the stamp setters above, which replace their value. The new count is
// not flushed here.
void C_DATA_MANAGER::setFreeGachaCount(int n) {
    m_nFreeGachaCount += n;
    jSetInt("free_gacha_count", m_nFreeGachaCount, false);
}
// The comparison is strict: with a stamp of 1000 the reward is free from server time 22601 on, not
// yet at 22600. A server time of 0 leaves it closed for any stamp from 0 up.
bool C_DATA_MANAGER::checkIsFreeDia() const { return m_nFreeDiaTime + kFreeWait < m_nServerTime; }
bool C_DATA_MANAGER::checkIsFreeGold() const { return m_nFreeGoldTime + kFreeWait < m_nServerTime; }
// One ready slot is enough. Only slots 1..7 are asked, so the stamps of slots 8..10 have no effect
// on the answer.
bool C_DATA_MANAGER::checkIsFreeAds() const {
    for (int n = 1; n <= 7; ++n)
        if (m_nAdsTimeN[n] + kAdsWait < m_nServerTime) return true;
    return false;
}

// ------------------------------------------------------------------------------------ entry counters

void C_DATA_MANAGER::spendEntry(int& v, int k, const std::string& k2, bool flush, const char* total) {
    // k is the number of entries to spend, and v refers to the caller's member, which changes in
    // place. Spending 3 with 2 left gives 0, not -1.
    v = std::max(0, v - k);
    // The total reaches the file before the counter does.
    if (total) jSetInt(total, jInt(total) + 1, true);
    // The callers that name a total pass false here, so their counter waits for a later flush; the
    // callers without one flush now.
    jSetInt(k2, v, flush);
    v = jInt(k2);
}
// Sets the counter to value rather than adding it: with 1 entry left and a value of 3 the result
// is 3, so unused entries do not carry over.
void C_DATA_MANAGER::refill(int& v, int value, const std::string& k, bool flush) {
    v = value;
    jSetInt(k, v, flush);
    v = jInt(k);
}

// The index check guards the total as well: a bad n counts no entry. A valid call adds 1 to the
// total whatever k is, even with the counter already at 0, so the count has to be checked before
// the call.
void C_DATA_MANAGER::setBossWeekCount(int n, int k) {
    if (n >= 0 && n < 5)
        spendEntry(m_nBossWeekCount[n], k, key("boss_week_count_%02d", n), false, "week_total_enter_count");
}
// The capital G is part of the saved key. Spend, reset and save have to spell it alike, or the
// counter would end up under two names.
void C_DATA_MANAGER::setBossGuildCount(int n, int k) {
    if (n >= 0 && n < 3)
        spendEntry(m_nBossGuildCount[n], k, key("boss_Guild_count_%02d", n), false, "boss_guild_total_enter_count");
}
void C_DATA_MANAGER::setBossCount(int n, int k) {
    if (n >= 0 && n < 20) spendEntry(m_nBossCount[n], k, key("boss_count_%02d", n), true, nullptr);
}
void C_DATA_MANAGER::setRaidCount(int n, int k) {
    if (n >= 0 && n < 5) spendEntry(m_nRaidCount[n], k, key("raid_count_%02d", n), true, nullptr);
}
void C_DATA_MANAGER::setCompetitionCount(int n, int k) {
    if (n >= 0 && n < 6) spendEntry(m_nCompetitionCount[n], k, key("competition_count_%02d", n), true, nullptr);
}
void C_DATA_MANAGER::setWorldBossCount(int k) { spendEntry(m_nWorldbossCount, k, "worldboss_count", true, nullptr); }

int C_DATA_MANAGER::getBossWeekCount(int n) const { return (n >= 0 && n < 5) ? m_nBossWeekCount[n] : 0; }
int C_DATA_MANAGER::getBossGuildCount(int n) const { return (n >= 0 && n < 3) ? m_nBossGuildCount[n] : 0; }
int C_DATA_MANAGER::getBossCount(int n) const { return (n >= 0 && n < 20) ? m_nBossCount[n] : 0; }
int C_DATA_MANAGER::getRaidCount(int n) const { return (n >= 0 && n < 5) ? m_nRaidCount[n] : 0; }
int C_DATA_MANAGER::getCompetitionCount(int n) const { return (n >= 0 && n < 6) ? m_nCompetitionCount[n] : 0; }

// Refilled without a flush, like the guild counter; the raid, competition and world boss refills
// flush at once.
void C_DATA_MANAGER::resetBossWeekCount(int n) {
    if (n >= 0 && n < 5) refill(m_nBossWeekCount[n], 3, key("boss_week_count_%02d", n), false);
}
void C_DATA_MANAGER::resetBossGuildCount(int n) {
    if (n >= 0 && n < 3) refill(m_nBossGuildCount[n], 2, key("boss_Guild_count_%02d", n), false);
}
void C_DATA_MANAGER::resetRaidCount(int n) {
    if (n >= 0 && n < 5) refill(m_nRaidCount[n], 2, key("raid_count_%02d", n), true);
}
void C_DATA_MANAGER::resetCompetitionCount(int n) {
    if (n < 0 || n > 9) return;
    // Indexes above 5 are kept only in the save store.
    if (n < 6) {
        // Only this branch may touch m_nCompetitionCount, whose methods use indexes 0..5. For 6..9
        // getCompetitionCount therefore returns 0 even after a reset.
        refill(m_nCompetitionCount[n], competitionRefill(n), key("competition_count_%02d", n), true);
    } else {
        jSetInt(key("competition_count_%02d", n), competitionRefill(n), true);
    }
}
void C_DATA_MANAGER::resetWorldBossCount() { refill(m_nWorldbossCount, 2, "worldboss_count", true); }

// The flush argument lets a caller save several counters and flush only with the last one.
void C_DATA_MANAGER::saveBossWeekCount(int n, bool flush) {
    if (n >= 0 && n < 5) jSetInt(key("boss_week_count_%02d", n), m_nBossWeekCount[n], flush);
}
void C_DATA_MANAGER::saveBossGuildCount(int n, bool flush) {
    if (n >= 0 && n < 3) jSetInt(key("boss_Guild_count_%02d", n), m_nBossGuildCount[n], flush);
}
void C_DATA_MANAGER::saveBossCount(int n) {
    if (n >= 0 && n < 20) jSetInt(key("boss_count_%02d", n), m_nBossCount[n], true);
}
void C_DATA_MANAGER::saveRaidCount(int n) {
    if (n >= 0 && n < 5) jSetInt(key("raid_count_%02d", n), m_nRaidCount[n], true);
}
void C_DATA_MANAGER::saveCompetitionCount(int n) {
    if (n >= 0 && n < 6) jSetInt(key("competition_count_%02d", n), m_nCompetitionCount[n], true);
}
void C_DATA_MANAGER::saveWorldBossCount() { jSetInt("worldboss_count", m_nWorldbossCount, true); }

int C_DATA_MANAGER::getBossWeekTotalEnterCount() const { return jInt("week_total_enter_count"); }
int C_DATA_MANAGER::getBossGuildTotalEnterCount() const { return jInt("boss_guild_total_enter_count"); }
// Adds n to the same total that setBossWeekCount already raises by 1, so calling both for one
// entry counts it twice.
void C_DATA_MANAGER::setBossWeekTotalEnterCount(int n) {
    jSetInt("week_total_enter_count", jInt("week_total_enter_count") + n, true);
}
void C_DATA_MANAGER::setBossGuildTotalEnterCount(int n) {
    jSetInt("boss_guild_total_enter_count", jInt("boss_guild_total_enter_count") + n, true);
}
void C_DATA_MANAGER::setBossEnterCount(int n) {
    m_nBossEnterCountTotal += n;
    jSetInt("boss_enter_count_total", m_nBossEnterCountTotal, false);
}
// A tally of its own: this member and key are separate from the "week_total_enter_count" total
// above.
void C_DATA_MANAGER::setBossWeekEnterCount(int n) {
    m_nBossWeekEnterCountTotal += n;
    jSetInt("boss_week_enter_count_total", m_nBossWeekEnterCountTotal, false);
}

// ------------------------------------------------------------------------------------ reset flags, times

#define TW_RESET_BOOL(SET, SAVE, MEMBER, KEY)                 \
    void C_DATA_MANAGER::SET(bool b) {                        \
        jSetBool(KEY, b, true);                               \
        MEMBER = jBool(KEY);                                  \
    }                                                         \
    void C_DATA_MANAGER::SAVE() { jSetBool(KEY, MEMBER, true); }
// The int version of the pair: SET flushes and reads back, SAVE writes the member again. The macro
// expands to whole method definitions, so its uses stand at file scope without a semicolon.
#define TW_RESET_TIME(SET, SAVE, MEMBER, KEY)                 \
    void C_DATA_MANAGER::SET(int t) {                         \
        jSetInt(KEY, t, true);                                \
        MEMBER = jInt(KEY);                                   \
    }                                                         \
    void C_DATA_MANAGER::SAVE() { jSetInt(KEY, MEMBER, true); }

// Each line names the setter, saver, member and key of one value. The key is used for writing and
// reading back, so it must not be shared between lines.
TW_RESET_BOOL(setBossWeekIsReset, saveBossWeekIsReset, m_bBossWeekIsReset, "boss_week_is_reset")
TW_RESET_BOOL(setBossGuildIsReset, saveBossGuildIsReset, m_bBossGuildIsReset, "boss_guild_is_reset")
TW_RESET_BOOL(setBossIsReset, saveBossIsReset, m_bBossIsReset, "boss_is_reset")
TW_RESET_BOOL(setRaidIsReset, saveRaidIsReset, m_bRaidIsReset, "raid_is_reset")
TW_RESET_BOOL(setWorldBossIsReset, saveWorldBossIsReset, m_bWorldbossIsReset, "worldboss_is_reset")
TW_RESET_TIME(setBossResetTime, saveBossResetTime, m_nBossResetTime, "boss_reset_time")
TW_RESET_TIME(setRaidResetTime, saveRaidResetTime, m_nRaidResetTime, "raid_reset_time")
TW_RESET_TIME(setWorldBossResetTime, saveWorldBossResetTime, m_nWorldbossResetTime, "worldboss_reset_time")
#undef TW_RESET_BOOL
#undef TW_RESET_TIME

void C_DATA_MANAGER::setIsPowerCharge(bool b) {
    // Neither this flag nor the charge time below is flushed here; both wait for a later flush.
    jSetBool("power_charge_bool", b, false);
    m_bPowerChargeBool = jBool("power_charge_bool");
}
void C_DATA_MANAGER::setPowerChargeTime(unsigned t) {
    jSetInt("power_charge_time", static_cast<int>(t), false);
    m_nPowerChargeTime = jInt("power_charge_time");
}
// Acts once per raised flag: it stamps the current server time as the start and lowers the flag.
// With the flag up at time 5000 the stamp becomes 5000, and a further call at 5300 changes
// nothing, so repeated calls do not move the start.
void C_DATA_MANAGER::restartPowerChargeClock() {
    if (!getIsPowerCharge()) return;
    setPowerChargeTime(static_cast<unsigned>(getServerTime()));
    setIsPowerCharge(false);
}
void C_DATA_MANAGER::saveIsPowerCharge() { jSetBool("power_charge_bool", m_bPowerChargeBool, false); }
void C_DATA_MANAGER::savePowerChargeTime() { jSetInt("power_charge_time", m_nPowerChargeTime, false); }

// ------------------------------------------------------------------------------------ boosters

void C_DATA_MANAGER::setBooster(int& v, int n, const char* k) {
    // n is a change, not a new count: 2 with an n of -5 gives 0. The four setters below share this
    // floor, and none of them flushes.
    v = std::max(0, v + n);
    jSetInt(k, v, false);
}
void C_DATA_MANAGER::setGoldBooster(int n) { setBooster(m_nBoosterGold, n, "booster_gold"); }
void C_DATA_MANAGER::setExpBooster(int n) { setBooster(m_nBoosterExp, n, "booster_exp"); }
void C_DATA_MANAGER::setUpgradeStoneBooster(int n) { setBooster(m_nBoosterUpgradeStone, n, "booster_upgrade_stone"); }
void C_DATA_MANAGER::setManaStoneBooster(int n) { setBooster(m_nBoosterManaStone, n, "booster_mana_stone"); }
void C_DATA_MANAGER::saveGoldBooster(bool flush) { jSetInt("booster_gold", m_nBoosterGold, flush); }
void C_DATA_MANAGER::saveExpBooster(bool flush) { jSetInt("booster_exp", m_nBoosterExp, flush); }
void C_DATA_MANAGER::saveUpgradeStoneBooster(bool flush) {
    jSetInt("booster_upgrade_stone", m_nBoosterUpgradeStone, flush);
}
void C_DATA_MANAGER::saveManaStoneBooster(bool flush) { jSetInt("booster_mana_stone", m_nBoosterManaStone, flush); }
// Switches the booster on or off without touching its count; spending one takes a separate
// setGoldBooster call with a negative n. The other three switches work the same way.
void C_DATA_MANAGER::setIsGoldBooster(bool on, bool flush) {
    m_bBoosterUseGold = on;
    jSetBool("booster_use_gold", on, flush);
}
void C_DATA_MANAGER::setIsExpBooster(bool on, bool flush) {
    m_bBoosterUseExp = on;
    jSetBool("booster_use_exp", on, flush);
}
void C_DATA_MANAGER::setIsUpgradeStoneBooster(bool on, bool flush) {
    m_bBoosterUseUpgradeStone = on;
    jSetBool("booster_use_upgrade_stone", on, flush);
}
void C_DATA_MANAGER::setIsManaStoneBooster(bool on, bool flush) {
    m_bBoosterUseManaStone = on;
    jSetBool("booster_use_mana_stone", on, flush);
}
