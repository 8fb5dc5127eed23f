"""The twenty-three daily quests (twenty are drawn from; the last three are counted only)."""
COMMENT = ("0 quest + 1, 1 label, 2 unused, 3 target, 4 unused, "
           "5 first reward kind (1 gold, 2 diamonds, 4 enhance rolls), 6 its amount, "
           "7 second reward kind (2 diamonds, 4 enhance rolls), 8 its amount")

TARGETS = [3, 1, 5, 10, 3, 1, 20, 2, 5, 3, 1, 2, 5, 3, 100, 1, 2, 3, 5, 1, 1, 1, 1]


def rows():
    out = []
    for i, t in enumerate(TARGETS, 1):
        first = (2, 20) if i % 4 == 0 else (4, 1) if i % 4 == 2 else (1, 1000 + 100 * i)
        second = (4, 1) if i % 2 == 0 else (2, 10)
        out.append([i, "daily_%02d" % (i - 1), 0, t, 0, *first, *second])
    return out
