/*
 * Turns attacker and defender stats into landing thresholds, damage, critical factors and
 * yes-or-no rolls. The functions work on their arguments alone, and the roll r comes from the
 * caller; blowDamage is the exception and draws its own random number. The damage variants differ
 * mainly in how they treat penetration beyond defence and in the least damage they leave.
 */
#include "battle/units/C_BLOW_ROLLS.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace {
// A stat of no number counts as none.
float stat(float v) { return std::isnan(v) ? 0.0f : v; }
}  // namespace

int C_BLOW_ROLLS::whole(double v) {
    // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(v)) return 0;
    // The bounds are whole numbers a double holds exactly, so the cast stays inside the range.
    return static_cast<int>(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
}

std::int64_t C_BLOW_ROLLS::whole64(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 itself is past the range: the bounds stay a little inside it.
    constexpr double kMost = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(v, -kMost, kMost));
}

int C_BLOW_ROLLS::threshold(double t) {
    return whole(std::clamp(t, -double(kThresholdReach), double(kThresholdReach)));
}

// Acc 95.5 against dod 20.75 gives (95 - 20) * 10 = 750 before the clamp; landsUpTo keeps the
// fractions and gets 747.
int C_BLOW_ROLLS::heroLandsUpTo(float acc, float dod) {
    // Each stat whole first, then the difference: in double, where no whole float overflows.
    return threshold((std::trunc(double(stat(acc))) - std::trunc(double(stat(dod)))) * 10);
}

int C_BLOW_ROLLS::landsUpTo(float acc, float dod, int floor) {
    return std::max(threshold((stat(acc) - stat(dod)) * 10), floor);
}

double C_BLOW_ROLLS::heroMeleeDamage(double dmg, float def, float pen) {
    float d = def - pen;
    if (d < 0) d = 0;
    // Defence 110 after penetration turns the first term negative, so a blow of 1000 still deals 1
    // percent, 10.
    return std::max((1 - d * 0.01) * dmg, dmg * 0.01);
}

double C_BLOW_ROLLS::monsterMeleeDamage(double dmg, float def, float pen) {
    float d = def - pen;
    if (d <= 0) d = 0;
    dmg *= 1 - d * 0.01;
    // The same blow comes to -100 here and deals a flat 1.
    return dmg < 0 ? 1 : dmg;
}

double C_BLOW_ROLLS::bossMeleeDamage(double dmg, float def, float pen) {
    const float d = std::max(def - pen, 0.0f);
    const double kept = dmg * (1.0 - static_cast<double>(0.01f) * d);
    return kept < 0 ? 1 : kept;
}

double C_BLOW_ROLLS::fighterMeleeDamage(double dmg, float def, float pen, double floorShare) {
    float d = def - pen;
    if (d <= 0) d = 0;
    const double kept = dmg * (1 - d * 0.01);
    return kept < dmg * floorShare ? dmg * floorShare : kept;
}

double C_BLOW_ROLLS::shareMeleeDamage(double dmg, float defShare) { return (1 - defShare) * dmg; }

double C_BLOW_ROLLS::blowDamage(double small, double large) {
    const double gap = large - small;
    // Also catches NaN and reversed bounds; a gap below 1 would make the modulus zero. From 100 to
    // 110 the draw adds at most 9.
    if (!(gap >= 1)) return small;
    return small + static_cast<double>(eng::crand() % whole64(gap));
}

double C_BLOW_ROLLS::heroSkillDamage(double dmg, float magicDef, float magicPen) {
    const float d = magicDef - magicPen;
    // The difference is not held at zero: defence 10 against penetration 30 gives a factor of
    // about 1.2.
    const double damage = dmg * static_cast<float>(1 - d * 0.01f);
    return damage < 0 ? 1 : damage;
}

double C_BLOW_ROLLS::skillDamage(double dmg, float magicDef, float magicPen) {
    const float d = magicDef - magicPen;
    const double damage = dmg * (1 - d * 0.01);
    return damage < 0 ? 1 : damage;
}

// Strictly greater: 30 against 10 gives 200, so a roll of 199 is critical and 200 is not.
bool C_BLOW_ROLLS::critical(float crt, float crtDef, int r) { return (crt - crtDef) * 10 > r; }

bool C_BLOW_ROLLS::criticalByShare(float crtShare, int r) { return crtShare * 1000 > r; }

double C_BLOW_ROLLS::criticalFactor(float crtDmg, float crtDmgDef) { return 1 + (crtDmg - crtDmgDef) * 0.01; }

double C_BLOW_ROLLS::criticalFactor(float crtDmg, float crtDmgDef, double floor) {
    return std::max(criticalFactor(crtDmg, crtDmgDef), floor);
}

double C_BLOW_ROLLS::bossCriticalFactor(float crtDmg, float crtDmgDef) {
    const float factor = 1 + 0.01f * (crtDmg - crtDmgDef);
    return factor;
}

bool C_BLOW_ROLLS::instantKill(float die, float dieDef, int r) { return (die - dieDef) * 10.0 > r; }

// A lead of 0.5 beats rolls up to 499 here, but only up to 4 in instantKill.
bool C_BLOW_ROLLS::preciseInstantKill(float die, float dieDef, int r) { return (die - dieDef) * 1000.0 > r; }
