"""Stage monsters' extra flags, row = monster id 1..264."""
from _monsters import IDS, property_of, slot

COMMENT = "0 id, 1 label, 2-3 unused, 4 small unit, 5 property, 6 voice (1: a second cry when killed outright)"


def rows():
    return [[mid, "mon_%03d" % mid, 0, 0, 0, property_of(mid), 1 if slot(mid) == 4 else 0] for mid in IDS]
