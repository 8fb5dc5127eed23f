"""The joystick raid's monsters, row = unit number: 3 the Ruvir (the raid boss, melee, its two hands
one skeleton), the others its minions with the dragon minion's columns (2 the ranged one). Same
columns as "monster_list_dark"."""

COMMENT = ("0 unit number, 1 label, 2-3 unused, 4 skeleton file, 5 atlas file, 6 skeleton scale, 7 property "
           "(1 fire 2 tree 3 water 4 dark 5 light), 8-9 unused, 10 move mode (0 walk, else run), 11 walk speed, "
           "12 run speed, 13 walk animation speed, 14 run animation speed, 15 unused, 16 body height (hit effects), "
           "17 ranged, 18 range, 19 hit-box width, 20 hit-box height, 21 idle seconds, 22 summon interval / first "
           "skill (whole seconds), 23 bomber, 24 summoner, 25 summoned id, 26 unused flag, 27 dash, 28 unused, "
           "29 hit reaction (0 knock-back, 1 stagger, 2 none), 30 unused, 31 attack seconds, 32 dash seconds, "
           "33 dash distance, 34-36 unused, 37 attack diameter")

# label, skeleton stem, scale, property, move mode, ranged, range, box, idle, skill/summon interval,
# reaction, attack seconds, diameter
STEM = "monster/raid/raid_01/"
UNITS = [
    ("ruvir_doll", "ruvir_doll", 0.2, 4, 0, 0, 40, (50, 70), 1.5, 0, 0, 1.0, 70),
    ("ruvir_stone_soul", "ruvir_stone_soul", 0.2, 4, 0, 1, 260, (50, 70), 2.0, 0, 0, 1.0, 60),
    ("ruvir", "ruvir", 0.35, 4, 0, 0, 300, (260, 220), 2.0, 5, 2, 1.0, 240),
    ("ruvir_stone_soul_bullet", "ruvir_stone_soul_bullet", 0.2, 4, 1, 0, 40, (50, 70), 1.5, 0, 0, 1.0, 70),
    ("ruvir_seal", "ruvir_seal_01", 0.2, 4, 0, 0, 40, (50, 70), 1.5, 0, 1, 1.0, 70),
    ("ruvir_sealing_stone", "ruvir_sealing_stone", 0.25, 4, 0, 0, 40, (60, 90), 2.0, 0, 2, 1.0, 70),
]


def rows():
    out = []
    for n, (label, stem, scale, prop, move, ranged, rng, (w, h), idle, interval, reaction, attack, diameter) in \
            enumerate(UNITS, start=1):
        out.append([n, label, 0, 0, STEM + stem + ".json", STEM + stem + ".atlas", scale, prop, 0, 0,
                    move, 0.5, 1.0, 1.0, 1.0, 0, h, ranged, rng, w, h, idle, interval,
                    0, 0, 0, 0, 0, 0, reaction, 0, attack, 0.5, 160, 0, 0, 0, diameter])
    return out
