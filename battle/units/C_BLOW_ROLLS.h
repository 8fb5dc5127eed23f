#pragma once
// The chances and cuts of a blow, as the units that take one roll them: whether it lands against
// dodge, what share of it gets through defence and whether it is critical. The stats are read as
// percentage points (data/tools/tables/_stat_scales.py); the tests read the same rules over the
// shipped tables.
class C_BLOW_ROLLS {
public:
    // The hero's melee roll r = rand() % 1000 lands up to this: (accuracy - dodge) x 10, each
    // taken whole first, with no floor.
    static int heroLandsUpTo(float acc, float dod);
    // A monster's or a fighter's: (accuracy - dodge) x 10 taken whole, never below `floor`.
    static int landsUpTo(float acc, float dod, int floor);
    // A melee blow on the hero after defence: 1 - d % of it, d = defence - penetration (at least
    // 0), never below 1 % of the blow.
    static double heroMeleeDamage(double dmg, float def, float pen);
    // A melee blow on a monster after defence: 1 - d % of it, d as above; 1 when that is negative.
    static double monsterMeleeDamage(double dmg, float def, float pen);
    // A melee blow on an arena fighter after defence: 1 - d %, d as above, never below
    // `floorShare` of the blow.
    static double fighterMeleeDamage(double dmg, float def, float pen, double floorShare);
    // A skill or a projectile on the hero: 1 - d % with d = magic defence - magic penetration (not
    // clamped); 1 when negative.
    static double heroSkillDamage(double dmg, float magicDef, float magicPen);
    // Critical when (crit chance - crit resistance) x 10 > r, r = rand() % 1000.
    static bool critical(float crt, float crtDef, int r);
    // The factor a critical multiplies the blow by: 1 + (crit damage - its resistance) %.
    static double criticalFactor(float crtDmg, float crtDmgDef);
};
