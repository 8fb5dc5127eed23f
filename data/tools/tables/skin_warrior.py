"""The three bought skins of the warrior: the skeleton that replaces the equipment look."""
COMMENT = "0 skin, 1 label, 2..10 unused, 11 skeleton file, 12 atlas file"

FOLDER = "character/character_01/skin"
NAMES = ["Light_dragon_knight", "Peng_knight", "Devil_knight"]


def rows():
    out = []
    for i, name in enumerate(NAMES, 1):
        base = "%s/%s" % (FOLDER, name)
        out.append([i, name] + [0] * 9 + [base + ".json", base + ".atlas"])
    return out
