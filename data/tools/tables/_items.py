"""Shared shape of the equipment part tables and the icon frame names they and the rune and
material tables name (every icon is listed in the asset manifest)."""
import _growth

PARTS = ["weapon", "helmet", "armor", "glove", "boots", "ring", "earring", "necklaces"]
ROWS = 130        # rows 1..52 are levels 1..52; higher rows are the variants of one level
HEROES = 5


def level_of(row):
    return row if row <= 52 else 26 + (row - 53) % 27


def star_of(level):
    return 1 + (level - 1) // 10   # 1..6; option bounds sit in columns 2 x star, 2 x star + 1


def item_icon(part, hero):
    return "icon_%s_%02d.png" % (PARTS[part], hero + 1)


def stone_icon(row):
    return "rune_%02d.png" % row


def grocery_icon(material):
    return "grocery_%02d.png" % material


def part_rows(part):
    """0 row, 1 label, 2 unused, 3 level, 4 star, 5-8 basic values of positions 1-4, 9-10 unused,
    11 sale price, 12 unused, 13 refine-stone base, 14-18 icon frame of heroes 1-5."""
    # Positions read as percentage points hold their scale (_stat_scales.py); the HP and attack
    # positions grow as the hero that wears them (_growth.py).
    out = []
    for row in range(1, ROWS + 1):
        lv = level_of(row)
        variant = (row - 1) // 25 if row > 52 else 0
        grow = 1.0 + 0.03 * variant
        values = [round(_growth.basic(part, pos, lv) * grow, 4) for pos in range(1, 5)]
        price = float(20 * lv + 5 * part)
        refine = 2 + lv // 5
        out.append([row, "%s_%03d" % (PARTS[part], row), 0, lv, star_of(lv)] + values +
                   [0, 0, price, 0, refine] + [item_icon(part, h) for h in range(HEROES)])
    return out
