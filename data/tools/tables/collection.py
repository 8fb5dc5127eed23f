"""Stage collections 1..22: the stat bonus of each of the five marks of a stage."""
COMMENT = "0 stage, 1 label, 2 unused, 3..7 bonus of marks 1..5"


def rows():
    out = []
    for s in range(1, 23):
        base = 1.0 + 0.5 * (s - 1)
        out.append([s, "collection_%02d" % s, 0] + [round(base * k, 2) for k in (1, 1, 1.5, 1.5, 3)])
    return out
