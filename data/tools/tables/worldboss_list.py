"""The world boss, row = the copy's "mon_type" (1, the one the local server hands out): its skeleton
pair and the hero level the world-boss fight asks for."""

COMMENT = "0 monster type, 1 label, 2 skeleton file, 3 atlas file, 4 required hero level"


def rows():
    stem = "monster/worldboss/worldboss_01/worldboss_01"
    return [[1, "ashen_wyrm", stem + ".json", stem + ".atlas", 20]]
