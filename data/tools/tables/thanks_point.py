"""The 13 tiers of the thanks gifts: purchase points needed for each."""
COMMENT = "0 tier, 1 label, 2 purchase points needed (> 0)"

POINTS = [10, 30, 50, 100, 200, 300, 500, 700, 1000, 1500, 2000, 3000, 5000]


def rows():
    return [[tier, "tier_%02d" % tier, points] for tier, points in enumerate(POINTS, 1)]
