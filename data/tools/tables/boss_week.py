"""Week bosses, row = difficulty + 10 x the week dungeon (0..4): rows 1..50."""
import _bosses

COMMENT = _bosses.COMMENT + " (42 id, 43-44 count, 45 chance; 46-47, 48 the property's material; 49 magic pen)"


def rows():
    out = []
    for n in range(1, 51):
        week, difficulty = (n - 1) // 10, (n - 1) % 10 + 1
        row = _bosses.base_row(n, "week%d_d%d" % (week + 1, difficulty), 5 * difficulty + 2 * week,
                               1.0 + 0.6 * (difficulty - 1) + 0.3 * week)
        # Each boss fights before its own background, one of the endless stage's pictures.
        row[36] = "bg/bg_1%02d.jpg" % (week + 1)
        out.append(_bosses.week_materials(row, n, 13 + week))
    return out
