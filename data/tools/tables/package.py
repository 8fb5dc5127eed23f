"""The ten level packages: the hero level each needs before it may be bought (the level of the
equipment it holds)."""
COMMENT = "0 package, 1 label, 2 hero level needed (1..99)"


def rows():
    return [[i, "package_%d" % i, 5 * i] for i in range(1, 11)]
