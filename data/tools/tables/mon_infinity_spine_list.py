"""The endless field mobs' skeleton by endless map 1..35 (the mob's number picks its attachment)
and the endless stage's background (21 pictures, the later maps coming round again)."""

COMMENT = "0 map, 1 label, 2 skeleton file, 3 atlas file (slot mon_01 holds mon_01..mon_30), 4 background"
BACKGROUNDS = 21


def rows():
    stem = "monster/monster_03/skeleton"
    return [[m, "infinity_map%02d" % m, stem + ".json", stem + ".atlas", "bg/bg_1%02d.jpg" % ((m - 1) % BACKGROUNDS + 1)]
            for m in range(1, 36)]
