"""Cards of the rare grade: copies needed for each level and the effect at that level."""
from _cards import card_rows

COMMENT = ("0 row, 1 label, 2 card, 3 copies that raise the notice, 4 copies for the next level, "
           "5 copies at the level's start, 6..7 unused, 8 effect value (the card's percent, bonus, seconds or factor), 9..10 unused, 11 picture")


def rows():
    return card_rows("rare", 10, 4)
