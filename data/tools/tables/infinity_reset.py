"""Soul stones a reset of the endless climb pays at each stage 1..3500 (before the upgrade)."""
COMMENT = "0 stage, 1 label, 2 soul stones"


def rows():
    return [[s, "stage_%d" % s, (s // 10) * (s // 10) + s // 2] for s in range(1, 3501)]
