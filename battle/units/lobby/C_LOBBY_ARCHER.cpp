/*
 * Turns the combo and jump-attack steps into flights of arrows, each step ending in a screen shake
 * and a 0.01 hit pause, and leaves the forward step to the shared town rules.
 */
#include "battle/units/lobby/C_LOBBY_ARCHER.h"

#include "battle/units/lobby/C_LOBBY_TOWN_RULES.h"

void C_LOBBY_ARCHER::landGroundBlow(int s, double damage) {
    if (s >= 1 && s <= 6) {
        const float o = facesRight() ? 180.0f : 0.0f;
        shootArrow(damage, o + 180, 180 - o);
        shakeScreen(comboStepTime[s - 1] * 0.5f, 1.5f, 1.0f);
    } else {
        // The seventh step: a fan of five full arrows 3 degrees apart.
        const float o = facesRight() ? 0.0f : 180.0f;
        // k takes 0, 3, 6, 9 and 12, so facing right the first angle runs -6, -3, 0, 3, 6 while
        // the second mirrors it from 6 to -6.
        for (int k = 0; k <= 12; k += 3) shootArrow(damage, o - 6 + k, o + 6 - k);
        shakeScreen(0.75f, 1.5f, 2.5f);
    }
    hitPause(0.01f);
}

void C_LOBBY_ARCHER::landAirBlow(int s, double damage) {
    if (s >= 1 && s <= 3) {
        const float a = facesRight() ? 0.0f : 180.0f;
        shootArrow(damage, a, a);
        shakeScreen(jumpAttackStepTime[s - 1] * 0.5f, 1.5f, 1.0f);
    } else {
        // The dive: a ring of 36 arrows of a tenth each.
        for (int k = 0; k < 360; k += 10) shootArrow(damage * 0.1, static_cast<float>(-k), static_cast<float>(k));
        shakeScreen(0.75f, 1.5f, 2.5f);
    }
    hitPause(0.01f);
}

void C_LOBBY_ARCHER::forwardStep() { C_LOBBY_TOWN_RULES::forwardStep(this, m_winSize.width); }
