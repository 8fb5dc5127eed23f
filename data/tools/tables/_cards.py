"""Card tables of one grade: 20 level rows per card, row = level + 20 x card (card from 0).

Column 8 is the effect value the heroes apply when the card is picked in battle (and the card
screen prints): start + step x (level - 1), per card. Its meaning is the card's: a percent of a
base stat, a flat stat bonus, seconds, or a factor. The ranges keep the attack interval and the
skill cool times positive after the three picks a stage offers (the data check tests them).
"""

# (start, step) of the effect value per card index.
EFFECTS = {
    "common": [
        (5, 1),        # 0 heal: percent of max HP
        (2, 1),        # 1 attack: percent of the base
        (2, 1),        # 2 magic attack: percent of the base
        (2, 1),        # 3 defence
        (1, 0.5),      # 4 penetration
        (2, 1),        # 5 magic defence
        (1, 0.5),      # 6 magic penetration
        (2, 1),        # 7 accuracy
        (1, 0.5),      # 8 dodge
        (1, 0.5),      # 9 critical chance
        (5, 2),        # 10 critical damage
        (1, 0.5),      # 11 critical resistance
        (2, 1),        # 12 critical-damage resistance
        (0.1, 0.05),   # 13 instant-kill chance
        (1, 1),        # 14 skill cool times: percent cut (below 100)
    ],
    "rare": [
        (2, 1),        # 0 move speed: percent of the base
        (0.5, 0.5),    # 1 attack interval: percent of the base taken off (three picks stay above 0)
        (2, 1),        # 2 attack area: percent of the base
        (1, 0.5),      # 3 effect resistance
        (5, 1),        # 4 extra hit: percent of the blow
        (5, 1),        # 5 poison attack: chance in percent
        (0.5, 0.25),   # 6 vampire: percent
        (5, 2),        # 7 experience bonus percent
        (5, 2),        # 8 gold bonus percent
        (5, 2),        # 9 material bonus percent
    ],
    "epic": [
        (20, 2),       # 0 attack for 30 % of max HP: percent of the bases
        (10, 1),       # 1 double attack: seconds
        (10, 1),       # 2 guard: seconds
        (0.2, 0.02),   # 3 damage as HP falls
        (0.02, 0.02),  # 4 attack speed as HP falls: below 1, or the interval would reach 0
        (0.2, 0.02),   # 5 critical chance as HP falls
        (0.2, 0.02),   # 6 instant kill as HP falls
        (0.2, 0.02),   # 7 defence as HP falls
        (0.5, 0.05),   # 8 regeneration as HP falls
        (0.04, 0.04),  # 9 skill cool times: seconds cut (three picks below the shortest cool time)
    ],
    "legendary": [
        (20, 2),       # 0 experience, gold and material bonus percents
        (50, 5),       # 1 attack for 50 % of max HP: percent of the bases
        (1, 0),        # 2 summoned elemental
        (30, 2),       # 3 revival: percent of max HP
        (100, 10),     # 4 crash boom: percent of the magic attack
    ],
}


def effect(grade, card, lv):
    table = EFFECTS[grade]
    start, step = table[card] if card < len(table) else (1, 1)
    return round(float(start + step * (lv - 1)), 3)


def card_rows(grade, cards, base_copies):
    out = []
    for card in range(cards):
        start = 0
        for lv in range(1, 21):
            step = base_copies * lv
            need = start + step
            out.append([lv + 20 * card, "%s_%02d_lv%02d" % (grade, card + 1, lv), card, need, need, start,
                        0, 0, effect(grade, card, lv), 0, 0, "card_%s_%02d.png" % (grade, card + 1)])
            start = need
    return out
