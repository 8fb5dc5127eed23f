/*
 * Sends each sword blow through the shared town strike, once in full and, with an extra-hit
 * percentage set, once more for that share; feedback follows only when the full strike lands.
 */
#include "battle/units/lobby/C_LOBBY_HERO.h"

#include "battle/units/lobby/C_LOBBY_TOWN_RULES.h"

void C_LOBBY_HERO::landGroundBlow(int s, double damage) {
    const bool struck = C_LOBBY_TOWN_RULES::strike(this, damage);
    // At 30 percent a blow of 200 strikes again for 60.
    if (m_fExtraHitPercent > 0) C_LOBBY_TOWN_RULES::strike(this, damage * m_fExtraHitPercent * 0.01);
    if (struck) blowFeedback(s, comboStepTime);
}

void C_LOBBY_HERO::landAirBlow(int s, double damage) {
    const bool struck = C_LOBBY_TOWN_RULES::strike(this, damage);
    if (m_fExtraHitPercent > 0) C_LOBBY_TOWN_RULES::strike(this, damage * m_fExtraHitPercent * 0.01);
    if (struck) blowFeedback(s, jumpAttackStepTime);
}

void C_LOBBY_HERO::forwardStep() { C_LOBBY_TOWN_RULES::forwardStep(this, m_winSize.width); }
