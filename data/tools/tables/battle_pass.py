"""The two battle passes: twelve steps each, a free and a paid reward per step."""
COMMENT = ("0 step, 1 pass 1 free kind, 2 amount, 3 pass 1 paid kind, 4 amount, "
           "5 pass 2 free kind, 6 amount, 7 pass 2 paid kind, 8 amount "
           "(kinds: 1 gold, 2 diamonds, 3 energy, 4 enhance rolls, 5 mana stones, 11 silver key, 12 gold key)")

# Free rewards cycle through gold, energy and enhance rolls; paid ones through diamonds, mana
# stones and keys; pass 2 gives more.
FREE = [(1, 2000), (3, 20), (4, 20)]
PAID = [(2, 50), (5, 10), (11, 1), (2, 100), (12, 1), (5, 20)]


def rows():
    out = []
    for step in range(1, 13):
        f1 = FREE[(step - 1) % 3]
        p1 = PAID[(step - 1) % 6]
        f2 = (f1[0], f1[1] * 2)
        p2 = (p1[0], p1[1] * 2 if p1[0] in (2, 5) else p1[1])
        out.append([step, f1[0], f1[1], p1[0], p1[1], f2[0], f2[1], p2[0], p2[1]])
    return out
