// One-time reward marks, the two star passes, the stage collection and the lobby's red dots.
#include "state/C_DATA_MANAGER.h"

namespace {
// Marks are indexed from 1 by these same numbers, so this check must come before an access with
// caller-supplied indices.
bool collection(int s, int k) { return s >= 1 && s <= 22 && k >= 1 && k <= 5; }
}  // namespace

// Posts the user data to the server on each call, whatever flush says; flush only governs the
// local store.
void C_DATA_MANAGER::setIsLevelRewardAchievement(int n, bool on, bool flush) {
    jSetBool(key("is_level_reward_achieve_%02d", n), on, flush);
    m_pServerLink->onHttpPostUserDataSave(getMainSceneLayer());
}
bool C_DATA_MANAGER::getIsLevelRewardAchievement(int n) const { return jBool(key("is_level_reward_achieve_%02d", n)); }
void C_DATA_MANAGER::setIsStarRewardByStage(int a, int b, int c, bool on) {
    jSetBool(key("get_star_reward_stage%02d_%d_%02d", a, b, c), on, true);
}
bool C_DATA_MANAGER::getIsStarRewardByStage(int a, int b, int c) const {
    return jBool(key("get_star_reward_stage%02d_%d_%02d", a, b, c));
}
void C_DATA_MANAGER::setIsScenarioOpen(int n, bool on) { jSetBool(key("is_scenario_open_%02d", n), on, true); }
bool C_DATA_MANAGER::getIsScenarioOpen(int n) const { return jBool(key("is_scenario_open_%02d", n)); }
void C_DATA_MANAGER::setIsPassReward(int p, int t, int s, bool on) {
    jSetBool(key("passtype%02d_%02d_%02d", p, t, s), on, true);
}
bool C_DATA_MANAGER::getIsPassReward(int p, int t, int s) const { return jBool(key("passtype%02d_%02d_%02d", p, t, s)); }
void C_DATA_MANAGER::setIsGetAllPassReward(int p, bool on) { jSetBool(key("all_pass_reward_get_%02d", p), on, true); }
bool C_DATA_MANAGER::getIsGetAllPassReward(int p) const { return jBool(key("all_pass_reward_get_%02d", p)); }
void C_DATA_MANAGER::setPassStartTime(int p, int t, bool flush) { jSetInt(key("pass_start_time_%02d", p), t, flush); }
int C_DATA_MANAGER::getPassStartTime(int p) const { return jInt(key("pass_start_time_%02d", p)); }

// Adds up the stars of 12 x 10 stages. Both pass checks derive their opened steps from this one
// sum.
int C_DATA_MANAGER::getTotalClearStageNormalPoint() const {
    int sum = 0;
    for (int m = 0; m < 12; ++m)
        for (int s = 0; s < 10; ++s) sum += m_stage[m][s].star;
    return sum;
}

namespace {
// An opened step (1..steps) of the free track, or of the second track when unlocked, is untaken.
template <class Taken>
bool passOpen(int steps, bool unlocked, Taken taken) {
    // taken is called with the track (1 free, 2 unlocked by purchase) and the step. The search
    // ends at the first reward not yet collected, and zero steps gives false.
    for (int s = 1; s <= steps; ++s)
        if (!taken(1, s)) return true;
    if (!unlocked) return false;
    for (int s = 1; s <= steps; ++s)
        if (!taken(2, s)) return true;
    return false;
}
}  // namespace

bool C_DATA_MANAGER::checkIsPass1() const {
    const int stars = getTotalClearStageNormalPoint();
    if (stars < 5 || stars > 59) return false;
    // One step opens per 5 stars, rounded down: 23 stars open steps 1 to 4.
    return passOpen(stars / 5, getIsPassPurchase(1), [this](int t, int s) { return getIsPassReward(1, t, s); });
}
// The second pass counts only the stars beyond 60, so 65 stars open its step 1 and 87 stars open
// steps 1 to 5.
bool C_DATA_MANAGER::checkIsPass2() const {
    const int stars = getTotalClearStageNormalPoint();
    if (stars <= 64) return false;
    return passOpen((stars - 60) / 5, getIsPassPurchase(2), [this](int t, int s) { return getIsPassReward(2, t, s); });
}
// Clears 12 steps on two tracks of two passes, 48 marks, then the purchase and all-taken flags.
// The writes are left unflushed so that the single jFlush at the end covers them together. Pass
// start times are not touched.
void C_DATA_MANAGER::resetAllPassData() {
    for (int s = 1; s <= 12; ++s)
        for (int p = 1; p <= 2; ++p)
            for (int t = 1; t <= 2; ++t) jSetBool(key("passtype%02d_%02d_%02d", p, t, s), false, false);
    for (int p = 1; p <= 2; ++p) {
        jSetBool(key("pass_purchase_possible_%02d", p), false, false);
        jSetBool(key("all_pass_reward_get_%02d", p), false, false);
    }
    jFlush();
}

