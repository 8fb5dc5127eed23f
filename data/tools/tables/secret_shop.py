"""The secret shop's 420 lots, expanded from a weighted list of materials so common materials
appear more often; every lot has an amount, a diamond price and a higher sale value shown."""
COMMENT = "0 lot, 1 label, 2 unused, 3 material (grocery row), 4 amount, 5 price in diamonds, 6 sale value"

# material (grocery row 1..30), weight, amount of one lot, diamonds per unit
MATERIALS = [
    (1, 40, 10, 2), (2, 40, 10, 2), (3, 36, 8, 3), (4, 36, 8, 3), (5, 30, 6, 4),
    (6, 30, 6, 4), (7, 24, 5, 5), (8, 24, 5, 5), (9, 20, 4, 6), (10, 20, 4, 6),
    (11, 16, 3, 8), (12, 16, 3, 8), (13, 12, 2, 10), (14, 12, 2, 10), (15, 10, 2, 12),
    (16, 10, 2, 12), (17, 8, 1, 15), (18, 8, 1, 15), (19, 6, 1, 20), (20, 6, 1, 20),
    (21, 4, 1, 25), (22, 4, 1, 25), (23, 2, 1, 40), (24, 2, 1, 40), (25, 2, 1, 50),
    (26, 1, 1, 60), (27, 1, 1, 60), (28, 0, 1, 0), (29, 0, 1, 0), (30, 0, 1, 0),
]
ROWS = 420


def rows():
    pool = []
    for material, weight, amount, price in MATERIALS:
        pool += [(material, amount, price)] * weight
    if len(pool) != ROWS:
        raise SystemExit("secret_shop: weights must add up to %d, not %d" % (ROWS, len(pool)))
    # Interleave so neighbouring lots differ (deterministic: a fixed stride through the pool).
    stride = 97
    out = []
    for i in range(ROWS):
        material, amount, price = pool[(i * stride) % ROWS]
        cost = amount * price
        out.append([i + 1, "lot_%03d" % (i + 1), 0, material, amount, cost, cost * 2])
    return out
