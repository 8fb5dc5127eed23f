"""Kingdom dragons 1..22, the boss of every 20th kingdom stage (its items and stones too), each of
the level of its stage's mobs."""
import _bosses
import kingdom_stage

COMMENT = _bosses.COMMENT + " (40-41, 42 material 7; 43-44, 45 the property's; 46 magic pen; 47-48 soul stones)"


def rows():
    return [_bosses.dragon_materials(_bosses.base_row(n, "dragon%02d" % n, level(n), 1.2 + 0.6 * (n - 1), pausing=True), n)
            for n in range(1, 23)]


def level(n):
    return kingdom_stage.mob_level(kingdom_stage.CASTLE_EVERY * n)
