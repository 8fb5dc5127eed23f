"""The combat power the game counts for a hero (C_DATA_MANAGER::calcAttackPower over the warrior's
stat sums), here for the warrior in a kit of the progression (_progression.py): what a player in
that kit shows and reports, so the tables that name a power for a level (the day dungeons'
recommendation, the server seed's bots) name the one a hero of that level has.

The kit's hero has no MP and no carry weight (MP has no sources; a kit holds no potions), no
element attack, and the instant kill and its resistance of its points alone. Its magic penetration
is the level table's column 8 with the pieces' and the points' shares, as the game sums it."""
import struct

import _progression as pr


def single(x):
    """A constant the game writes in single precision, widened as it widens it."""
    return struct.unpack("f", struct.pack("f", x))[0]


PERCENT = single(0.01)
ELEMENT = single(0.2)
SMALL = single(0.08)   # a point's share of the percentage-point sums
TINY = single(0.0015)  # a point's share of instant kill and its resistance


def of_totals(t):
    """The game's sum, factor for factor, of totals named as the arena copies name them."""
    c = PERCENT
    hp = t["hp"]
    b = (t["atk_min"] + t["atk_max"] + t["atk_magic"]) / 3
    return ((hp + t.get("mp", 0.0) + hp * t.get("weight", 0.0) / 50) / 300 + b * t["acc"] * c
            + b * (t["def_magic"] * c + t["def"] * c) * 0.5 + b * t["dod"] * c + t["crt_dmg"] * (b * t["crt"] * c) * c
            + b * t["pen"] * c + b * t["pen_magic"] * c + hp * t["die"] * c * 0.2 + hp * t["die_def"] * c * 0.2
            + t["crt_dmg_def"] * (b * t["crt_def"] * c) * c + b * t.get("elements", 0.0) * c * ELEMENT)


def kit_totals(k):
    """The kit's totals with the members the power counts beyond the fighters' own."""
    t = dict(pr.totals(k))
    items = pr.item_stats(k)
    p = k["points"]
    # The level table's column 8 (the crit damage), as the game's magic penetration reads it.
    t["pen_magic"] = pr.level_crit_damage(k["level"]) + items.get(7, 0.0) + p[3] * SMALL
    t["die"] = items.get(9, 0.0) + p[4] * TINY
    t["die_def"] = p[5] * TINY
    return t


def kit_power(k):
    return of_totals(kit_totals(k))


def of_level(lv):
    """The power of the kit the progression gives hero level lv."""
    return kit_power(pr.kit(lv))
