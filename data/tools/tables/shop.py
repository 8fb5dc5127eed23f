"""Shop rows: gold bought with diamonds (rows 1..6), energy bought with diamonds (rows 1..3), the
diamond bundles' bonus, and the boost pack's value (row 1)."""
COMMENT = ("0 row, 1 label, 2 kind, 3 boost-pack value, 4 price kind, 5 unused, 6 gold amount, "
           "7 gold price in diamonds, 8 unused, 9 unused, 10 bundle bonus diamonds, 11 unused, 12 unused, "
           "13 energy price in diamonds")

# What the shop's gold and energy offers cost and give; the shop's confirmation spends and grants
# the same numbers (the data check holds both to these).
GOLD = [(10, 200), (100, 3000), (500, 20000), (1000, 50000), (5000, 300000), (10000, 700000)]
ENERGY = [100, 500, 1000]
BONUS = [0, 60, 200, 700, 1500, 4000]
LABELS = ["gold_s", "gold_m", "gold_l", "gold_xl", "gold_xxl", "gold_max"]
# Rows 7..10 keep their earlier gold amounts for the purchase-gold look-up.
LATER = [("dia_l", 0), ("dia_xl", 0), ("pass_01", 20000), ("pass_02", 40000)]


def rows():
    out = []
    for i, ((price, gold), bonus, label) in enumerate(zip(GOLD, BONUS, LABELS), 1):
        energy = ENERGY[i - 1] if i <= len(ENERGY) else 0
        boost = 300 if i == 1 else 0
        out.append([i, label, 1, boost, 1, 0, gold, price, 0, 0, bonus, 0, 0, energy])
    for i, (label, gold) in enumerate(LATER, len(out) + 1):
        out.append([i, label, 1, 0, 1, 0, gold, 0, 0, 0, 0, 0, 0, 0])
    return out
