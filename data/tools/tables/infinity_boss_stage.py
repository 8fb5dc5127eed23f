"""Endless-stage bosses 1..35, one per hundred stages (also the dragons' resistances 39-41)."""
import _bosses

COMMENT = _bosses.COMMENT + " (42-43, 44 material 1; 45-46, 47 the property's; 48 magic pen)"


def rows():
    return [_bosses.stage_materials(_bosses.base_row(n, "endless%02d" % n, 6 * n, 1.0 + 0.7 * (n - 1)), n)
            for n in range(1, 36)]
