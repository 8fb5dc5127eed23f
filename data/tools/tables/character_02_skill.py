"""Skills of hero 2."""
from _skills import skill_rows

COMMENT = ("0 skill + 1, 1 label, 2 unused, 3 hero level it opens at, 4 unused, 5 base effect, 6 cooldown, 7 base option, 8 base mana, "
           "9 effect step, 10 option step, 11 mana factor, 12 base upgrade cost, 13 cost factor, "
           "14 unused, 15 effect growth")


def rows():
    return skill_rows(2)
