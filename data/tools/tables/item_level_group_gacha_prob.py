"""Level bands of the equipment draws: a roll falls in the band between this row's threshold
and the next row's; the band's level is the next row's column 1."""
COMMENT = ("0 row, 1 level of the band that ends on this row, 2 single-draw thresholds (parts of 10000), "
           "3 unused, 4 group-draw thresholds (parts of 1000; single draws with the second flag read it too)")


def thresholds(weights, total):
    out, run = [0], 0
    for w in weights:
        run += w
        out.append(run)
    out[-1] = total
    return out


def rows():
    # 26 single bands over levels 2, 4 .. 52 (levels above 24 read as 1 there)
    single = thresholds([900, 900, 850, 850, 800, 800, 750, 700, 650, 600, 550, 450] + [50] * 13, 10000)
    # 26 group bands: the early ones are rare
    group = thresholds([2] * 12 + [60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60], 1000)
    out = []
    for r in range(1, 28):
        level = 2 * (r - 1) if r >= 2 else 0
        out.append([r, level, float(single[r - 1]) if r <= 26 else 10000.0, 0, float(group[r - 1])])
    return out
