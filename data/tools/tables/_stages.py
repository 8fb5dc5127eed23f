"""The story stages of one stage type: 40 rows (stage number = row), four rooms each.

Monsters come from the type's twelve rows of "monster_list_dark" (12t - 11 .. 12t, the rows the
skeleton cache loads for the type): the first ten for the wave kinds, row 12t for the boss of
stages 10, 20, 30, 40 and row 12t - 1 for the semi-boss of stages 5, 15, 25, 35. Counts stay
within 0..3 per kind and wave (the scene clamps anything above 50), mission types within 1..15
but 9, materials within 1..19. The monster level and the drop rows follow from the story's
progression (_progression.py): the hero's level on reaching the stage, and half of it (at most
row 25, the drops' clamp).
"""

COMMENT = ("0 stage, 1 label, 2 unused, 3..6 monster ids of kinds 1..4, 7 id of kind 5 and of the final monster, "
           "8 boss id (0 on stages without boss), 9..12 monsters of kinds 1..4 per wave, "
           "13 monsters of kind 5 per wave and the final monster's level, 14 unused, "
           "15 monster level of waves, boss and stage objects, 16..19 waves of rooms 1..4, "
           "20 weapon drop level, 21 drop level of parts 1..4, 22 drop level of parts 5..7, "
           "23 boss drop level (0 for none), 24..27 unused, 28 star mission 2 type, 29 star mission 3 type, "
           "30..39 material numbers (0 for none), 40 upgrade-stone chance per 10000, 41 upgrade stones per drop, "
           "42 unused, 43 upgrade stones per stage-object drop, 44 mana-stone chance per 10000, "
           "45 mana stones per drop, 46..47 unused, 48 id of kind 6 (big), 49 monsters of kind 6 per wave")

STAGE_TYPES = 22
STAGES = 40
COLUMNS = 50

# Star mission 9 asks for a card graded above 3, and no card is: legendary (3) is the top grade.
# A stage whose turn falls on it asks for a legendary card (mission 8) instead, so that every star
# it offers can be earned.
UNREACHABLE_MISSION, LEGENDARY_CARD_MISSION = 9, 8


def offered_mission(kind):
    return LEGENDARY_CARD_MISSION if kind == UNREACHABLE_MISSION else kind


def spawn_row(t, n):
    """The row without its monster level and drop rows (what the progression counts from)."""
    base = 12 * (t - 1)
    row = [0] * COLUMNS
    row[0] = n
    row[1] = "%d-%d" % (t, n)
    for k in range(4):
        row[3 + k] = base + 1 + (n - 1 + k) % 8
    row[7] = base + 9 + n % 2
    if n % 10 == 0:
        row[8] = base + 12
    elif n % 5 == 0:
        row[8] = base + 11
    for k in range(4):
        row[9 + k] = 1 + (n + t + k) % 3 if n > 2 else 1
    row[13] = 1 + n % 3 if n > 2 else 1
    for r in range(4):
        row[16 + r] = 2 if (n + r) % 3 == 0 else 1
    row[28] = offered_mission((n + t - 2) % 15 + 1)
    row[29] = offered_mission((n + t + 9) % 15 + 1)
    materials = 2 + n % 4
    picked = []
    j = 0
    while len(picked) < materials:
        m = (t + n + 3 * j) % 19 + 1
        if m not in picked:
            picked.append(m)
        j += 1
    for i, m in enumerate(picked):
        row[30 + i] = m
    row[40] = 300
    row[41] = 1 + n // 10
    row[43] = 1 + n // 10
    row[44] = 200
    row[45] = 1 + n // 20
    row[49] = n % 3 if n > 2 else 0
    if row[49] > 0:
        row[48] = base + 1 + (n + 4) % 8
    if t == 1 and n <= 2:
        # A new hero's first stages: three monsters a wave (two walkers and the flier of kind 5,
        # whose count is also the final monster's level), not five at once.
        row[11] = row[12] = 0
    return row


def stage_row(t, n):
    import _progression
    row = spawn_row(t, n)
    row[15] = _progression.stage_level(t, n)
    drop = _progression.drop_row(t, n)
    row[20] = row[21] = row[22] = drop
    row[23] = drop if n % 5 == 0 else 0
    return row


def stage_rows(t):
    return [stage_row(t, n) for n in range(1, STAGES + 1)]
