"""Twenty story quest lines of forty steps each; row = step + 40 x line."""
COMMENT = ("0 row, 1 label, 2 line, 3 target of the step, 4 base (the previous step's target, 0 at step 1), "
           "5 first reward kind (1 gold, 2 diamonds, 4 enhance rolls), 6 its amount, "
           "7 second reward kind (2 diamonds, 4 enhance rolls), 8 its amount")

# What each line counts (the game moves line q where that action happens; the missions screen
# titles row q with QUEST_MAIN_TITLE_(q + 1)), its first target and how much each step adds. A
# line's last target stays within what its counter can reach.
LINES = [
    ("warrior_level", 2, 2),        # 0 the warrior's level-ups (starts at 1)
    ("pet_top_level", 2, 2),        # 1 a pet's level above the line's count
    ("warrior_skill_top", 2, 2),    # 2 a warrior skill's level above the count (starts at 1)
    ("card_raises", 1, 1),          # 3 every card level raised
    ("warrior_road", 10, 10),       # 4 the warrior's skill casts and the kingdom stages reached
    ("new_stages", 5, 5),           # 5 first story-stage clears; the endless stage reached
    ("stage_clears", 5, 5),         # 6 every story-stage clear and endless reset
    ("new_boss_stages", 1, 1),      # 7 first clears of stages 5, 10, 15 ...
    ("boss_stage_clears", 2, 2),    # 8 every clear of stages 5, 10, 15 ...
    ("battle_drops", 10, 10),       # 9 every equipment piece dropped in battle
    ("sales", 5, 5),                # 10 every equipment piece sold
    ("draws", 5, 5),                # 11 every piece drawn one at a time and every free box used
    ("archer_level", 2, 2),         # 12 the archer's level-ups
    ("enhancements", 5, 5),         # 13 every successful enhancement
    ("enhance_top", None, None),    # 14 an item's enhancement above the count: 20 at most
    ("raid_entries", 1, 1),         # 15 world-boss fights and the raid lobby's raids entered
    ("material_drops", 5, 5),       # 16 every material drop won in battle
    ("archer_skill_top", 2, 2),     # 17 an archer skill's level above the count
    ("archer_road", 10, 10),        # 18 the archer's skill casts
    ("unshown", 1, 1),              # 19 not on the missions screen; nothing counts it
]

STEPS = 40
# Equipment is enhanced to +20 at most, so the top-enhancement line's forty steps climb to 20 two
# steps a level: each new level pays two steps.
TOP_ENHANCEMENT = 20


def targets(first, add):
    """(target, base) of each step; the bar fills from the base (the previous target, 0 at step 1)."""
    if first is None:
        out = []
        for s in range(1, STEPS + 1):
            level = (s + 1) * TOP_ENHANCEMENT // STEPS
            out.append((level, level - 1))  # the pair's second step measures the same level
        return out
    return [(first + add * (s - 1), 0 if s == 1 else first + add * (s - 2)) for s in range(1, STEPS + 1)]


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
        for s, (target, base) in enumerate(targets(first, add), start=1):
            out.append([s + STEPS * line, "%s_%02d" % (label, s), line, target, base,
                        *first_reward(s), *second_reward(s)])
    return out
