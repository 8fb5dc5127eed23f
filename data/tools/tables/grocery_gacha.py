"""Material draw paid with gold: 410 rows drawn evenly; a row with count 0 is drawn again."""
COMMENT = "0 row, 1 unused, 2 unused, 3 material, 4 count"


def rows():
    out = []
    for r in range(1, 411):
        material = 1 + (r * 7) % 22
        count = 0 if r % 41 == 0 else 1 + (r % 3)
        out.append([r, 0, 0, material, count])
    return out
