"""The stats the battle rolls read as percentage points, one scale in every table that feeds them.

Every chance and cut of a blow reads its stats as percentage points of a limit:
- a monster's blow lands on the hero when rand() % 1000 <= (accuracy - dodge) x 10, with no floor
  (dodge at the attacker's accuracy: never hit);
- a blow keeps (1 - (defence - penetration) x 0.01) of itself, at least 1 % (100 points past the
  penetration: the floor); a skill keeps (1 - (magic defence - magic penetration) x 0.01), at
  least 1 point;
- a blow is critical when (crit chance - crit resistance) x 10 > rand() % 1000 (100: every blow);
- an effect is resisted when effect resistance x 1000 > rand() % 100000 (100: every effect).
The tables once held these stats on the attack-and-HP scale, growing by whole points a level and
by several points an item level: a level-48 hero stood past the floor bare, a level-3 set or
level-25 boots made it untouchable and a level-25 earring critted every blow.

What the numbers below hold, level L of the hero or of the monster:
- The level table's defence meets the penetration of the monsters of its level with 4 points to
  spare (5 + 0.35 L against 1 + 0.35 L; magic defence 4 + 0.3 L against 1 + 0.3 L), so a bare
  hero keeps about 96 % of a blow at every level and the cut comes from what it wears and spends.
- Monster accuracy 70 + 0.55 L stays ahead of the most dodge a hero of that level can gather: the
  level's own (2 + 0.05 L), four stat points a level all in dexterity (0.4 L), a level-30 guild
  (30), the best boots, rune and collection, times the dodge skin.
- Crit chance 5 + 0.05 L on the level table; monsters keep their crit resistance (1 + L // 40, also
  the experience of bosses and stage objects).
- Every other holder reads the same scale by level: bosses and the tower's heroes, so a hero meets
  a fighter of its level on one footing whichever mode it is. The server's arena bots
  (server/core/ArenaCopy.cpp) too, but for an accuracy of at least 83 + 0.55 L (ARENA below),
  which counts at the lowest levels only.

The gear's share is what is left under the limits once the sources the game's rules fix are counted
at their most: four stat points a level (0.08 of defence, magic defence or crit each, 0.1 of
dodge), the guild level as a flat amount (up to 30) and the skins' percent. With the best of
everything the tables hold (a set of the strongest rows at +20, the top runes, every collection
mark, the three pets of a group at level 199, every skin, a level-30 guild and every point in the
stat), a level-99 hero still stands under each limit: defence 7 points short of the floor against
level-99 monsters (and of the arena's tenth against the level's bot), dodge 13 short of their
accuracy (and of the arena's fifth of the rolls), crit 6 short of every blow, magic defence 18 and
effect resistance 10 short of theirs. Gear of the hero's own level (the top crafted grade of its
level at +20, the points spread over the six stats) keeps more than 80 % of a monster's blow, lets
two thirds or more of the blows land and crits on fewer than one blow in five.
(tests/items/StatScalesTableTest.cpp holds these over the generated tables.)

The item basics are read by position, and the crafted and shop pieces (the short lists) read some
positions as other kinds than the drops (the long lists): a position that either list reads as a
percentage-point stat holds that stat's scale (items/C_ITEM_MGR_Generate.cpp lists the kinds).
"""

# --- base, growth a level and decimals of each stat: the level table's (hero level L) and the
# monsters', bosses' and tower heroes' (their level L)
HERO = {"def": (5.0, 0.35, 2), "magic_def": (4.0, 0.3, 2), "crit": (5.0, 0.05, 2)}
MONSTER = {"pen": (1.0, 0.35, 2), "magic_pen": (1.0, 0.3, 2), "acc": (70.0, 0.55, 2), "def": (1.0, 0.4, 1),
           "magic_def": (1.0, 0.3, 1), "dodge": (5.0, 0.3, 1), "crit": (2.0, 0.05, 2)}


# The arena's made-up copies' accuracy is at least base + step x level (up to 99): it runs ahead
# of the kit's own at the lowest levels only, where the best-dodging hero of the level would
# otherwise stand clear of all but a fifth of their blows.
ARENA = {"acc": (83.0, 0.55)}


