"""Part table of the weapon: one row per level, then its variants."""
from _items import part_rows

COMMENT = ("0 row, 1 label, 2 unused, 3 level, 4 star, 5-8 basic values of positions 1-4, 9-10 unused, "
           "11 sale price, 12 unused, 13 refine-stone base, 14-18 icon frame of heroes 1-5")


def rows():
    return part_rows(0)
