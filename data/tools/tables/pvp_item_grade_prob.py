"""The ranked arena's drop chance by the opponent piece's grade (row grade + 1)."""
COMMENT = "0 grade + 1, 1 label, 2 drop chance in percent"

CHANCE = [100, 80, 60, 40, 25, 15, 8, 4]


def rows():
    return [[g + 1, "grade_%d" % g, CHANCE[g]] for g in range(8)]
