"""Kingdom dragons 1..22, the boss of every 20th kingdom stage (its items and stones too)."""
import _bosses

COMMENT = _bosses.COMMENT + " (40-41, 42 material 7; 43-44, 45 the property's; 46 magic pen)"


def rows():
    return [_bosses.dragon_materials(_bosses.base_row(n, "dragon%02d" % n, 5 * n, 1.2 + 0.6 * (n - 1)), n)
            for n in range(1, 23)]
