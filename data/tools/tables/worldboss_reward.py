"""World-boss rewards per damage step."""
COMMENT = "0 step, 1 label, 2 mythril, 3 diamonds, 4 special material"


def rows():
    return [[s, "step_%02d" % s, 2 * s, 15 * s, (s + 4) // 5] for s in range(1, 31)]
