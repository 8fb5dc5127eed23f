"""The 31 costumes (the store's numbers 0..30): the hero level that unlocks each, and the skeleton its preview shows."""
COMMENT = "0 costume + 1, 1 label, 2..8 unused, 9 unlock level, 10 unused, 11 preview skeleton data, 12 its atlas"

# The warrior wears the even costumes, the archer the odd ones.
HEROES = ["character/character_01/character", "character/character_02/character_archer"]


def rows():
    out = []
    for c in range(31):
        hero = HEROES[c % 2]
        out.append([c + 1, "costume_%02d" % (c + 1), 0, 0, 0, 0, 0, 0, 0, 1 + 4 * c, 0,
                    hero + ".json", hero + ".atlas"])
    return out
