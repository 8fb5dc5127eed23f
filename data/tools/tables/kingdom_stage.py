"""Kingdom stages 1..440: the level of their mobs and how many a wave brings at most."""

COMMENT = "0 stage, 1 label, 2 mob level (a monster_stat row), 3 most mobs of a wave (> 0)"


STAGES = 440
CASTLE_EVERY = 20  # every 20th stage is a castle stage, its boss the kingdom's dragon


def mob_level(k):
    return 1 + (k - 1) * 2


def rows():
    return [[k, "kingdom%03d" % k, mob_level(k), 2 + k % 3] for k in range(1, STAGES + 1)]
