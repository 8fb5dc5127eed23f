"""The 31 paid costumes and skins: unlock level, the preview skeleton and the skin's stat bonus."""
COMMENT = ("0 costume + 1, 1 label, 2..8 unused, 9 unlock level, 10 unused, 11 preview skeleton data, "
           "12 its atlas, 13 unused, 14 skin bonus percent")

SKINS = ["character/character_01/skin/Light_dragon_knight", "character/character_02/skin/Light_dragon_archer",
         "character/character_01/skin/Peng_knight", "character/character_02/skin/Peng_archer",
         "character/character_01/skin/Devil_knight", "character/character_02/skin/Devil_archer"]


def rows():
    out = []
    for c in range(31):
        skin = SKINS[c % len(SKINS)]
        out.append([c + 1, "pay_costume_%02d" % (c + 1), 0, 0, 0, 0, 0, 0, 0, 1 + 2 * c, 0,
                    skin + ".json", skin + ".atlas", 0, 5 + c])
    return out
