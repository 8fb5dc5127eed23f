"""The boss tower's bosses 1..3 (their items come from the "boss_stage" rows of the same numbers)."""
import _bosses

COMMENT = _bosses.COMMENT + " (42-43, 44 material 1; 45-46, 47 the property's; 48 magic pen)"


def rows():
    return [_bosses.stage_materials(_bosses.base_row(n, "tower_boss%d" % n, 8 * n, 2.0 + 1.5 * n, pausing=True), n)
            for n in range(1, 4)]
