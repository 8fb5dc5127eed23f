// Experience and VIP potions, dungeon keys, membership, the gold ticket, draw and shop marks,
// ad-reward hand-over flags and the server's event flags.
#include <algorithm>

#include "engine/core/JsonNumber.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// A gold ticket never runs longer than this; a longer remainder is a clock not yet in step.
constexpr int kTicketLongestSeconds = 4406399;
}

// n may be negative, but the stock never falls below 0: 3 with n = -5 gives 0.
void C_DATA_MANAGER::addExpPotionValue(int n) {
    m_nExpPotionValue = std::max(0, m_nExpPotionValue + n);
    saveExpPotionValue(false);
}
void C_DATA_MANAGER::minExpPotionValue(int n) {
    m_nExpPotionValue = std::max(0, m_nExpPotionValue - n);
    saveExpPotionValue(false);
}
void C_DATA_MANAGER::saveExpPotionValue(bool flush) {
    saveAndReread("exp_potion_value", m_nExpPotionValue, flush);
}
void C_DATA_MANAGER::setIsExp(bool b) {
    m_bIsExp = b;
    saveIsExp(false);
}
void C_DATA_MANAGER::saveIsExp(bool flush) {
    saveAndReread("is_exp", m_bIsExp, flush);
}
// t replaces the old time and is flushed at once, whereas the potion count and the on/off flag
// wait for a later flush.
void C_DATA_MANAGER::setExpTime(int t) {
    m_nExpTime = t;
    saveExpTime(true);
}
void C_DATA_MANAGER::saveExpTime(bool flush) {
    saveAndReread("exp_time", m_nExpTime, flush);
}
void C_DATA_MANAGER::addVipPotionValue(int n) {
    m_nVipPotionValue = std::max(0, m_nVipPotionValue + n);
    saveVipPotionValue(false);
}
// Taking more than is held ends at 0 and isn't reported, so a caller that needs the full amount
// has to check the stock first.
void C_DATA_MANAGER::minVipPotionValue(int n) {
    m_nVipPotionValue = std::max(0, m_nVipPotionValue - n);
    saveVipPotionValue(false);
}
void C_DATA_MANAGER::saveVipPotionValue(bool flush) {
    saveAndReread("vip_potion_value", m_nVipPotionValue, flush);
}
void C_DATA_MANAGER::setIsVip(bool b) {
    m_bIsVip = b;
    saveIsVip(false);
}
void C_DATA_MANAGER::saveIsVip(bool flush) {
    saveAndReread("is_vip", m_bIsVip, flush);
}
// Same pattern as setExpTime: the time is flushed immediately, the VIP flag and stock are not.
void C_DATA_MANAGER::setVipTime(int t) {
    m_nVipTime = t;
    saveVipTime(true);
}
void C_DATA_MANAGER::saveVipTime(bool flush) {
    saveAndReread("vip_time", m_nVipTime, flush);
}
// n is added to the purchases so far. Passing the new total would count the earlier ones twice.
void C_DATA_MANAGER::setVipPotionCount(int n) {
    m_nVipPotionPurchaseCount += n;
    jSetInt("vip_potion_purchase_count", m_nVipPotionPurchaseCount, false);
}
void C_DATA_MANAGER::setEnhanceRollPurchseValue(int n) {
    m_nEnhanceRollPurchaseValue += n;
    jSetInt("enhance_roll_purchase_value", m_nEnhanceRollPurchaseValue, false);
}

void C_DATA_MANAGER::setKeySilver(int n, bool flush) {
    // The change is applied within 0 to 99: 97 plus 5 gives 99 and the surplus is lost, while 1
    // minus 2 gives 0. The red and gold keys follow the same rule, and the caller decides whether
    // to flush.
    m_nKeySilver = std::clamp(m_nKeySilver + n, 0, 99);
    saveKeySilver(flush);
}
void C_DATA_MANAGER::setKeyRed(int n, bool flush) {
    m_nKeyRed = std::clamp(m_nKeyRed + n, 0, 99);
    saveKeyRed(flush);
}
void C_DATA_MANAGER::setKeyGold(int n, bool flush) {
    m_nKeyGold = std::clamp(m_nKeyGold + n, 0, 99);
    saveKeyGold(flush);
}

// Stored and flushed first, then the member is read back, so the flag in memory is what the store
// holds.
void C_DATA_MANAGER::setIsMembership(bool b) {
    jSetBool("is_membership", b, true);
    m_bIsMembership = jBool("is_membership");
}
void C_DATA_MANAGER::setIsPurchaseBoostPack(bool b) {
    jSetBool("is_purchase_boostpack", b, true);
    m_bIsPurchaseBoostPack = jBool("is_purchase_boostpack");
}

