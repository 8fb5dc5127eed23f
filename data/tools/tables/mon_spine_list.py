"""The kingdom field mobs' skeleton by kingdom map 1..22 (the mob's number picks its attachment)."""

COMMENT = "0 map, 1 label, 2 skeleton file, 3 atlas file (slot mon_01 holds mon_01..mon_30)"


def rows():
    stem = "monster/monster_03/skeleton"
    return [[m, "kingdom_map%02d" % m, stem + ".json", stem + ".atlas"] for m in range(1, 23)]
