"""Cumulative percent thresholds of the grades of boss drops (grades 0-6)."""
COMMENT = "0 row, 1 grade, 2 unused, 3 cumulative percent threshold"

BOSS = [35, 62, 80, 90, 96, 99, 100]


def rows():
    return [[r, r - 1, 0, BOSS[r - 1]] for r in range(1, 8)]
