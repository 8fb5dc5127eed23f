"""Levels 1..199 of the princess family: upgrade cost and the effect of each of its 22 members."""
from _levelled import levelled_rows

COMMENT = "0 level, 1 label, 2 cost of the next upgrade, 3..24 effect of members 0..21"


def rows():
    return levelled_rows("princess", 300, 1.06, 0.6)
