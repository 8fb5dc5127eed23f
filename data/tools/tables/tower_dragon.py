"""The dragon tower's dragons 1..3 (their items come from the "dragon" rows of the same numbers, their
resistances from "infinity_boss_stage")."""
import _bosses

COMMENT = _bosses.COMMENT + " (40-41, 42 material 7; 43-44, 45 the property's; 46 magic pen; 47-48 soul stones)"


def rows():
    return [_bosses.dragon_materials(_bosses.base_row(n, "tower_dragon%d" % n, 9 * n, 2.5 + 1.5 * n, pausing=True), n)
            for n in range(1, 4)]
