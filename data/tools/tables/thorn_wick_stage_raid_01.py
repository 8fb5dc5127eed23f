"""The joystick raid's stages, row = stage number: the five minion groups (units of
"monster_list_raid", the Ruvir's row 3 among them only as the boss), how many of each come, and the
level of every raid unit (a row of "monster_stat")."""

COMMENT = ("0 stage, 1 label, 2 unused, 3..7 unit numbers of summon groups 1..5 (rows of monster_list_raid), "
           "8 boss unit number (the Ruvir), 9..13 units in groups 1..5, 14 unused, 15 level of every raid unit")

# groups (unit numbers), counts, level
STAGES = [
    ((1, 2, 4, 5, 6), (3, 2, 2, 2, 1), 30),
    ((1, 2, 4, 5, 6), (4, 3, 2, 2, 1), 40),
    ((1, 2, 4, 5, 6), (5, 3, 3, 2, 2), 50),
    ((1, 2, 4, 5, 6), (5, 4, 3, 3, 2), 60),
    ((1, 2, 4, 5, 6), (6, 4, 3, 3, 2), 70),
    ((1, 2, 4, 5, 6), (6, 5, 4, 3, 2), 80),
    ((1, 2, 4, 5, 6), (7, 5, 4, 3, 3), 90),
    ((1, 2, 4, 5, 6), (7, 6, 4, 4, 3), 100),
    ((1, 2, 4, 5, 6), (8, 6, 5, 4, 3), 110),
    ((1, 2, 4, 5, 6), (8, 7, 5, 4, 4), 120),
]


def rows():
    out = []
    for n, (groups, counts, level) in enumerate(STAGES, start=1):
        out.append([n, "raid-%d" % n, 0] + list(groups) + [3] + list(counts) + [0, level])
    return out
