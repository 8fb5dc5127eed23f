"""The most a hero of each level can gather in each stat an arena copy carries beside its HP and
attacks: the server holds a reported copy to ROOM times these (server/core/PlayerTotals.cpp), as it
holds its HP, attacks and power to a multiple of the best kit's.

The best of everything at level L, stat by stat, is the game's own stat sum (the hero stats' table)
with every source at its most for that one stat:
- the level table's column of the stat at L, and every stat point of the level (four a level) in
  the stat's slot times the slot's factor (a single-precision constant, as the game counts it);
- what no level changes, BEYOND: for each part the piece that gives the stat most (crafted at item
  level 26, the last whose option bounds grow, or at 52, or the strongest drop, every one of grade 7
  at +20; a piece past 26 keeps its options, read at the top of 26's bounds, the option table's last
  column), a rune of each type at the top grade with every option at the top of its roll, the pets
  of the stat's group at level 199, a level-30 guild where the stat takes it and every collection
  mark;
- times the stat's skin, every skin owned, where the stat has one.
BEYOND is what the game's sums give past the level's own and its points, measured with the pieces,
runes, pets, guild, collection and skins the tables hold now (tests/items/StatScalesTableTest.cpp
holds every level of every stat against the game, so a source the tables gain that lifts a stat
fails there until BEYOND follows it).
MP, its regeneration and the carry weight have no source in the hero's sums: a hero reports none.
ROOM leaves half as much again over the best of everything, the room the HP, attack and power
bounds leave over theirs at their tightest: a rune or pet the tables gain refuses no real hero, and
a forged copy gathers at most half again the best a hero of its level can, in any one stat.
"""
import functools

import level
import pay_costume_info
from _power import single

ROOM = 1.5
POINTS_A_LEVEL = 4


# stat: (its member in the copy, the level table's column or None, the stat-point slot, the point's
# factor, the skin whose percent lifts it or None, BEYOND)
STATS = [
    ("def", "def", 14, 1, 0.08, 5, 45.55346),
    ("defMagic", "def_magic", 15, 4, 0.08, 6, 36.0512),
    ("dod", "dod", 16, 2, 0.1, 8, 51.5968),
    ("acc", "acc", 11, 2, 0.1, 7, 75.876),
    ("pen", "pen", 9, 0, 0.08, 11, 64.6486),
    ("penMagic", "pen_magic", 8, 3, 0.08, None, 41.2486),
    ("crt", "crt", 7, 5, 0.08, 9, 43.496),
    ("crtDmg", "crt_dmg", 8, 0, 0.08, 10, 88.92),
    ("crtDef", "crt_def", 17, 1, 0.08, None, 2.0),
    ("crtDmgDef", "crt_dmg_def", 18, 4, 0.08, None, 26.0),
    ("die", "die", None, 4, 0.0015, None, 1.39),
    ("dieDef", "die_def", None, 5, 0.0015, None, 1.39),
    ("hpRes", "hp_res", 19, 3, 0.0015, None, 0.06108),
]
FIELDS = [s[0] for s in STATS]


@functools.lru_cache(maxsize=None)
def _levels():
    return level.rows()


def skin_factor(skin):
    if skin is None:
        return 1.0
    return 1 + pay_costume_info.rows()[skin][14] * single(0.01)


def best(stat, lv):
    """The best of everything a hero of level lv gathers in one stat (a STATS name)."""
    _, _, column, _, factor, skin, beyond = next(s for s in STATS if s[0] == stat)
    own = _levels()[lv - 1][column] if column is not None else 0.0
    return (own + POINTS_A_LEVEL * lv * single(factor) + beyond) * skin_factor(skin)
