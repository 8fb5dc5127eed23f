"""What the 10-, 20- and 30-star chests of every area and difficulty hold: four rows per area,
in difficulty order (row = difficulty + 4 x area - 3)."""
COMMENT = ("0 row, 1 label, 2 unused, 3..6 gold, diamonds, silver keys, gold keys of the 10-star "
           "chest, 7..10 of the 20-star chest, 11..14 of the 30-star chest")

AREAS = 22
DIFFICULTIES = 4


def chest(area, difficulty, tier):
    """Gold grows with the area and the difficulty, the other goods with the tier."""
    gold = 1000 * area * (difficulty + 1) * tier
    diamonds = 10 * tier * (difficulty + 1)
    silver_keys = tier
    gold_keys = tier - 1
    return [gold, diamonds, silver_keys, gold_keys]


def rows():
    out = []
    for area in range(1, AREAS + 1):
        for difficulty in range(DIFFICULTIES):
            row = difficulty + 4 * area - 3
            cells = [row, "area%02d_d%d" % (area, difficulty), 0]
            for tier in (1, 2, 3):
                cells += chest(area, difficulty, tier)
            out.append(cells)
    return out
