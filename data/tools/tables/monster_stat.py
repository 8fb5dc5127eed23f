"""Monster statistics and drops by level, row = level 1..3500 (rows 1..30 are also read by monster
number for the field mobs' stone counts)."""
import _progression as pr
import _side_modes as side

COMMENT = ("0 level, 1 label, 2 min attack, 3 max attack, 4 magic attack, 5 crit, 6 crit damage, 7 penetration, "
           "8 magic penetration, 9 accuracy, 10 instant kill, 11 hp, 12 defence, 13 magic defence, 14 dodge, "
           "15 crit resistance (also the experience of bosses and stage objects), 16 crit damage resistance "
           "(also the lowest item level dropped), 17 regeneration (also the highest item level), "
           "18 instant-kill resistance, 19 effect resistance (also the fewest soul stones), 20 gold, "
           "21 experience, 22-23 fewest and most diamonds, 24 item chance per 10000 (diamond chance per 1000), "
           "25-26 fewest and most upgrade stones, 27 upgrade-stone chance per 1000, 28 soul-stone chance per "
           "1000, 29-30 fewest and most soul stones (the field mobs' elites drop stones at a fifth of the "
           "chances, the counts read at the monster number's row), "
           "31-32 fewest and most of material 1, 33 its chance per 10000, 34-35 fewest and most of the area "
           "material, 36 its chance per 10000")


def row(lv):
    item_lo = min(45, 1 + (lv - 1) // 5)
    # Crit, penetration, accuracy, defence, dodge and crit resistance are percentage points: why in
    # _stat_scales.py; past the hero's last level they stay at level 99's. HP, attack and experience
    # follow from the story's progression: the hero of the monster's level in the kit of that level
    # (_progression.py says how), and past level 99 the side modes' growth (_side_modes.py says why).
    m = lambda stat: side.points(stat, lv)  # noqa: E731
    return [lv, "lv%d" % lv, side.monster_atk_min(lv), side.monster_atk_max(lv), side.monster_magic(lv), m("crit"),
            round(120.0 + 0.5 * min(lv, side.TOP), 1), m("pen"), m("magic_pen"), m("acc"),
            0.0, side.monster_hp(lv), m("def"), m("magic_def"),
            m("dodge"), side.crit_resistance(lv), item_lo, item_lo + 2, 0.0, 1.0, float(10 + 3 * lv),
            pr.monster_exp(lv), 1, 3, min(100, 50 + lv // 4), 1, 3, 50, 50, 1, 3, 1, 3, 3000, 1, 2, 2000]


def rows():
    return [row(lv) for lv in range(1, side.TOP_ROW + 1)]
