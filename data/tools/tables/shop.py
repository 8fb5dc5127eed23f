"""Shop rows: what each sells; column 6 is the gold amount of gold rows."""
COMMENT = "0 row, 1 label, 2 kind, 3 price, 4 price kind, 5 unused, 6 gold amount"

ROWS = [("gold_s", 100, 10000), ("gold_m", 450, 50000), ("gold_l", 800, 100000), ("gold_xl", 3500, 500000),
        ("dia_s", 1, 0), ("dia_m", 5, 0), ("dia_l", 10, 0), ("dia_xl", 50, 0),
        ("pass_01", 10, 20000), ("pass_02", 10, 40000)]


def rows():
    return [[i, label, 1, price, 1, 0, gold] for i, (label, price, gold) in enumerate(ROWS, 1)]
