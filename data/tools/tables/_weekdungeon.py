"""Day-dungeon tables: one row per difficulty 1..9. The entry screen reads the shown rewards and
the recommended attack power, the result screen the material cells, the battle the dragon's
level and the drop level."""
COMMENT = ("0 difficulty, 1 label, 2..14 unused, 15 dragon level (monster_stat row), 16..29 unused, "
           "30..39 material ids of the result's cells (0 empty), 40 exp, 41 gold, 42 upgrade stones, "
           "43 mana stones, 44 material count shown, 45 unused, 46 item level (at most 25), "
           "47..49 unused, 50 recommended attack power")

DIFFICULTIES = 9


def dungeon_rows(dungeon):
    """Rows of day dungeon `dungeon` (0..4); its own material is 13 + dungeon."""
    out = []
    material = 13 + dungeon
    for d in range(1, DIFFICULTIES + 1):
        row = [0] * 51
        row[0] = d
        row[1] = "dungeon%02d_d%d" % (dungeon + 1, d)
        row[15] = 10 * d + 2 * dungeon
        row[30] = material
        row[31] = 1 + (dungeon + d) % 12
        row[40] = 500 * d
        row[41] = 2000 * d
        row[42] = 5 * d
        row[43] = 3 * d
        row[44] = d + 1
        row[46] = min(25, 3 * d - 2)
        row[50] = 1500 * d * d + 500 * dungeon
        out.append(row)
    return out
