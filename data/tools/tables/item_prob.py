"""Part weights of drops by monster level (row = level / 10 + 1, 200 rows)."""
COMMENT = ("0 row, 1 lowest monster level, 2 weapon, 3 helmet, 4 armor, 5 glove, 6 boots, 7-10 ring share "
           "(the eight-weight drops ignore them), 11 ring, 12 earring, 13 necklaces")


def rows():
    out = []
    for r in range(1, 201):
        acc = min(r, 20)   # accessories grow more common with the level
        out.append([r, (r - 1) * 10, 30, 14, 14, 12, 12, 0, 0, 0, 0, 6 + acc // 2, 6 + acc // 2, 6 + acc // 2])
    return out