def _grown(scale, stat, lv):
    base, step, digits = scale[stat]
    return round(base + step * lv, digits)


def hero(stat, lv):
    return _grown(HERO, stat, lv)


def monster(stat, lv):
    return _grown(MONSTER, stat, lv)


def mon_crit_res(lv):
    return float(1 + lv // 40)


# --- item basics: per item level, by part and position 1..4 (the long lists' kind / the short lists');
# the HP and attack positions start from these at item level 1 and grow as _growth.py says, which
# the records of format 1 did not yet (they held these times the level)
ITEM_BASICS = [
    [12.0, 18.0, 9.0, 0.2],      # weapon: min, max, magic attack; accuracy (long only)
    [0.012, 60.0, 0.1, 0.075],   # helmet: defence, HP, magic attack / crit-damage resistance, magic defence
    [0.012, 60.0, 0.1, 0.075],   # armour: defence, HP, magic attack / effect resistance, magic defence
    [0.012, 60.0, 0.2, 0.2],     # glove: defence, HP, max attack / accuracy, accuracy
    [0.012, 60.0, 0.148, 0.0],   # boots: defence, HP, dodge
    [0.012, 0.3, 0.075, 4.0],    # ring: defence / HP, - / crit damage, magic defence / resistance, max attack
    [0.012, 0.2, 0.075, 0.05],   # earring: defence / HP, - / penetration, magic defence / resistance, crit
    [0.012, 0.05, 0.075, 4.0],   # necklace: defence / HP, - / crit, magic defence / resistance, magic attack
]

# --- what the records saved before the format mark hold (items/RecordScales.cpp carries them over):
# the item basics per item level, and the top of each percentage-point option's range per index
ITEM_BASICS_BEFORE = [[12.0, 18.0, 9.0, 6.0]] + [[8.0, 60.0, 5.0, 4.0]] * 7
ITEM_OPTION_TOPS_BEFORE = {4: 2.0, 5: 4.0, 6: 2.0, 7: 2.0, 8: 3.0, 11: 5.0, 12: 5.0, 13: 2.0, 14: 2.0, 15: 2.0,
                           18: 2.0}
# A rune's point option of grade g rolled 2 (g + 1) .. 5 (g + 1) - 1 before.
RUNE_POINTS_BEFORE = (2, 5)

# --- item options: (lower at index 1, width at index 1) of the percentage-point kinds; index j is the
# star (1..6) on the long lists and the item level (1..26) on the short ones.
ITEM_OPTIONS = {4: (0.015, 0.025), 5: (0.1, 0.2), 6: (0.05, 0.05), 7: (0.05, 0.05), 8: (0.05, 0.1),
                11: (0.003, 0.005), 12: (0.012, 0.02), 13: (0.03, 0.05), 14: (0.05, 0.05), 15: (0.1, 0.1),
                18: (0.05, 0.05)}

# --- rune options of the percentage-point kinds: whole points (a rune's roll keeps whole numbers),
# 1 up to grade 2, 1 or 2 from grade 3.
RUNE_POINT_KINDS = {4, 6, 7, 8, 11, 13, 14, 18}


def rune_point_range(grade):
    return [1.0, float(2 + grade // 3)]


# --- collection marks of the percentage-point kinds (five marks: 1, 1, 1.5, 1.5, 3 times this)
COLLECTION_POINT_KINDS = {4: 0.2, 6: 0.25, 7: 0.25, 8: 0.25, 11: 0.15, 12: 0.25, 13: 0.25, 14: 0.25,
                          15: 0.25, 18: 0.25, 9: 0.05, 17: 0.05}

# --- the pets whose bonus is a flat stat (the hero's stat sums group pets 2, 7, 12 for defence, 4, 9,
# 14 for penetration and magic penetration, 5, 10, 15 for accuracy; the others are percents of HP and
# attack): base and per level (up to 199), so the three of a group add about 3.3 points at their top
PET_FLAT = {2, 7, 12, 4, 9, 14, 5, 10, 15}


def pet_flat(p):
    return 0.1, round(0.002 + 0.0002 * p, 5)
