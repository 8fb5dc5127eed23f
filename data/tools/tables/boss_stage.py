"""Boss stages 1..20 (their items and stones too)."""
import _bosses

COMMENT = _bosses.COMMENT + " (42-43, 44 material 1; 45-46, 47 the property's; 48 magic pen)"


def rows():
    return [_bosses.stage_materials(_bosses.base_row(n, "boss_stage%02d" % n, 4 * n, 1.0 + 0.5 * (n - 1)), n)
            for n in range(1, 21)]
