"""Cumulative percent thresholds of item grades (a roll below 100 falls in the first row whose
threshold exceeds it)."""
COMMENT = ("0 row, 1 grade, 2 unused, 3 drops and single draws (grades 0-6, rows 1-7), 4 unused, "
           "5 single draws with the second flag (rows 1-5), 6 unused, 7 group draws (grades 0-7) and "
           "the short drop ladder (rows 1-5)")

DROP = [50, 75, 88, 95, 98, 99, 100, 100]
SECOND = [40, 70, 85, 95, 100, 100, 100, 100]
GROUP = [30, 55, 75, 88, 95, 98, 99, 100]


def rows():
    return [[r, r - 1, 0, DROP[r - 1], 0, SECOND[r - 1], 0, GROUP[r - 1]] for r in range(1, 9)]
