"""Option value ranges by stat kind (row = kind 1-27): index j (star or level, 1-26) has its
lower bound in column 2 j and its upper bound in column 2 j + 1. HP regeneration is a fraction of
max HP (see _hp_regen.py) and the kinds the battle rolls read as percentage points are on their
scale (see _stat_scales.py); their ranges are narrower than the coarse step (0.1) at the low
indexes, where a drop then gives the lower end. The other kinds span at least one whole unit, so
both option steps have a roll; the HP and attack kinds grow over the indexes as the pieces' HP and
attack do (see _growth.py)."""
import _growth
import _hp_regen
import _stat_scales
COMMENT = "0 kind, 1 label, 2 j / 2 j + 1 lower and upper bound of index j (j = 1..26)"


def bounds(kind, j):
    """The lower and upper bound of an option kind at index j, before the table rounds them."""
    if kind == _hp_regen.KIND:
        return _hp_regen.item_range(j)
    if kind in _stat_scales.ITEM_OPTIONS:
        lo, width = _stat_scales.ITEM_OPTIONS[kind]
        return [lo * j, (lo + width) * j]
    return _growth.option_bounds(kind, j)


def rows():
    out = []
    for kind in range(1, 28):
        row = [kind, "stat_%02d" % kind]
        for j in range(1, 27):
            b = bounds(kind, j)
            row += b if kind == _hp_regen.KIND else [float(round(v, 4)) for v in b]
        out.append(row)
    return out
