"""Diamonds of compose and wake-up by the number of items (row = count 1-10)."""
COMMENT = "0 count, 1 unused, 2 compose price, 3 wake-up price"


def rows():
    return [[n, 0, 10 * n, 25 * n] for n in range(1, 11)]
