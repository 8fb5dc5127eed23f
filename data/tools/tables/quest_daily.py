"""The twenty-three daily quests (twenty are drawn from; the last three are counted only).

Quest n (row n + 1) is counted by the action named beside its target below, and its title and
text (QUEST_DAILY_TITLE_%02d / QUEST_DAILY_DESC_%02d with n + 1) name that action. Where the
counting code stops at a bound ("while at most 2"), the target is that bound + 1.
"""
COMMENT = ("0 quest + 1, 1 label, 2 unused, 3 target, 4 unused, "
           "5 first reward kind (1 gold, 2 diamonds, 4 enhance rolls), 6 its amount, "
           "7 second reward kind (2 diamonds, 4 enhance rolls), 8 its amount")

TARGETS = [
    3,    # 0 clear a boss stage (every tenth stage)
    1,    # 1 reset the endless stages or the stat points
    5,    # 2 collect materials in battle
    10,   # 3 land critical hits
    1,    # 4 draw (one opening of the draw result, free draws too)
    10,   # 5 find items in stage clears (the clear's item count)
    1,    # 6 craft an item
    3,    # 7 start a battle (stage entry, replay, town battle)
    10,   # 8 enhance successfully
    5,    # 9 fail an enhancement
    100,  # 10 defeat monsters
    1,    # 11 counted by nothing
    3,    # 12 spend stat points or draw cards for diamonds
    1,    # 13 answer a shop offer
    1,    # 14 raise a skill
    1,    # 15 take a booster into battle or raise a pet
    1,    # 16 counted by nothing
    2,    # 17 buy gold in the shop (the largest offer counts twice)
    1,    # 18 talk to a townsperson (town lobby)
    1,    # 19 watch a video
    1, 1, 1,  # 20 to 22: counted only
]


def rows():
    out = []
    for i, t in enumerate(TARGETS, 1):
        first = (2, 20) if i % 4 == 0 else (4, 1) if i % 4 == 2 else (1, 1000 + 100 * i)
        second = (4, 1) if i % 2 == 0 else (2, 10)
        out.append([i, "daily_%02d" % (i - 1), 0, t, 0, *first, *second])
    return out
