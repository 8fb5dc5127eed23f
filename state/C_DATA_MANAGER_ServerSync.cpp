// Values the game-server client reports and the resets the server's day boundaries run.
#include <algorithm>
#include <cstdlib>

#include "state/C_DATA_MANAGER.h"

void C_DATA_MANAGER::initUserNumber() { m_nUserNumber = jInt("user_number"); }

double C_DATA_MANAGER::getAttackPowerMaxAll() const {
    double sum = 0;
    for (int h = 0; h < 5; ++h) sum += getAttackPower(h);
    return sum;
}

void C_DATA_MANAGER::initBossCount(int i) {
    if (i >= 0 && i < 20) m_nBossCount[i] = jInt(key("boss_count_%02d", i));
}
