"""Craft recipes. Rows 1..25 make runes (colour (r - 1) % 5 + 1, grade (r - 1) // 5); a rune sold
gives back a fifth of its recipe's materials, so these counts are what the rune sale refunds.
Rows 26..37 make equipment of part r - 26 (rows 34..37 name parts the generator has no table for).
Material 22 (column 28) is needed by no recipe."""
from _items import PARTS, grocery_icon, item_icon, stone_icon

COMMENT = ("0 recipe, 1 label, 2 rune colour or item part, 3 picture frame, 4 stars (1-5), 5 unused, "
           "6 diamond price, 7..28 materials 1..22")

RUNES = 25
RECIPES = 37


def rune_row(r):
    colour, grade = (r - 1) % 5 + 1, (r - 1) // 5
    need = [0] * 22
    # Two materials of the colour's pair plus one rarer material from the grade up.
    need[(colour - 1) * 2] = 5 + 3 * grade
    need[(colour - 1) * 2 + 1] = 3 + 2 * grade
    if grade > 0:
        need[10 + grade * 2 - 1] = grade
    return [r, "rune_recipe_%02d" % r, colour, stone_icon(r), grade + 1, 0, 100 * (grade + 1)] + need


def equipment_row(r):
    part = r - 26
    need = [0] * 22
    # A pair of the common materials by part and a little of the rarest one the recipes use.
    need[(2 * part) % 10] = 20
    need[(2 * part) % 10 + 1] = 10
    need[20] = 2
    frame = item_icon(part, 0) if part < len(PARTS) else grocery_icon(part + 11)
    return [r, "equipment_recipe_%02d" % r, part, frame, 4, 0, 500 + 50 * part] + need


def rows():
    return [rune_row(r) if r <= RUNES else equipment_row(r) for r in range(1, RECIPES + 1)]
