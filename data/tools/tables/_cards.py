"""Card tables of one grade: 20 level rows per card, row = level + 20 x card (card from 0)."""


def card_rows(grade, cards, base_copies, effect_base):
    out = []
    for card in range(cards):
        start = 0
        for lv in range(1, 21):
            step = base_copies * lv
            need = start + step
            out.append([lv + 20 * card, "%s_%02d_lv%02d" % (grade, card + 1, lv), card, need, need, start,
                        round(effect_base * lv * (1 + 0.1 * card), 2), 0, 0, 0, 0,
                        "card_%s_%02d.png" % (grade, card + 1)])
            start = need
    return out
