"""Enhancement by level (row = enhancement level + 1, levels 0-20): success chances in parts per
thousand and value bonuses in percent, for the weapon and for the other parts."""
COMMENT = ("0 row, 1 enhancement level, 2 weapon chance, 3 unused, 4 weapon bonus percent, 5 unused, "
           "6 armour and accessory chance, 7 unused, 8 armour and accessory bonus percent")


def rows():
    out = []
    for r in range(1, 22):
        lv = r - 1
        weapon_chance = max(1000 - 45 * lv, 100)
        other_chance = max(1000 - 40 * lv, 150)
        out.append([r, lv, weapon_chance, 0, 5 * lv, 0, other_chance, 0, 4 * lv])
    return out
