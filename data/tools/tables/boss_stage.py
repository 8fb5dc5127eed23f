"""Boss stages 1..20 (their items and stones too)."""
import _bosses

COMMENT = _bosses.COMMENT + " (42-43, 44 material 1; 45-46, 47 the property's; 48 magic pen; 37 required hero level)"


def required_level(n):
    """The hero level the boss list's row of stage n asks for; never falls with the row."""
    return 1 + 5 * (n - 1)


def rows():
    out = []
    for n in range(1, 21):
        row = _bosses.stage_materials(_bosses.base_row(n, "boss_stage%02d" % n, 4 * n, 1.0 + 0.5 * (n - 1), pausing=True), n)
        row[37] = required_level(n)
        out.append(row)
    return out
