"""The town battle's map tables "thorn_wick_map_00".."_05": one row per stage (60, 60, 40, 40,
10 and 10 rows, the periods the boss banner's text counts by), four summon groups of the map's
stage type (map + 1) and a boss on every fifth stage (the type's semi-boss on 5, 15, ...; its boss
on 10, 20, ...). Group sizes stay within 0..10 (the town reads at most ten a group); levels are
rows of "monster_stat".

The second joystick raid reads the same rows in the story stage's columns (3..7 five group ids, 8
the boss, 9..13 group sizes, 15 the level): column 7 holds a fifth stage monster on the stages
without a boss, where the town never reads it, and column 15 repeats the level."""

COMMENT = ("0 stage, 1 label, 2 unused, 3..6 stage-monster ids of summon groups 1..4, 7 boss id on stages "
           "divisible by 5 (a fifth stage-monster id on the others, for the second raid), 8..11 monsters of "
           "groups 1..4 (0..10), 12 unused (0), 13 level of the monsters and the boss (a row of monster_stat), "
           "14 unused, 15 the same level")

ROWS = {0: 60, 1: 60, 2: 40, 3: 40, 4: 10, 5: 10}


def map_row(m, n):
    base = 12 * m
    row = [0] * 16
    row[0] = n
    row[1] = "%d-%d" % (m, n)
    for k in range(5):
        row[3 + k] = base + 1 + (n - 1 + k) % 8
    if n % 10 == 0:
        row[7] = base + 12
    elif n % 5 == 0:
        row[7] = base + 11
    row[8] = 1
    row[9] = n % 2
    row[10] = 1 if n > 30 else 0
    row[11] = 1 if n > 50 else 0
    level = min(200, 1 + (n - 1) // 5 + 8 * m)
    row[13] = level
    row[15] = level
    return row


def map_rows(m):
    return [map_row(m, n) for n in range(1, ROWS[m] + 1)]
