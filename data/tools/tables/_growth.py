"""One growth for the hero's HP and attack over its levels, and for the gear's over the item levels.

The hero of level L has the level table's HP and attacks, the pieces it wears and its stat points.
The level table and the pieces grow by one curve, so the pieces a player holds keep about the same
share of the hero's HP and attack at every level, and a hero in the last area's pieces is clearly
stronger than one in an older set:

    growth(L) = ((L + SHIFT) / (1 + SHIFT)) ** POWER      (1 at level 1)

a power of the level counted from SHIFT levels below the first. Its step a level, POWER / (L + SHIFT),
falls smoothly from a third at level 1 to a few hundredths at 99: no level jumps and none stands
still. What sets POWER is the hardest fixed hazard of the story (the rules fix the damage of the
buried charges, falling stones, flame traps and pillars by the stage number alone, up to some 1.45M
a stage at 11-39): the hero of each level must carry the hardest such stage it has met with HP to
spare (_progression.py checks that as it writes the level table). The monsters, the boss and the
arena's made-up copies follow the hero of their level, so the story's fights keep their pace
whatever the curve's size.

The pieces: the progression's kit wears item level il at hero levels 2 il - 1 and 2 il, so a piece of
item level il grows as the hero at level 2 il - 1/2 does (item_growth, 1 at item level 1). That holds
for the HP and attack a piece carries as flat amounts: the basics read as HP (kind 10) or as min,
max or magic attack (kinds 1-3) by every list that reads them, and those kinds' option bounds. The
option bounds stop at index 26 (an item level on the crafted pieces' short lists, a star on the
drops' long lists): a crafted piece above item level 26 reads index 26's bounds, so its basics of
those kinds carry the growth its options no longer take (what the crafted kit's options of the kind
add at index 26, spread over the basics of the kind), and the kit's HP and attack keep the curve.
A drop's options are read by its star (1 to 6): they grow by the same curve over the stars, which
keeps them about as large as they were (a few hundredths less at index 2, more above) and well
below its basics.

Left as they were: the positions read as percentage points by some list (_stat_scales.py), the
level-table stats other than HP and attack, stat points (the rules fix what a point gives),
percentage bonuses (they follow by themselves), and runes: a rune has a grade and no level, the
progression counts none, and its flat HP and attack stay small bonuses.
"""
import _stat_scales

SHIFT = 10.0
POWER = 3.6
OPTION_ROWS = 26  # indexes of the option bounds (item_option_value.py)
TOP_ITEM_ROW = 52  # the part tables' item levels


def growth(lv):
    """The hero's HP and attack at level lv (may be fractional) relative to level 1."""
    return ((lv + SHIFT) / (1 + SHIFT)) ** POWER


def worn_at(item_level):
    """The hero level the kit wears a piece of item_level at, midway between its two."""
    return 2 * item_level - 0.5


def item_growth(item_level):
    """A piece's flat HP or attack at item_level relative to item level 1."""
    return growth(worn_at(item_level)) / growth(worn_at(1))


# --- stat kinds a piece carries as flat amounts, and which positions read them
FLAT_KINDS = (1, 2, 3, 10)  # min, max, magic attack, HP
# What each position of the part tables is read as, by the drops' long lists and the crafted and
# shop pieces' short lists (items/C_ITEM_MGR_Generate.cpp; 0: not read).
LONG = [[1, 2, 3, 8], [11, 10, 3, 12], [11, 10, 3, 12], [11, 10, 2, 8], [11, 10, 13, 0], [11, 0, 12, 2],
        [11, 0, 12, 4], [11, 0, 12, 3]]
SHORT = [[1, 2, 3, 5], [11, 10, 15, 12], [11, 10, 18, 14], [11, 10, 8, 6], [11, 10, 13, 7], [10, 5, 18, 16],
         [10, 6, 18, 17], [10, 4, 18, 17]]
SHORT_BASICS = 3  # the short lists read basics at positions 1-3 only

# Option bounds of the kinds that are no percentage points: (lower, width) at index 1, before the
# lift below.
OPTION_SCALE = {1: (2, 3), 2: (3, 4), 3: (2, 3), 4: (1, 1), 5: (2, 2), 6: (1, 1), 7: (1, 1), 8: (1, 2),
                9: (1, 1), 10: (20, 30), 11: (2, 3), 12: (2, 3), 13: (1, 1), 14: (1, 1), 15: (1, 1),
                16: (1, 1), 17: (1, 1), 18: (1, 1), 19: (1, 1), 20: (1, 1), 21: (1, 1), 22: (1, 1),
                23: (1, 1), 24: (1, 1), 25: (1, 1), 26: (1, 1), 27: (1, 1)}
# The pieces' HP and attack at item level 1 are these many times the basics of _stat_scales.py's
# ITEM_BASICS and the bounds above (what the records saved before the growth hold, growing as the
# level or index itself): the hero's HP stays some fifty blows of its own deep, so two heroes of a
# level stand each other's blows in the arena for half a minute.
LIFT = {1: 1.1, 2: 1.1, 3: 1.1, 10: 2.1}


def option_bounds(kind, j):
    """The bounds of a non-percentage option kind at index j (1..26)."""
    lo, width = OPTION_SCALE[kind]
    g = lift(kind) * item_growth(j) if kind in FLAT_KINDS else j
    return [lo * g, (lo + width) * g]


def position_kinds(part, pos):
    """The kinds the lists read position pos (1-4) of a part as."""
    kinds = [LONG[part][pos - 1]]
    if pos <= SHORT_BASICS:
        kinds.append(SHORT[part][pos - 1])
    return [k for k in kinds if k]


def grows(part, pos):
    """The flat kind position pos of a part grows as, or None: every list reads it as that kind."""
    kinds = set(position_kinds(part, pos))
    return kinds.pop() if len(kinds) == 1 and kinds <= set(FLAT_KINDS) else None


def lift(kind):
    return LIFT.get(kind, 1.0)


def _carry_share(kind):
    """What the crafted kit's options of a kind add at their top, per point of the kit's basics of it."""
    basics = _stat_scales.ITEM_BASICS
    options = sum(sum(OPTION_SCALE[kind]) * lift(kind) for part in range(8) for pos in range(4) if SHORT[part][pos] == kind)
    base = sum(basics[part][pos - 1] * lift(kind) for part in range(8) for pos in range(1, SHORT_BASICS + 1)
               if SHORT[part][pos - 1] == kind and grows(part, pos) == kind)
    return options / base


def basic_factor(part, pos, item_level):
    """What a part's basic at position pos per item level (_stat_scales.ITEM_BASICS) is multiplied
    by at item_level: the level itself when it is no flat amount, else its lift and the pieces'
    growth. Above the option bounds' last index, a basic the crafted pieces read carries the growth
    the options of its kind no longer take."""
    kind = grows(part, pos)
    if kind is None:
        return float(item_level)
    g = item_growth(item_level)
    if item_level > OPTION_ROWS and pos <= SHORT_BASICS and SHORT[part][pos - 1] == kind:
        g += (g - item_growth(OPTION_ROWS)) * _carry_share(kind)
    return lift(kind) * g


def basic(part, pos, item_level):
    """A part's basic at position pos (1-4) at item_level, before a variant's growth."""
    return _stat_scales.ITEM_BASICS[part][pos - 1] * basic_factor(part, pos, item_level)
