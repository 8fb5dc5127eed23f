"""Kingdoms 1..20: upgrade costs, pay interval and gold paid per interval."""
COMMENT = "0 kingdom, 1 label, 2 base cost, 3 cost per level, 4 pay interval s, 5 gold per interval and level, 6 payment factor"


def rows():
    out = []
    for k in range(1, 21):
        base_cost = 1000 * k * k
        per_level = 250 * k
        interval = 60 + 30 * (k - 1)          # later kingdoms pay less often
        gold = 5 * k + (k * k) // 2            # but more each time
        factor = 1.0 + 0.05 * (k - 1)           # the payment grows a little with the kingdom
        out.append([k, "kingdom_%02d" % k, base_cost, per_level, interval, gold, factor])
    return out
