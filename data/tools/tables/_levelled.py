"""Tables of the levelled families: row = level 1..199, column 2 the cost of the next upgrade,
column n + 3 the effect of member n (0..21) at that level."""


def levelled_rows(label, base_cost, growth, effect_step):
    out = []
    for lv in range(1, 200):
        cost = int(base_cost * growth ** (lv - 1))
        effects = [round(effect_step * (1 + 0.1 * n) * lv, 2) for n in range(22)]
        out.append([lv, "%s_lv%d" % (label, lv), cost] + effects)
    return out
