#pragma once
// The chances and cuts of a blow, as the units that take one roll them: whether it lands against
// dodge, what share of it gets through defence and whether it is critical. Every unit that takes
// a blow rolls it here; where units differ (a floor, the precision a factor is formed in, the
// scale a stat is read on) the difference is an argument or a rule of its own below. The stats
// are read as percentage points (data/tools/tables/_stat_scales.py) unless a rule says
// otherwise; the tests read the same rules over the shipped tables.
class C_BLOW_ROLLS {
public:
    // --- Landing: a blow lands when r = rand() % 1000 is at most the threshold.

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
};
