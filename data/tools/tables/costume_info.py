"""The 22 costumes: the hero level that unlocks each."""
COMMENT = "0 costume + 1, 1 label, 2..8 unused, 9 unlock level"


def rows():
    return [[c + 1, "costume_%02d" % (c + 1), 0, 0, 0, 0, 0, 0, 0, 1 + 4 * c] for c in range(22)]
