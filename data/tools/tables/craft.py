"""Rune recipes: columns 7..28 the amounts of materials 1..22 each recipe needs (0 none)."""
COMMENT = "0 recipe, 1 label, 2 rune colour, 3 rune grade, 4 gold cost, 5..6 unused, 7..28 materials 1..22"


def rows():
    out = []
    for r in range(1, 26):
        colour, grade = (r - 1) % 5 + 1, (r - 1) // 5
        need = [0] * 22
        # Two materials of the colour's pair plus one rarer material from the grade up.
        need[(colour - 1) * 2] = 5 + 3 * grade
        need[(colour - 1) * 2 + 1] = 3 + 2 * grade
        if grade > 0:
            need[10 + grade * 2 - 1] = grade
        out.append([r, "recipe_%02d" % r, colour, grade, 1000 * (grade + 1), 0, 0] + need)
    return out
