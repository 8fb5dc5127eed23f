// Crafting materials: amounts, per-battle counters, recipe checks, spending and refunds.
#include "state/C_DATA_MANAGER.h"

namespace {
// Valid slots are 0 to 29. Outside them the setters do nothing and the getters return 0.
bool material(int m) { return m >= 0 && m < 30; }
}  // namespace

// Adds x to the amount instead of replacing it, and stops at zero: 3 held with x = -5 leaves 0.
// The write is not flushed; saveGroceryValue can do that. Reading back keeps the member equal to
// what the store returns.
void C_DATA_MANAGER::setGroceryValue(int m, double x) {
    if (!material(m)) return;
    const double next = m_dGrocery[m] + x;
    m_dGrocery[m] = next <= 0 ? 0 : next;
    jSetDouble(key("grocery_%03d_values", m), m_dGrocery[m], false);
    m_dGrocery[m] = jDouble(key("grocery_%03d_values", m));
}
void C_DATA_MANAGER::saveGroceryValue(int m, bool flush) {
    if (!material(m)) return;
    jSetDouble(key("grocery_%03d_values", m), m_dGrocery[m], flush);
    m_dGrocery[m] = jDouble(key("grocery_%03d_values", m));
}
double C_DATA_MANAGER::getGroceryValue(int m) const { return material(m) ? m_dGrocery[m] : 0.0; }
void C_DATA_MANAGER::setInGameGrocery(int m, double x) {
    if (material(m)) m_dGroceryBattle[m] += x;
}
double C_DATA_MANAGER::getInGameGrocery(int m) const { return material(m) ? m_dGroceryBattle[m] : 0.0; }

// Needs for materials 1 to 22 sit in columns 7 to 28 of the recipe's row. This only checks and
// spends nothing.
bool C_DATA_MANAGER::getIsCraftStone(int recipe) {
    for (int m = 1; m <= 22; ++m) {
        const int need = getXmlGameInt("craft", recipe, m + 6);
        if (need > 0 && m_dGrocery[m] < need) return false;
    }
    return true;
}
// Check getIsCraftStone first: a material that falls short is skipped here while the others are
// still taken.
void C_DATA_MANAGER::setCraftStoneMinValue(int recipe) {
    for (int m = 1; m <= 22; ++m) {
        const int need = getXmlGameInt("craft", recipe, m + 6);
        if (need > 0 && m_dGrocery[m] >= need) setGroceryValue(m, -need);
    }
}
void C_DATA_MANAGER::setSellStoneRefundValue(int recipe) {
    for (int m = 1; m <= 22; ++m) {
        const int need = getXmlGameInt("craft", recipe, m + 6);
        if (need <= 0) continue;
        // Integer division pays back a fifth rounded down: a need of 12 returns 2.
        setGroceryValue(m, need / 5);
        m_pUiLink->addRewardCell(m + 20, need / 5);
    }
}

void C_DATA_MANAGER::resetEnhanceAtOnce() {
    m_nEnhanceTotal = m_nEnhanceSuccess = m_nEnhanceFail = m_nEnhanceResult = m_nEnhanceRollSpent = 0;
}
