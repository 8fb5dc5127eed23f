"""Level offsets of compose: column 1 holds cumulative thresholds (parts of 1000) of ten bands;
column count + level bonus (2-30) the offset of each band."""
COMMENT = "0 row, 1 cumulative threshold, columns 2-30: level offset by count plus the average-level bonus"

THRESHOLDS = [100, 250, 450, 650, 800, 900, 950, 980, 995, 1000]
OFFSETS = [-3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0]


def rows():
    out = []
    for r in range(1, 11):
        row = [r, THRESHOLDS[r - 1]]
        for col in range(2, 31):
            row.append(OFFSETS[r - 1] + (col % 5) * 0.5)
        out.append(row)
    return out
