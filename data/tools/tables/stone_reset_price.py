"""Diamond cost of a rune option reset: row = grade + 1 (grades 0-4)."""
COMMENT = "0 row, 1 label, 2 diamond cost (whole, > 0)"

COSTS = [500, 1000, 1500, 2000, 3000]


def rows():
    return [[grade + 1, "grade_%d" % grade, cost] for grade, cost in enumerate(COSTS)]
