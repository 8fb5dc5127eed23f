"""Stage collections 1..22: the stat bonus of each of the five marks of a stage.

Stage s feeds hero stat kind s. The book shows the flat stats (stages 1, 2, 3: attack; 10: HP)
as whole numbers and the others as percentages with two decimals, so the flat rows hold whole
values; stage 16's HP regeneration is a fraction of max HP (see _hp_regen.py), and the stats the
battle rolls read as percentage points (and the instant-kill pair) are on their scale (see
_stat_scales.py)."""
import _hp_regen
import _stat_scales
COMMENT = "0 stage, 1 label, 2 unused, 3..7 bonus of marks 1..5"

FLAT = {1: 5, 2: 6, 3: 7, 10: 50}


def rows():
    out = []
    for s in range(1, 23):
        if s in FLAT:
            marks = [float(FLAT[s] * k) for k in (1, 1, 2, 2, 4)]
        else:
            if s == _hp_regen.KIND:
                base, digits = _hp_regen.COLLECTION_MARK, 6
            elif s in _stat_scales.COLLECTION_POINT_KINDS:
                base, digits = _stat_scales.COLLECTION_POINT_KINDS[s], 3
            else:
                base, digits = 0.5 + 0.1 * (s - 1), 2
            marks = [round(base * k, digits) for k in (1, 1, 1.5, 1.5, 3)]
        out.append([s, "collection_%02d" % s, 0] + marks)
    return out
