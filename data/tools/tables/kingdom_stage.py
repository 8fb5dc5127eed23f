"""Kingdom stages 1..440: the level of their mobs and how many a wave brings at most."""

COMMENT = "0 stage, 1 label, 2 mob level (a monster_stat row), 3 most mobs of a wave (> 0)"


def rows():
    return [[k, "kingdom%03d" % k, 1 + (k - 1) * 2, 2 + k % 3] for k in range(1, 441)]
