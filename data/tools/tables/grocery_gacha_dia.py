"""Material draw paid with diamonds: 405 rows drawn evenly; a row with count 0 is drawn again."""
COMMENT = "0 row, 1 unused, 2 unused, 3 material, 4 count"


def rows():
    out = []
    for r in range(1, 406):
        material = 1 + (r * 11) % 22
        count = 0 if r % 45 == 0 else 2 + (r % 4)
        out.append([r, 0, 0, material, count])
    return out