// This time and the possible time below are absolute values that replace the old ones.
// getGoldticketRemainingDays uses only the latter.
void C_DATA_MANAGER::setGoldticketPurchaseTime(int t) {
    m_nTicketGoldPurchaseTime = t;
    jSetInt("ticket_gold_purchase_time", t, true);
}
void C_DATA_MANAGER::setGoldticketPossibleTime(int t) {
    m_nTicketGoldPossibleTime = t;
    jSetInt("ticket_gold_possible_time", t, true);
}
void C_DATA_MANAGER::setIsGoldTicketGetReward(bool b) {
    m_bTicketGoldIsGetReward = b;
    jSetBool("ticket_gold_is_get_reward", b, true);
}
// Adds n to the current count alone. The total below has its own method and isn't raised from
// here, so a caller has to update both.
void C_DATA_MANAGER::setGoldticketGetCount(int n) {
    m_nTicketGoldGetCount += n;
    jSetInt("ticket_gold_get_count", m_nTicketGoldGetCount, false);
}
void C_DATA_MANAGER::setGoldticketGetCountTotal(int n) {
    m_nTicketGoldGetCountTotal += n;
    jSetInt("ticket_gold_get_count_total", m_nTicketGoldGetCountTotal, false);
}
int C_DATA_MANAGER::getGoldticketRemainingDays() const {
    // A server time of 0 means none has been received. Without this check the whole end time would
    // be taken for the remainder.
    if (m_nServerTime == 0) return 0;
    // Widened before the subtraction, so two distant times can't overflow an int.
    const long long s = static_cast<long long>(m_nTicketGoldPossibleTime) - m_nServerTime;
    // The limit is one second short of 51 days (51 * 86400 = 4406400), so the largest answer is
    // 50.
    if (s > kTicketLongestSeconds) return 0;
    // Only whole days count: 172799 seconds give 1, and less than a day left gives 0. A ticket
    // that ended a full day ago or more gives a negative number.
    return static_cast<int>(s / 86400);
}

// n is added to the running count and left unflushed, as with the grocery count below.
void C_DATA_MANAGER::setDiaGachaCount(int n) {
    m_nItemDiaGachaCount += n;
    jSetInt("item_dia_gacha_count", m_nItemDiaGachaCount, false);
}
void C_DATA_MANAGER::setDiaGachaCountGrocery(int n) {
    m_nGroceryDiaGachaCount += n;
    jSetInt("grocery_dia_gacha_count", m_nGroceryDiaGachaCount, false);
}
// Draw types 0, 1 and 3 each move their own tutorial quest, and other types only set the mark.
// setQuest_Tutorial_Value caps at the target, so repeated calls can't overshoot it.
void C_DATA_MANAGER::setIsGachaFree(int t, bool on) {
    // Taking a free draw is a step of the tutorial quests.
    if (t == 0) setQuest_Tutorial_Value(14, 1);
    else if (t == 1) setQuest_Tutorial_Value(15, 1);
    else if (t == 3) setQuest_Tutorial_Value(21, 1);
    jSetBool(key("is_get_free_gacha_%02d", t), on, true);
}
bool C_DATA_MANAGER::getIsGachaFree(int t) const { return jBool(key("is_get_free_gacha_%02d", t)); }
void C_DATA_MANAGER::setIsShopFree(int n, bool on) { jSetBool(key("is_get_free_shop_%02d", n), on, true); }
bool C_DATA_MANAGER::getIsShopFree(int n) const { return jBool(key("is_get_free_shop_%02d", n)); }
void C_DATA_MANAGER::setOffLineRewardCount(int n) {
    // This count has no member: it is read from the store, raised by n and written back, so the
    // getter is current straight away. The ad count below works the same way.
    jSetInt("offline_reward_count", jInt("offline_reward_count") + n, false);
}
int C_DATA_MANAGER::getOffLineRewardCount() const { return jInt("offline_reward_count"); }
void C_DATA_MANAGER::setOffLineReward_AdMobCount(int n) {
    jSetInt("offline_reward_admob_count", jInt("offline_reward_admob_count") + n, false);
}
int C_DATA_MANAGER::getOffLineReward_AdMobCount() const { return jInt("offline_reward_admob_count"); }

// Event flags stay in memory and are never stored, so they have to be set again from a server
// reply after a restart.
void C_DATA_MANAGER::setEventInfo(int slot, bool on) {
    if (slot >= 0 && slot < static_cast<int>(m_bEventInfo.size())) m_bEventInfo[slot] = on;
}
bool C_DATA_MANAGER::getEventInfo(int slot) const {
    return (slot >= 0 && slot < static_cast<int>(m_bEventInfo.size())) ? m_bEventInfo[slot] : false;
}
void C_DATA_MANAGER::setEventInfoFromReply(const Json::Value& reply) {
    // Pairs each flag's slot with the reply member that controls it. Slots not listed here keep
    // their value when a reply arrives.
    static const std::pair<int, const char*> kSlots[] = {
        {0, "dia_event_num"}, {3, "stone_gacha_event_num"}, {5, "get_gold_event"}, {6, "get_exp_event"}};
    for (const auto& [slot, member] : kSlots) {
        // Looking up a member by name is only valid on an object, so any other kind of reply is
        // replaced by a null value. A null, like a missing member, is neither number nor string,
        // and the event is switched off.
        const Json::Value& v = reply.isObject() ? reply[member] : Json::Value::nullSingleton();
        bool on = false;
        // The reply may carry the flag as a number or as text. Only 1 or exactly "1" turns the
        // event on, so 2 or "01" leaves it off.
        if (v.isNumeric()) on = eng::JsonNumber::toInt(v, 0) == 1;
        else if (v.isString()) on = v.asString() == "1";
        setEventInfo(slot, on);
    }
}