void C_DATA_MANAGER::achieveCollection(int s, int k, bool) {
    if (!collection(s, k)) return;
    m_bAchieveCollection[s][k] = true;
    jSetBool(key("achieve_collection_stage%02d_%02d", s, k), true, true);
    auto& marks = m_bAchieveCollection[s];
    // Mark 5 completes the set: once marks 1 to 4 are all on, it is switched on here without a
    // call of its own. With 1, 2 and 3 already on, a call with k = 4 stores both 4 and 5.
    if (marks[1] && marks[2] && marks[3] && marks[4]) {
        marks[5] = true;
        jSetBool(key("achieve_collection_stage%02d_%02d", s, 5), true, true);
    }
    // Raises the lobby dot even when the mark was already on. setIsCollection does not flush its
    // write.
    setIsCollection(true);
}
bool C_DATA_MANAGER::getIsAchieveCollection(int s, int k) const { return collection(s, k) && m_bAchieveCollection[s][k]; }
// The bonus for mark k is in column k + 2, so marks 1 to 5 read columns 3 to 7. It is returned
// whether or not the mark has been achieved.
float C_DATA_MANAGER::getCollectionBonusStat(int s, int k) {
    return collection(s, k) ? static_cast<float>(getXmlGameDouble("collection", s, k + 2)) : 0.0f;
}
// Gives 0 for a mark not achieved or out of range, so callers can add the results up without
// checking first.
float C_DATA_MANAGER::getAchieveCollectionBonusStat(int s, int k) {
    return getIsAchieveCollection(s, k) ? getCollectionBonusStat(s, k) : 0.0f;
}
int C_DATA_MANAGER::getAchieveCollectionCountAll() const {
    int n = 0;
    for (int s = 1; s <= 12; ++s)
        for (int k = 1; k <= 5; ++k) n += m_bAchieveCollection[s][k] ? 1 : 0;
    return n;
}
// Store and member array are cleared in the same loop, because getIsAchieveCollection reads only
// the array. The flush waits until the loop is done.
void C_DATA_MANAGER::resetCollection() {
    for (int s = 1; s <= 22; ++s)
        for (int k = 1; k <= 5; ++k) {
            jSetBool(key("achieve_collection_stage%02d_%02d", s, k), false, false);
            m_bAchieveCollection[s][k] = false;
        }
    jFlush();
}
// True as soon as one of pets 0 to 4 passes both tests: the mana stones cover its upgrade cost and
// getPetisPayment holds for it.
bool C_DATA_MANAGER::checkIsPetEnhance() {
    for (int p = 0; p < 5; ++p)
        if (m_dManaStone >= getPetUpgradeCost(p) && getPetisPayment(p)) return true;
    return false;
}

// Sets the member and the store together, without a flush. The matching getter reloads the member
// from the store, which is why it is not const; the rune and collection dots work the same way.
void C_DATA_MANAGER::setIsEquipment(bool b) {
    m_bIsEquipmentDot = b;
    jSetBool("red_dot_is_equipment", b, false);
}
bool C_DATA_MANAGER::getIsEquipment() { return m_bIsEquipmentDot = jBool("red_dot_is_equipment"); }
void C_DATA_MANAGER::setIsRune(bool b) {
    m_bIsRuneDot = b;
    jSetBool("red_dot_is_rune", b, false);
}
bool C_DATA_MANAGER::getIsRune() { return m_bIsRuneDot = jBool("red_dot_is_rune"); }
bool C_DATA_MANAGER::getIsCharacterStat() { return m_bIsStatDot = jBool("is_stat_up"); }
void C_DATA_MANAGER::setIsCollection(bool b) {
    m_bIsCollectionDot = b;
    jSetBool("is_collection", b, false);
}
bool C_DATA_MANAGER::getIsCollection() { return m_bIsCollectionDot = jBool("is_collection"); }
