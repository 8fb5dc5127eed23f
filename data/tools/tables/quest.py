"""Twenty story quest lines of forty steps each; row = step + 40 x line."""
COMMENT = "0 row, 1 label, 2 line, 3 target of the step, 4 reward kind, 5 reward amount"

# What each line counts, its first target and how much each step adds.
LINES = [
    ("warrior_level", 2, 2), ("pet_level", 2, 2), ("warrior_skill", 2, 2), ("card_level", 1, 1),
    ("kingdom_stage", 10, 10), ("infinity_stage", 10, 10), ("infinity_reset", 1, 1), ("star_mission_5", 1, 1),
    ("enhance", 5, 5), ("draw", 5, 5), ("craft", 1, 1), ("rune", 1, 1),
    ("archer_level", 2, 2), ("monster", 100, 100), ("boss", 1, 1), ("arena", 1, 1),
    ("raid", 1, 1), ("archer_skill", 2, 2), ("costume", 1, 1), ("collection", 1, 1),
]


def rows():
    out = []
    for line, (label, first, step) in enumerate(LINES):
        for s in range(1, 41):
            out.append([s + 40 * line, "%s_%02d" % (label, s), line, first + step * (s - 1),
                        2, 10 + 5 * ((s - 1) // 10)])
    return out
