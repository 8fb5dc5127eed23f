"""The 22 paid costumes and skins: unlock level and the stat bonus (percent) of the skin."""
COMMENT = "0 costume + 1, 1 label, 2..8 unused, 9 unlock level, 10..13 unused, 14 skin bonus percent"


def rows():
    return [[c + 1, "pay_costume_%02d" % (c + 1), 0, 0, 0, 0, 0, 0, 0, 1 + 2 * c, 0, 0, 0, 0, 5 + c]
            for c in range(22)]
