"""Option value ranges by stat kind (row = kind 1-27): index j (star or level, 1-26) has its
lower bound in column 2 j and its upper bound in column 2 j + 1. HP regeneration is a fraction of
max HP (see _hp_regen.py) and the kinds the battle rolls read as percentage points are on their
scale (see _stat_scales.py); their ranges are narrower than the coarse step (0.1) at the low
indexes, where a drop then gives the lower end. The other kinds span at least one whole unit, so
both option steps have a roll."""
import _hp_regen
import _stat_scales
COMMENT = "0 kind, 1 label, 2 j / 2 j + 1 lower and upper bound of index j (j = 1..26)"

# per kind: (lower at index 1, width at index 1)
SCALE = {1: (2, 3), 2: (3, 4), 3: (2, 3), 4: (1, 1), 5: (2, 2), 6: (1, 1), 7: (1, 1), 8: (1, 2),
         9: (1, 1), 10: (20, 30), 11: (2, 3), 12: (2, 3), 13: (1, 1), 14: (1, 1), 15: (1, 1),
         16: (1, 1), 17: (1, 1), 18: (1, 1), 19: (1, 1), 20: (1, 1), 21: (1, 1), 22: (1, 1),
         23: (1, 1), 24: (1, 1), 25: (1, 1), 26: (1, 1), 27: (1, 1)}


def rows():
    out = []
    for kind in range(1, 28):
        points = kind in _stat_scales.ITEM_OPTIONS
        lo, width = _stat_scales.ITEM_OPTIONS[kind] if points else SCALE[kind]
        row = [kind, "stat_%02d" % kind]
        for j in range(1, 27):
            if kind == _hp_regen.KIND:
                row += _hp_regen.item_range(j)
            elif points:
                row += [round(lo * j, 4), round((lo + width) * j, 4)]
            else:
                row += [float(lo * j), float(lo * j) + float(width * j)]
        out.append(row)
    return out
