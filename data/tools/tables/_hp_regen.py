"""HP regeneration, one scale in every table that feeds the hero's stat (the level table's
column 19, a ring's option, a rune's option and the collections).

The stat is kept as a fraction of the hero's maximum HP, the scale every formula that reads it was
made for: the self-fighting arena hero heals max HP x (rate + 0.02) every 6 s, the stage hero
max HP x (rate x 0.1 + 0.02) every 10 s, and a spent stat point adds 0.0015 to the rate. The
tables once held it as a percentage (the level table 1.2 at level 1 to 20.8 at 99), which those
formulas read as 120 % to 2,080 % of the bar a tick: an arena fight then ended only when one side
dealt the other's whole bar inside one tick. The screens show the rate as the percentage it adds
to a heal (0.0198 reads 1.98 %).

0.0002 a level (0.02 % at level 1, 1.98 % at 99) keeps the arena heal at 2.02 % to 3.98 % of max
HP a tick and the stage hero's at 2.00 % to 2.20 %, a little more with each level. The gear stays
of the same size: a ring's option at most 0.75 % to 1.5 % (2.7 % enhanced to +20), a rune's option
0.2 % to 2 %, collection 16's five marks together 0.8 %; stat points add 0.15 % each on top.

The arena fighters add the rate under one cap (ARENA_CAP), the player's own hero, the copies, the
server's bots and the tower's heroes alike, so none heals more than 7 % of the bar an arena tick;
the stage hero adds a tenth of it: on this scale the stat lifts a stage heal by at most about 0.8 %
of the bar. That reading is left as it is: a rate ten times larger, to count as much there, would
heal a hero a fifth to the whole of its bar a tick, the fault this scale ends. The arena opponents'
copies read the copy's "hp_res" as this fraction too; the server's bots and the tower's heroes
carry the rate of the kit of their level, under the cap.
"""

PER_LEVEL = 0.0002

# The most of the rate an arena fighter adds to its heal, the player's own hero as much as a copy
# (which the server holds to it as well): at most 7 % of the bar a tick. The kit of level 61
# carries 0.10 (its points alone 0.06), which healed a sixth of the bar a tick by level 98: two
# heroes of a level, each healing more than the other's blows take, would never end a fight.
ARENA_CAP = 0.05

# Kind 16 of the stat kinds, the row of the option tables.
KIND = 16

# A ring's option at index j (star or level, 1-26): 0.0003 j .. 0.0006 j. The fine step (0.001)
# rolls within it from index 7 on; the coarse step (0.1) and narrower ranges give the lower end.
# The old ranges were j .. 2 j: a ring saved on that scale carries its option over by
# ITEM_OLD_SCALE, which lands it inside its new range (items/RecordScales.cpp).
ITEM_OLD_SCALE = 0.0003


def item_range(j):
    return [round(j * ITEM_OLD_SCALE, 6), round(2 * j * ITEM_OLD_SCALE, 6)]


# A rune's option of grade g rolls with two decimals: 0.002 (g + 1) .. + 0.025 gives its low end or
# 0.01 more (0.2 % or 1.2 % at grade 0, 1 % or 2 % at grade 4). The old ranges were
# 0.1 (g + 1) .. + 0.5: a rune saved on that scale carries its option over by 0.02
# (items/RecordScales.cpp), which lands it inside its new range.


RUNE_OLD_SCALE = 0.02
# The lowest old-scale value (a rune's 0.1): a record without the format mark holding less is on
# the fraction scale already (the build before the mark wrote some so).
OLD_FLOOR = 0.05


def rune_range(grade):
    lo = round(0.002 * (grade + 1), 4)
    return [lo, round(lo + 0.025, 4)]


# A collection mark of stage 16.
COLLECTION_MARK = 0.001
