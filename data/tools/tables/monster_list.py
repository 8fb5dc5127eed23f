"""Monster flags by row: rows 1..264 are the stage monster ids; rows 1..810 are also the field
mobs' looks, thirty to a map (row = number + 30 x (map - 1), maps 1..27)."""
from _monsters import IDS, property_of, slot

COMMENT = ("0 row, 1 label, 2-3 unused, 4 small unit, 5 property, 6 voice (1: a second cry when killed "
           "outright)")

ROWS = 810


def rows():
    out = [[mid, "mon_%03d" % mid, 0, 0, 0, property_of(mid), 1 if slot(mid) == 4 else 0] for mid in IDS]
    for n in range(len(out) + 1, ROWS + 1):
        number = (n - 1) % 30 + 1
        out.append([n, "mon_%03d" % n, 0, 0, 1 if number % 7 == 0 else 0, (n + (n - 1) // 30) % 5 + 1,
                    1 if number % 10 == 4 else 0])
    return out
