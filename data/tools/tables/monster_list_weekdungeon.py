"""The day dungeon's monsters, row = unit number: 1 and 2 the dragon's minions, 3 the Rock Dragon
(the boss the day-dungeon scene creates). Same columns as "monster_list_dark"."""

COMMENT = ("0 unit number, 1 label, 2-3 unused, 4 skeleton file, 5 atlas file, 6 skeleton scale, 7 property "
           "(1 fire 2 tree 3 water 4 dark 5 light), 8-9 unused, 10 move mode (0 walk, else run), 11 walk speed, "
           "12 run speed, 13 walk animation speed, 14 run animation speed, 15 unused, 16 body height (hit effects), "
           "17 ranged, 18 range, 19 hit-box width, 20 hit-box height, 21 idle seconds, 22 summon interval / first "
           "skill (whole seconds), 23 bomber, 24 summoner, 25 summoned id, 26 unused flag, 27 dash, 28 unused, "
           "29 hit reaction (0 knock-back, 1 stagger, 2 none), 30 unused, 31 attack seconds, 32 dash seconds, "
           "33 dash distance, 34-36 unused, 37 attack diameter")

# label, skeleton stem, scale, property, ranged, range, box, idle, skill/summon interval, reaction,
# attack seconds, diameter
UNITS = [
    ("dragon_minion_a", "monster/week_boss/weekdungeon_skill_02", 0.2, 4, 0, 40, (50, 60), 1.5, 0, 0, 1.0, 70),
    ("dragon_minion_b", "monster/week_boss/weekdungeon_skill_02", 0.2, 5, 1, 220, (50, 60), 2.0, 0, 0, 1.0, 60),
    ("rock_dragon", "monster/week_boss/weekdungeon", 0.3, 1, 1, 800, (200, 150), 3.0, 10, 2, 1.0, 200),
]


def rows():
    out = []
    for n, (label, stem, scale, prop, ranged, rng, (w, h), idle, interval, reaction, attack, diameter) in \
            enumerate(UNITS, start=1):
        out.append([n, label, 0, 0, stem + ".json", stem + ".atlas", scale, prop, 0, 0,
                     0, 0.5, 1.0, 1.0, 1.0, 0, h, ranged, rng, w, h, idle, interval,
                     0, 0, 0, 0, 0, 0, reaction, 0, attack, 0.5, 160, 0, 0, 0, diameter])
    return out
