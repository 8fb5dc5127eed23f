"""The hero tower's opponents, one a row: level, three skills, costume, stats, potion bonuses
(fractions) and the purse of gold, diamonds, experience and upgrade stones. Each fights as the
hero of its level in the kit of that level (_side_modes.py says why)."""
import _side_modes as side
import _skills

COMMENT = ("0 row, 1 label, 2..3 unused, 4 level, 5..10 unused, 11..13 skills of slots 1..3, 14 paid costume, "
           "15 costume number, 16 HP, 17 MP, 18 attack min, 19 attack max, 20 magic attack, 21 defence, "
           "22 magic defence, 23 accuracy, 24 dodge, 25 critical chance, 26 critical damage, 27 penetration, "
           "28 instant kill, 29 instant-kill resist, 30 critical resist, 31 critical-damage resist, "
           "32 HP regeneration rate, 33 MP regeneration rate, 34..39 potion bonuses 0..5, 40 unused, "
           "41..42 gold bounds, 43 experience, 44 diamond chance percent, 45..46 diamond bounds, "
           "47 upgrade-stone chance per mille, 48..49 upgrade-stone bounds, 50..52 unused, 53 magic penetration")

FLOORS = 10


def rows():
    out = []
    for f in range(1, FLOORS + 1):
        level = 10 * f
        # The arena's made-up copies' quick bar, as they meet the hero of their level.
        skills = _skills.copy_quick_bar(level)
        row = [f, "tower_hero_%02d" % f, 0, 0, level, 0, 0, 0, 0, 0, 0] + skills
        row += [f % 2, (f * 3) % 31]
        h = side.tower_hero(level)
        row += [float(h[k]) for k in ("hp", "mp", "atk_min", "atk_max", "atk_magic", "def", "def_magic", "acc", "dod",
                                      "crt", "crt_dmg", "pen", "die", "die_def", "crt_def", "crt_dmg_def")]
        # Regeneration rates are fractions of the bar added every tick: the kit's, as the arena's
        # made-up copies heal.
        row += [h["hp_res"], 0.0]
        row += [0.01 * (1 + f // 4)] * 6
        row += [0, 500 * f, 1000 * f, 100 * f, 20 + f, 1, 2 + f // 3, 300, 1, 3, 0, 0, 0, h["magic_pen"]]
        out.append(row)
    return out
