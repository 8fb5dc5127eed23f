"""Enhance rolls spent by one enhancement attempt: row = enhancement level + 1, column = item
level + 1 (levels 1-60)."""
COMMENT = "0 row, 1 enhancement level, column L + 1: cost of an attempt on an item of level L"


def rows():
    out = []
    for r in range(1, 22):
        lv = r - 1
        out.append([r, lv] + [level * (1 + lv // 4) for level in range(1, 61)])
    return out
