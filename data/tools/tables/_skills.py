"""One hero's 18 skills: the hero level each needs, effect, cooldown, option, mana cost and upgrade
cost parameters."""

# A hero's MP has no source and stays 0 (nothing raises it, nothing refills it), so every skill
# costs no mana: what holds a skill back is its cooldown alone.
BASE_MANA = 0.0

# The hero level a skill opens at: never falling from one skill to the next, and the first four
# open from the start (the first-run preset holds skills 0 and 3).
REQUIRED_LEVEL = [1, 1, 1, 1, 3, 5, 8, 10, 12, 15, 18, 20, 23, 25, 28, 30, 33, 35]

# The quick bar an arena copy made up for a level fights with (the server's bots, the copies of
# players, the tower's heroes): skill 0, a skill of its own in the middle and skill 3, where the
# player's hero fights with a new game's 0 and 3 and its empty third button casting 0 again
# (server/core/ArenaCopy.cpp says why). The middle one is the first of these its level has opened
# (skill 0 again below level 3, which opens neither slash).
COPY_STAND_INS = [5, 4, 0]


def copy_quick_bar(level):
    stand_in = next(s for s in COPY_STAND_INS if REQUIRED_LEVEL[s] <= level)
    return [0, stand_in, 3]


def skill_rows(hero):
    out = []
    for s in range(18):
        k = s + 1
        out.append([k, "hero%d_skill_%02d" % (hero, k), 0, REQUIRED_LEVEL[s], 0,
                    100.0 + 20 * s + 5 * hero,     # 5 base effect
                    3.0 + (s % 6),                 # 6 cooldown seconds
                    1.0 + 0.5 * (s % 4),           # 7 base option value
                    BASE_MANA,                     # 8 base mana cost
                    5.0 + s,                       # 9 effect step
                    0.1,                           # 10 option step
                    1.01,                          # 11 mana factor
                    200.0 + 50 * s,                # 12 base upgrade cost
                    1.05,                          # 13 cost factor
                    0,                             # 14 unused
                    1.02])                         # 15 effect growth
    return out
