"""Guild bosses, row = difficulty + 10 x the guild boss: rows 1..30."""
import _bosses

COMMENT = _bosses.COMMENT + " (42 id, 43-44 count, 45 chance; 46-47, 48 material 8; 49 magic pen)"


def rows():
    out = []
    for n in range(1, 31):
        boss, difficulty = (n - 1) // 10, (n - 1) % 10 + 1
        row = _bosses.base_row(n, "guild%d_d%d" % (boss + 1, difficulty), 6 * difficulty + 3 * boss,
                               1.5 + 0.8 * (difficulty - 1) + 0.5 * boss)
        # Each boss fights before its own background, one of the endless stage's pictures.
        row[36] = "bg/bg_1%02d.jpg" % (boss + 11)
        out.append(_bosses.week_materials(row, n, 9 + boss))
    return out
