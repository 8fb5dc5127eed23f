"""Option value ranges of runes by stat kind (row = kind 1-27): grade g has its low end in
column 2 g + 3 and its high end in column 2 g + 4; kinds 9, 16 and 17 are fractions (16, HP
regeneration, of max HP: see _hp_regen.py); the kinds the battle rolls read as percentage points
roll whole points on their scale (see _stat_scales.py)."""
import _hp_regen
import _stat_scales
COMMENT = "0 kind, 1 label, 2 unused, 3-12 low and high end of grades 0-4"


def rows():
    out = []
    for kind in range(1, 28):
        row = [kind, "option_%02d" % kind, 0]
        for g in range(5):
            if kind == _hp_regen.KIND:
                row += _hp_regen.rune_range(g)
            elif kind in _stat_scales.RUNE_POINT_KINDS:
                row += _stat_scales.rune_point_range(g)
            elif kind in (9, 17):
                lo = round(0.1 * (g + 1), 2)
                row += [lo, round(lo + 0.5, 2)]
            else:
                lo = float(2 * (g + 1))
                row += [lo, lo + 3 * (g + 1)]
        out.append(row)
    return out
