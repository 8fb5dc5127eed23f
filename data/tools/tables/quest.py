"""Twenty story quest lines of forty steps each; row = step + 40 x line."""
COMMENT = ("0 row, 1 label, 2 line, 3 target of the step, 4 base (the previous step's target, 0 at step 1), "
           "5 first reward kind (1 gold, 2 diamonds, 4 enhance rolls), 6 its amount, "
           "7 second reward kind (2 diamonds, 4 enhance rolls), 8 its amount")

# What each line counts, its first target and how much each step adds.
LINES = [
    ("warrior_level", 2, 2), ("pet_level", 2, 2), ("warrior_skill", 2, 2), ("card_level", 1, 1),
    ("kingdom_stage", 10, 10), ("infinity_stage", 10, 10), ("infinity_reset", 1, 1), ("star_mission_5", 1, 1),
    ("enhance", 5, 5), ("draw", 5, 5), ("craft", 1, 1), ("rune", 1, 1),
    ("archer_level", 2, 2), ("monster", 100, 100), ("boss", 1, 1), ("arena", 1, 1),
    ("raid", 1, 1), ("archer_skill", 2, 2), ("costume", 1, 1), ("collection", 1, 1),
]


def first_reward(step):
    # Every tenth step pays diamonds, every fifth enhance rolls, the others gold.
    if step % 10 == 0:
        return 2, 10 + 5 * (step // 10)
    if step % 5 == 0:
        return 4, 1 + step // 20
    return 1, 500 + 250 * (step - 1)


def second_reward(step):
    if step % 2 == 0:
        return 4, 1
    return 2, 5 + step // 10


def rows():
    out = []
    for line, (label, first, add) in enumerate(LINES):
        for s in range(1, 41):
            target = first + add * (s - 1)
            base = 0 if s == 1 else first + add * (s - 2)
            out.append([s + 40 * line, "%s_%02d" % (label, s), line, target, base,
                        *first_reward(s), *second_reward(s)])
    return out
