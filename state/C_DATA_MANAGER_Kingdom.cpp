// The twenty kingdom buildings: levels, pay countdowns and the gold they pay.
#include "state/C_DATA_MANAGER.h"

namespace {
bool valid(int n) { return n >= 0 && n < 20; }
}  // namespace

void C_DATA_MANAGER::updateKingdom(float dt) {
    for (int n = 0; n < 20; ++n) {
        // The countdown falls by the same dt that raises the check time, so between payments one
        // tells the time left and the other the time passed.
        m_fKingdomIntervalTime[n] -= dt;
        m_fKingdomCheckTime[n] += dt;
        // A countdown of exactly 0 does not pay yet. The refill overwrites the overshoot: -0.3
        // with an interval of 5 becomes 5, not 4.7.
        if (m_fKingdomIntervalTime[n] < 0) {
            // One payment per call, however long the step was.
            m_fKingdomIntervalTime[n] = static_cast<float>(getXmlGameDouble("kingdom", n + 1, 4));
            m_fKingdomCheckTime[n] = 0;
            addGold(getKingdomGetGoldSum(n), false);
        }
    }
}

double C_DATA_MANAGER::getKingdomGetGoldSum(int n) {
    if (!valid(n)) return 0;
    // Pay grows in step with the level, and level 0 pays nothing. With 10 and 2 in the table
    // cells, level 3 gives 10 * 3 * 2 = 60.
    return getXmlGameDouble("kingdom", n + 1, 5) * m_nKingdomLv[n] * getXmlGameDouble("kingdom", n + 1, 6);
}
double C_DATA_MANAGER::getKingdomUpgradeCost(int n) {
    if (!valid(n)) return 0;
    // Base plus a step per level: 100 and 50 at level 3 cost 250.
    return getXmlGameDouble("kingdom", n + 1, 2) + getXmlGameDouble("kingdom", n + 1, 3) * m_nKingdomLv[n];
}
void C_DATA_MANAGER::setKingdomLevel(int n, int add) {
    if (!valid(n)) return;
    m_nKingdomLv[n] += add;
    saveKingdomLevel(n);
}
void C_DATA_MANAGER::saveKingdomLevel(int n) {
    if (!valid(n)) return;
    jSetInt(key("kingdom_%02d_level", n), m_nKingdomLv[n], true);
    for (int k = 0; k < 20; ++k) m_nKingdomLv[k] = jInt(key("kingdom_%02d_level", k));
}
int C_DATA_MANAGER::getKingdomLevel(int n) const { return valid(n) ? m_nKingdomLv[n] : 0; }
float C_DATA_MANAGER::getNowTime(int n) const { return valid(n) ? m_fKingdomNowTime[n] : 0.0f; }
float C_DATA_MANAGER::getKingdomIntervalTime(int n) const { return valid(n) ? m_fKingdomIntervalTime[n] : 0.0f; }
float C_DATA_MANAGER::getKingdomCheckTime(int n) const { return valid(n) ? m_fKingdomCheckTime[n] : 0.0f; }
