"""The town battle's map tables "thorn_wick_map_00".."_05": one row per stage (60, 60, 40, 40,
10 and 10 rows, the periods the boss banner's text counts by), five summon groups of the map's
stage type (map + 1; the town takes the first four, the second raid all five) and a boss on every
fifth stage (the type's semi-boss on 5, 15, ...; its boss on 10, 20, ...). Group sizes stay within 0..10 (the town reads at most ten a group); levels are
rows of "monster_stat"."""

COMMENT = ("0 stage, 1 label, 2 unused, 3..7 stage-monster ids of summon groups 1..5, 8 boss id on stages "
           "divisible by 5 (0 on the others), 9..13 monsters of groups 1..5 (0..10; the town takes groups 1..4), "
           "14 unused, 15 level of the monsters and the boss (a row of monster_stat)")

ROWS = {0: 60, 1: 60, 2: 40, 3: 40, 4: 10, 5: 10}


def map_row(m, n):
    base = 12 * m
    row = [0] * 16
    row[0] = n
    row[1] = "%d-%d" % (m, n)
    for k in range(5):
        row[3 + k] = base + 1 + (n - 1 + k) % 8
    if n % 10 == 0:
        row[8] = base + 12
    elif n % 5 == 0:
        row[8] = base + 11
    row[9] = 1
    row[10] = n % 2
    row[11] = 1 if n > 30 else 0
    row[12] = 1 if n > 50 else 0
    row[13] = 1 if n > 20 else 0
    row[15] = min(200, 1 + (n - 1) // 5 + 8 * m)
    return row


def map_rows(m):
    return [map_row(m, n) for n in range(1, ROWS[m] + 1)]
