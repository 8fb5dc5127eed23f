// The nine currencies: capped adds, spends floored at 0, the top-bar icon pop.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Node.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// 1e16 as the balance was once kept in single precision; saves in the field hold this value.
const double kGoldCap = static_cast<double>(1e16f);
// Shared by soul stones and soul coins. It stays below 2 to the power 53, so a double still holds
// each whole number up to it exactly.
const double kSoulCap = 9999999999999990.0;
const double kSmallCap = 9999999.0;
const double kPowerRollCap = 10000.0;
// Event slot that addGold asks about before it raises the amount.
const int kGoldEventSlot = 5;
}  // namespace

// Changes the member through the reference and stores the same value, so the two stay in step.
// Only the upper end is limited: 9999990 dia plus 20 becomes 9999999. Use minCurrency to take
// away, since it has the floor at 0.
void C_DATA_MANAGER::addCurrency(double& v, const char* k, double cap, double amount, bool flush, eng::Node* icon) {
    const double next = v + amount;
    v = next >= cap ? cap : next;
    jSetDouble(k, v, flush);
    // A null icon means no animation, either because the caller did not ask for it or because the
    // sprite is not set.
    if (icon) setAnimation(icon);
}

// Spending more than is held leaves 0 and reports nothing: 30 less 50 gives 0. Callers must
// compare the balance with the price beforehand.
void C_DATA_MANAGER::minCurrency(double& v, const char* k, double amount, bool flush) {
    const double next = v - amount;
    v = next < 0 ? 0 : next;
    jSetDouble(k, v, flush);
}

void C_DATA_MANAGER::addGold(double amount, bool animate) {
    // The event bonus is applied before the cap, so 1000 becomes 1500 but the balance still cannot
    // pass the limit.
    if (getEventInfo(kGoldEventSlot)) amount *= 1.5;
    addCurrency(m_dGold, "gold", kGoldCap, amount, false, animate ? m_pGoldSprite.get() : nullptr);
}
void C_DATA_MANAGER::addDia(double amount, bool animate) {
    addCurrency(m_dDia, "dia", kSmallCap, amount, false, animate ? m_pDiaSprite.get() : nullptr);
}
void C_DATA_MANAGER::addSoulStone(double amount, bool animate) {
    addCurrency(m_dSoulStone, "soul_stone", kSoulCap, amount, false, animate ? m_pSoulStoneSprite.get() : nullptr);
}
void C_DATA_MANAGER::addSoulCoin(double amount, bool animate) {
    addCurrency(m_dSoulCoin, "soul_coin", kSoulCap, amount, false, animate ? m_pSoulCoinSprite.get() : nullptr);
}
void C_DATA_MANAGER::addGuildCoin(double amount, bool animate) {
    addCurrency(m_dGuildCoin, "guild_coin", kSmallCap, amount, false, animate ? m_pGuildCoinSprite.get() : nullptr);
}
void C_DATA_MANAGER::addEnhanceRoll(double amount, bool animate) {
    addCurrency(m_dEnhanceRoll, "upgrade_stone", kSmallCap, amount, false, animate ? m_pEnhanceRollSprite.get() : nullptr);
}
void C_DATA_MANAGER::addManaStone(double amount, bool) {
    // Mana stones have no top-bar icon.
    addCurrency(m_dManaStone, "mana_stone", kSmallCap, amount, false, nullptr);
}
void C_DATA_MANAGER::addHighEnhanceRoll(double amount, bool animate) {
    // Flushes at once, unlike the other adds.
    addCurrency(m_dHighEnhanceRoll, "high_enhance_roll", kSmallCap, amount, true,
                animate ? m_pHighEnhanceRollSprite.get() : nullptr);
}
void C_DATA_MANAGER::addPowerRoll(double amount) {
    addCurrency(m_dPowerRoll, "power_roll", kPowerRollCap, amount, false, nullptr);
}

void C_DATA_MANAGER::minGold(double amount) { minCurrency(m_dGold, "gold", amount, false); }
// The caller chooses whether to flush, so that a purchase can save the payment together with what
// was bought.
void C_DATA_MANAGER::minDia(double amount, bool flush) { minCurrency(m_dDia, "dia", amount, flush); }
void C_DATA_MANAGER::minSoulStone(double amount) { minCurrency(m_dSoulStone, "soul_stone", amount, false); }
void C_DATA_MANAGER::minSoulCoin(double amount) { minCurrency(m_dSoulCoin, "soul_coin", amount, false); }
void C_DATA_MANAGER::minGuildCoin(double amount) { minCurrency(m_dGuildCoin, "guild_coin", amount, false); }
// This spend and the mana stone, high enhance roll and power roll spends flush at once; gold, soul
// and guild coin spends wait for a later flush.
void C_DATA_MANAGER::minEnhanceRoll(double amount) { minCurrency(m_dEnhanceRoll, "upgrade_stone", amount, true); }
void C_DATA_MANAGER::minManaStone(double amount) { minCurrency(m_dManaStone, "mana_stone", amount, true); }
void C_DATA_MANAGER::minHighEnhanceRoll(double amount) {
    minCurrency(m_dHighEnhanceRoll, "high_enhance_roll", amount, true);
}
void C_DATA_MANAGER::minPowerRoll(double amount) { minCurrency(m_dPowerRoll, "power_roll", amount, true); }

// The save methods write the balance without changing it, letting the caller force a flush after
// unflushed adds or spends.
void C_DATA_MANAGER::saveSoulCoin(bool flush) { jSetDouble("soul_coin", m_dSoulCoin, flush); }
void C_DATA_MANAGER::saveGuildCoin(bool flush) { jSetDouble("guild_coin", m_dGuildCoin, flush); }
void C_DATA_MANAGER::saveManaStone(bool flush) { jSetDouble("mana_stone", m_dManaStone, flush); }
void C_DATA_MANAGER::savePowerRoll(bool flush) { jSetDouble("power_roll", m_dPowerRoll, flush); }

void C_DATA_MANAGER::setAnimation(eng::Node* sprite) {
    if (!sprite) return;
    // Stops a pop still running, so quick gains restart it instead of piling up. It also ends any
    // other action on the sprite.
    sprite->stopAllActions();
    // Both scales are absolute, so the icon ends at 1.0 even if the last pop was cut off halfway.
    // The whole pop takes 0.15 seconds.
    sprite->runAction(eng::Sequence::create(eng::EaseOut::create(eng::ScaleTo::create(0.1f, 1.2f), 5.0f),
                                            eng::EaseOut::create(eng::ScaleTo::create(0.05f, 1.0f), 5.0f)));
}

// Null puts the built-in link back, so the pointer set here is never null.
void C_DATA_MANAGER::setUiLink(C_DATA_MANAGER_UI_LINK* link) { m_pUiLink = link ? link : &m_defaultUiLink; }
