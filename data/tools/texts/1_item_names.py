"""The equipment's names, one for every row of the part tables (1-130) of both heroes: a
variant's mark for the later rows, the tier of the item's star, and a kind that changes with the
level inside the tier ("Iron Longsword", "Fine Silver Greathelm", "Ranger's Recurve Bow")."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tables"))
from _items import PARTS, ROWS, level_of, star_of  # noqa: E402

HEROES = ("WARRIOR", "ARCHER")
# Tiers by star 1..6.
TIERS = {
    "WARRIOR": ["Bronze", "Iron", "Steel", "Silver", "Mithril", "Dragon"],
    "ARCHER": ["Hunter's", "Ranger's", "Scout's", "Warden's", "Elven", "Dragon"],
}
# Jewellery is named alike for both heroes.
JEWELLERY = {
    "ring": ["Band", "Ring", "Signet", "Seal", "Loop"],
    "earring": ["Stud", "Earring", "Hoop", "Drop", "Pendant"],
    "necklaces": ["Chain", "Necklace", "Torc", "Locket", "Amulet"],
}
# Kinds by part, five a part, taken in turn as the level climbs.
KINDS = {
    "WARRIOR": {
        "weapon": ["Shortsword", "Broadsword", "Longsword", "Sabre", "Greatsword"],
        "helmet": ["Cap", "Helm", "Sallet", "Bascinet", "Greathelm"],
        "armor": ["Jerkin", "Mail", "Hauberk", "Cuirass", "Plate"],
        "glove": ["Gloves", "Bracers", "Gauntlets", "Vambraces", "Fists"],
        "boots": ["Shoes", "Boots", "Greaves", "Sabatons", "Treads"],
        **JEWELLERY,
    },
    "ARCHER": {
        "weapon": ["Shortbow", "Hunting Bow", "Longbow", "Recurve Bow", "Warbow"],
        "helmet": ["Hood", "Cowl", "Cap", "Circlet", "Mask"],
        "armor": ["Vest", "Tunic", "Jerkin", "Coat", "Mantle"],
        "glove": ["Gloves", "Grips", "Bracers", "Wraps", "Guards"],
        "boots": ["Shoes", "Boots", "Striders", "Walkers", "Treads"],
        **JEWELLERY,
    },
}
# Rows past 52 are variants of a level: their mark by the variant (rows 53-75, 76-100, 101-125, 126-130).
VARIANTS = {2: "Fine", 3: "Runed", 4: "Ancient", 5: "Royal"}


def name_of(hero, part, row):
    level = level_of(row)
    words = []
    if row > 52:
        words.append(VARIANTS[(row - 1) // 25])
    words.append(TIERS[hero][star_of(level) - 1])
    kinds = KINDS[hero][part]
    words.append(kinds[((level - 1) % 10) // 2])
    return " ".join(words)


def lines():
    out = []
    for hero in HEROES:
        for part in PARTS:
            for row in range(1, ROWS + 1):
                out.append(("ITEM_%s_%s_%02d" % (hero, part.upper(), row), name_of(hero, part, row)))
    return out
