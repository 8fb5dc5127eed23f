"""The forty guide quests: targets, reward kind and diamonds.

Quest n (row n + 1) is counted by one action of the game, named beside its target below; its
title and text (QUEST_TUTORIAL_TITLE_%02d / QUEST_TUTORIAL_DESC_%02d with n + 1) name the same
action. Quests 0 to 7 belong to the town battle, which the live road never opens (the hub starts
a new player's guide at quest 8); quests 35 to 39 are counted by nothing, and the hub's guide box
is gone before them.
"""
COMMENT = "0 quest, 1 label, 2 unused, 3 target, 4 unused, 5 reward kind, 6 diamonds"

TARGETS = [
    1,  # 0 move the stick left (town battle)
    1,  # 1 move the stick right (town battle)
    1,  # 2 jump (town battle, the stage's test jump)
    1,  # 3 dash (town battle)
    1,  # 4 attack (town battle)
    1,  # 5 finish a seven-strike combo (town battle)
    1,  # 6 jump attack (town battle)
    1,  # 7 use a skill (town battle)
    1,  # 8 clear stage 1 of the first area
    1,  # 9 open the character screen
    1,  # 10 spend a stat point
    1,  # 11 put a skill in the skill set
    1,  # 12 raise a skill's level
    1,  # 13 open the draw shop
    1,  # 14 free weapon draw
    1,  # 15 free armor draw
    1,  # 16 open the equipment screen
    1,  # 17 equip an item
    1,  # 18 enhance an item successfully
    1,  # 19 open the mailbox
    1,  # 20 open the attendance screen
    1,  # 21 free card draw
    1,  # 22 open the card screen
    1,  # 23 raise a card's level
    1,  # 24 open the shop
    1,  # 25 claim the free diamonds
    1,  # 26 claim the free gold
    1,  # 27 change the name
    1,  # 28 clear stage 2 of the first area
    1,  # 29 open the missions
    1,  # 30 open the pet screen
    1,  # 31 buy a pet
    1,  # 32 clear stage 3 of the first area
    1,  # 33 open the rune screen
    1,  # 34 open the craft screen
    1, 1, 1, 1, 1,  # 35 to 39: counted by nothing
]


def rows():
    out = []
    for i, target in enumerate(TARGETS, 1):
        diamonds = 10 + 5 * ((i - 1) // 10)
        out.append([i, "guide_%02d" % i, 0, target, 0, 2, diamonds])
    return out
