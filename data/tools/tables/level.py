"""Hero levels 1..99: experience spans and the base stats of each level."""
import _hp_regen
import _progression
import _stat_scales

COMMENT = ("0 level, 1 label, 2 exp to next level, 3 total exp at the end of the level, 4 min attack, "
           "5 max attack, 6 magic attack, 7 crit chance, 8 crit damage, 9 penetration, 10 unused, 11 accuracy, "
           "12 unused, 13 hp, 14 defence, 15 magic defence, 16 dodge, 17 crit resistance, "
           "18 crit damage resistance, 19 hp regeneration (a fraction of max hp), 20 unused, 21 effect resistance")


# Column 19, HP regeneration, is a fraction of max HP: 0.0002 a level, why in _hp_regen.py.
# Columns 7, 14 and 15 (crit, defence, magic defence) are percentage points: why in _stat_scales.py.


def rows():
    out, total = [], 0
    for lv in range(1, 100):
        need = _progression.need(lv)
        total += need
        out.append([lv, "lv%d" % lv, need, total,
                    _progression.level_attack("atk_min", lv), _progression.level_attack("atk_max", lv),
                    _progression.level_attack("atk_magic", lv),
                    _stat_scales.hero("crit", lv), _progression.level_crit_damage(lv), 1.0 + 0.05 * lv, 0,
                    80 + lv, 0, _progression.hero_base_hp(lv), _stat_scales.hero("def", lv), _stat_scales.hero("magic_def", lv),
                    2.0 + 0.05 * lv, 1.0 + 0.03 * lv, 1.0 + 0.03 * lv, round(_hp_regen.PER_LEVEL * lv, 6), 0,
                    1.0 + 0.04 * lv])
    return out
