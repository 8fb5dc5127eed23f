"""The twenty-three daily quests (twenty are drawn from; the last three are counted only)."""
COMMENT = "0 quest + 1, 1 label, 2 unused, 3 target, 4 reward kind, 5 reward amount"

TARGETS = [3, 1, 5, 10, 3, 1, 20, 2, 5, 3, 1, 2, 5, 3, 100, 1, 2, 3, 5, 1, 1, 1, 1]


def rows():
    return [[i, "daily_%02d" % (i - 1), 0, t, 2, 20] for i, t in enumerate(TARGETS, 1)]
