"""Basic value ranges of runes by stat kind (row = kind 1-27): grade g has its low end in
column 2 g + 3 and its high end in column 2 g + 4."""
COMMENT = "0 kind, 1 label, 2 unused, 3-12 low and high end of grades 0-4"


def rows():
    out = []
    for kind in range(1, 28):
        scale = 40 if kind == 10 else 5
        row = [kind, "basic_%02d" % kind, 0]
        for g in range(5):
            lo = float(scale * (g + 1) * 2)
            row += [lo, lo + scale * (g + 1)]
        out.append(row)
    return out
