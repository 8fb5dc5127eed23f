#pragma once
// The chances and cuts of a blow, as the units that take one roll them: whether it lands against
// dodge, what share of it gets through defence and whether it is critical. Every unit that takes
// a blow rolls it here; where units differ (a floor, the precision a factor is formed in, the
// scale a stat is read on) the difference is an argument or a rule of its own below. The stats
// are read as percentage points (data/tools/tables/_stat_scales.py) unless a rule says
// otherwise; the tests read the same rules over the shipped tables. Whatever a copy, a save or a
// table holds, a stat is brought inside a roll's reach before it is taken whole: a roll comes out
// as it always did for every value a roll can tell apart, and none casts past an integer's range.
#include <cstdint>

class C_BLOW_ROLLS {
public:
    // --- A stat or a table's number taken whole for a roll or for what a roll draws: truncated
    // toward zero, held inside the integer's range, 0 for no number.
    static int whole(double v);
    static std::int64_t whole64(double v);

    // --- Landing: a blow lands when r = rand() % 1000 is at most the threshold. A threshold past
    // every roll either way is held at +-kThresholdReach (no roll tells those apart); a stat of no
    // number counts as none, and a difference of none (endless against endless) as 0.
    static constexpr int kThresholdReach = 1000000;

    // The hero's (and the trial hero's): (accuracy - dodge) x 10, each taken whole first, with no
    // floor.
    static int heroLandsUpTo(float acc, float dod);
    // A monster's or a fighter's: (accuracy - dodge) x 10 taken whole, never below `floor`.
    static int landsUpTo(float acc, float dod, int floor);

    // --- Melee cuts: d = defence - penetration, at least 0, takes d % off the blow.

    // On the hero: never below 1 % of the blow.
    static double heroMeleeDamage(double dmg, float def, float pen);
    // On a monster (and the hero's flat hits, the touches of a trial fighter): 1 when the cut
    // leaves less than nothing.
    static double monsterMeleeDamage(double dmg, float def, float pen);
    // On a boss monster: as on a monster, but the 0.01 of the percent is a single-precision value
    // widened to double (d = 100 leaves a sliver, not 0).
    static double bossMeleeDamage(double dmg, float def, float pen);
    // On an arena fighter: never below `floorShare` of the blow.
    static double fighterMeleeDamage(double dmg, float def, float pen, double floorShare);
    // On a unit whose defence is a fraction of the blow (the armature units): (1 - def) of it,
    // the share formed in single precision, unbounded.
    static double shareMeleeDamage(double dmg, float defShare);

    // --- A plain blow's damage: the small attack and a roll below the whole gap up to the large
    // one (the small attack alone while that gap is under one point). The gap is whole points in
    // 64 bits: grown attacks reach gaps no int holds.
    static double blowDamage(double small, double large);

    // --- Skill and projectile cuts: d = magic defence - magic penetration, not clamped (a
    // negative magic defence adds to the blow); 1 when the cut leaves less than nothing.

    // The factor formed in single precision (the hero, the bosses, the week dragon): a magic
    // defence of exactly 100 leaves 0.
    static double heroSkillDamage(double dmg, float magicDef, float magicPen);
    // The factor formed in double precision (the stage monsters, copy bosses, NPCs and fighters).
    static double skillDamage(double dmg, float magicDef, float magicPen);

    // --- Criticals

    // Critical when (crit chance - crit resistance) x 10 > r, r = rand() % 1000.
    static bool critical(float crt, float crtDef, int r);
    // Critical when a crit chance read as a fraction (the armature units') x 1000 > r, with no
    // resistance.
    static bool criticalByShare(float crtShare, int r);
    // The factor a critical multiplies the blow by: 1 + (crit damage - its resistance) %.
    static double criticalFactor(float crtDmg, float crtDmgDef);
    // The same, never below `floor` (a world boss's resistance never softens a critical).
    static double criticalFactor(float crtDmg, float crtDmgDef, double floor);
    // A boss monster's: 1 + 0.01 x (crit damage - its resistance), formed in single precision.
    static double bossCriticalFactor(float crtDmg, float crtDmgDef);

    // --- Instant kill: the blow takes what the unit's rule says when (rate - resistance) x 10 > r,
    // r = rand() % 1000, the product formed in double precision.
    static bool instantKill(float die, float dieDef, int r);
    // The stage monsters' precise rule, in hundred-thousandths: (rate - resistance) x 1000 > r,
    // r = rand() % 100000.
    static bool preciseInstantKill(float die, float dieDef, int r);

private:
    // A threshold as a whole number: truncated toward zero, held at +-kThresholdReach, 0 for NaN.
    static int threshold(double t);
};
