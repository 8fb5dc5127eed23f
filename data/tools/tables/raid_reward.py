"""Raid rewards per damage step: gems, mythril and a special material for each of the three raid
types, and diamonds."""
COMMENT = ("0 step, 1 label, 2/3/4 gems/mythril/special of type 1, 5/6/7 of type 2, 8/9/10 of type 3, "
           "11 diamonds")


def rows():
    out = []
    for s in range(1, 26):
        row = [s, "step_%02d" % s]
        for t in range(3):
            row += [2 * s + 5 * t, s + 2 * t, s // 5 + t]
        row.append(10 * s)
        out.append(row)
    return out
