"""Runes: row = type + grade x 5 (types 1-5, grades 0-4)."""
from _items import stone_icon

COMMENT = ("0 row, 1 label, 2 unused, 3 level, 4 star, 5 sale price, 6 icon frame, "
           "7 refining-stone base, 8 refining-stone random span (positive)")


def rows():
    out = []
    for row in range(1, 26):
        grade = (row - 1) // 5
        out.append([row, "rune_%02d" % row, 0, 10 * (grade + 1), grade + 1, float(500 * (grade + 1)),
                    stone_icon(row), 3 + 2 * grade, 3 + grade])
    return out
