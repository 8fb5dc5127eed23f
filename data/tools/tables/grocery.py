"""Materials (row = material number 1-30; number 0 reads row 1)."""
from _items import grocery_icon

COMMENT = "0 material, 1 label, 2-10 unused, 11 sale price, 12 icon frame"


def rows():
    return [[m, "grocery_%02d" % m, 0, 0, 0, 0, 0, 0, 0, 0, 0, float(10 * m), grocery_icon(m)] for m in range(1, 31)]
