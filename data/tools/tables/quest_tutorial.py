"""The forty guide quests: targets, reward kind and diamonds."""
COMMENT = "0 quest, 1 label, 2 unused, 3 target, 4 unused, 5 reward kind, 6 diamonds"

# Targets of the guide quests in order; most are "do it once", a few ask for more.
TARGETS = [1, 1, 3, 1, 5, 1, 1, 2, 1, 10,
           1, 1, 3, 1, 1, 1, 5, 1, 1, 2,
           1, 1, 1, 3, 1, 1, 5, 1, 10, 1,
           1, 2, 1, 1, 3, 1, 1, 5, 1, 20]


def rows():
    out = []
    for i, target in enumerate(TARGETS, 1):
        diamonds = 10 + 5 * ((i - 1) // 10)
        out.append([i, "guide_%02d" % i, 0, target, 0, 2, diamonds])
    return out
