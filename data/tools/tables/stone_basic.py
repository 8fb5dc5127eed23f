"""Basic value ranges of runes by stat kind (row = kind 1-27): grade g has its low end in
column 2 g + 3 and its high end in column 2 g + 4. HP regeneration (16) keeps the options'
fractions of max HP (see _hp_regen.py); no rune carries it as a basic stat."""
import _hp_regen
COMMENT = "0 kind, 1 label, 2 unused, 3-12 low and high end of grades 0-4"


def rows():
    out = []
    for kind in range(1, 28):
        scale = 40 if kind == 10 else 5
        row = [kind, "basic_%02d" % kind, 0]
        for g in range(5):
            lo = float(scale * (g + 1) * 2)
            row += _hp_regen.rune_range(g) if kind == _hp_regen.KIND else [lo, lo + scale * (g + 1)]
        out.append(row)
    return out
