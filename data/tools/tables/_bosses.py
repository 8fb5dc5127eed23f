"""The boss tables' shared layout: one row per boss, the stats grown with the row number.

Columns read by the bosses: 3/4 the skeleton and its atlas, 5 property 1..5, 8 level (a
"monster_stat" row, also the summons' level), 9 HP, 10 MP, 11-12 melee damage low and high,
13 defence, 14 penetration, 15 magic attack, 16 magic defence, 17 crit, 18 crit damage,
19 accuracy, 20 dodge, 21-22 gold low and
high, 23 experience, 24 diamond chance (percent), 25-26 diamond count low and high, 27 item
chance (percent), 28 voice flag and lowest item level (1: a girl-voiced boss), 29 highest item
level, 30 upgrade-stone chance (per mille), 31-32 upgrade-stone count low and high, 39-41 crit,
crit-damage and instant-kill resistance, 42-48 the materials (their layout by table), 49 the
guild and week bosses' magic penetration. Counts are drawn low + rand() % (high - low), so every
high is above its low.

A boss's fighting numbers follow from its level alone, as a stage boss of that level
(_side_modes.py says why); its purse, drops and rewards grow with its table's own strength."""
import _side_modes as side


SKELETONS = 10  # monster/boss/boss_01 .. boss_10
GIRL_VOICED = {3, 8}  # rows % 10 of girl-voiced bosses


def skeleton(n):
    stem = "monster/boss/boss_%02d/skeleton" % ((n - 1) % SKELETONS + 1)
    return stem + ".json", stem + ".atlas"


def base_row(n, label, level, strength, pausing=False, weight=1.0):
    """Columns 0..41 of boss number n of a level; `strength` scales its purse and rewards;
    `pausing` for a boss that stands a second before each choice (all but the week and guild
    bosses), `weight` its blow's share of such a boss's."""
    s = strength
    fighting = side.boss(level, pausing, weight)
    row = [0] * 50
    json, atlas = skeleton(n)
    row[0] = n
    row[1] = label
    row[3] = json
    row[4] = atlas
    row[5] = 5 - (n - 1) % 5  # row 1 is a light boss
    row[8] = level
    row[9] = fighting["hp"]
    row[10] = float(round(100 * s))
    row[11] = fighting["atk_min"]
    row[12] = fighting["atk_max"]
    row[13] = side.points("def", level)
    row[14] = side.points("pen", level)
    row[15] = fighting["magic"]
    row[16] = side.points("magic_def", level)
    row[17] = side.points("crit", level)
    row[18] = round(130.0 + n, 1)
    row[19] = side.points("acc", level)
    row[20] = side.points("dodge", level)
    row[21] = float(round(500 * s))
    row[22] = float(round(500 * s) + 100 + n)
    row[23] = float(round(300 * s))
    row[24] = 30 + n % 50
    row[25] = 1 + n % 3
    row[26] = row[25] + 2
    row[27] = 20 + n % 60
    low = 1 if n % 10 in GIRL_VOICED else min(46, 2 + n // 2)
    row[28] = low
    row[29] = min(47, max(low + 1, 3 + n // 2))
    row[30] = 200 + 10 * (n % 50)
    row[31] = 1 + n % 3
    row[32] = row[31] + 2
    row[39] = side.crit_resistance(level)
    row[40] = round(5.0 + 0.5 * n, 1)
    row[41] = round(1.0 + 0.1 * n, 1)
    return row


def week_materials(row, n, material):
    """Week and guild layout: 42 first material id, 43-44 its count, 45 its chance per 10000,
    46-47 the second material's count, 48 its chance, 49 magic penetration."""
    row[42] = material
    row[43] = 1 + n % 3
    row[44] = row[43] + 2
    row[45] = 3000 + 50 * (n % 40)
    row[46] = 1 + n % 2
    row[47] = row[46] + 2
    row[48] = 2000 + 50 * (n % 40)
    row[49] = side.points("magic_pen", row[8])
    return row


def stage_materials(row, n):
    """Stage and endless layout: 42-43 the first material's count, 44 its chance per 10000,
    45-46 the second's count, 47 its chance, 48 magic penetration."""
    row[42] = 1 + n % 3
    row[43] = row[42] + 2
    row[44] = 3000 + 50 * (n % 40)
    row[45] = 1 + n % 2
    row[46] = row[45] + 2
    row[47] = 2000 + 50 * (n % 40)
    row[48] = side.points("magic_pen", row[8])
    return row


def dragon_materials(row, n):
    """Dragon layout: 40-41 the first material's count, 42 its chance per 10000, 43-44 the
    second's count, 45 its chance, 46 magic penetration, 47-48 the soul-stone counts (39-41 of its
    resistances come from "infinity_boss_stage")."""
    row[39] = 0
    row[40] = 1 + n % 3
    row[41] = row[40] + 2
    row[42] = 3000 + 50 * (n % 40)
    row[43] = 1 + n % 2
    row[44] = row[43] + 2
    row[45] = 2000 + 50 * (n % 40)
    row[46] = side.points("magic_pen", row[8])
    row[47] = 80 + n % 7
    row[48] = row[47] + 1 + n % 4
    row[49] = 0
    return row


COMMENT = ("0 number, 1 label, 3-4 skeleton and atlas, 5 property, 8 level, 9 hp, 10 mp, 11-12 damage, "
           "13 defence, 14 penetration, 15 magic attack, 16 magic defence, 17 crit, 18 crit damage, 19 accuracy, "
           "20 dodge, 21-22 gold, 23 exp, 24 diamond chance %, 25-26 diamonds, 27 item chance %, "
           "28 voice (1) / lowest item level, 29 highest item level, 30 stone chance per mille, 31-32 stones, "
           "39-41 crit, crit damage and instant-kill resistance, 42.. materials")
