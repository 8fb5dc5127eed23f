"""Grade odds of compose: column 8 x count + whole average grade - 14 (two items use columns
2-9, three 10-17, four 18-25, five 26-33); rows 1-8 are cumulative percent thresholds of
grades 0-7."""
COMMENT = "0 row, 1 grade, columns 2-33: cumulative percent thresholds by item count and average grade"


def column(count, avg):
    # the more and the better the items, the higher the grade
    shift = min(7, avg + (count - 2))
    weights = [1] * 8
    weights[shift] += 10
    if shift + 1 < 8:
        weights[shift + 1] += 3
    total, run, out = sum(weights), 0, []
    for w in weights:
        run += w
        out.append(run * 100 // total)
    out[-1] = 100
    return out


def rows():
    cols = []
    for count in range(2, 6):
        for avg in range(8):
            cols.append(column(count, avg))
    return [[r, r - 1] + [c[r - 1] for c in cols] for r in range(1, 9)]
