"""Stage monsters, row = monster id 1..264 (groups of twelve per stage type; row 1 also defines
the stage objects, which share its summoner, bomber and dash flags: all off)."""
from _monsters import (BOMBERS, IDS, NO_DASH, SUMMONERS, hit_box, is_boss, is_flyer, is_ranged, is_semi_boss,
                       property_of, skeleton_path, slot)

COMMENT = ("0 id, 1 label, 2-3 unused, 4 skeleton file, 5 atlas file, 6 skeleton scale, 7 property "
           "(1 fire 2 tree 3 water 4 dark 5 light), 8-9 unused, 10 move mode (0 walk, else run), 11 walk speed, "
           "12 run speed, 13 walk animation speed, 14 run animation speed, 15 unused, 16 body height (HP bar, "
           "hit effects), 17 ranged, 18 range, 19 hit-box width, 20 hit-box height, 21 idle seconds, "
           "22 summon interval / first boss skill (whole seconds), 23 bomber, 24 summoner, 25 summoned id, "
           "26 unused flag, 27 dash, 28 unused, 29 hit reaction (0 knock-back, 1 stagger, 2 none), 30 unused, "
           "31 attack seconds, 32 dash seconds, 33 dash distance, 34-36 unused, 37 attack diameter")


def row(mid):
    s = slot(mid)
    boss = is_boss(mid) or is_semi_boss(mid)
    ranged = is_ranged(mid)
    w, h = hit_box(mid)
    path = skeleton_path(mid)
    move = 1 if boss or is_flyer(mid) or s % 2 == 0 else 0
    walk = 0.6 if boss else round(0.5 + 0.02 * s, 2)
    run = 1.6 if boss else round(1.2 + 0.03 * s, 2)
    rng = (260 if boss else 220 + 5 * (s % 4)) if ranged else 40
    idle = 1.0 if boss else (2.0 if ranged else 1.5)
    summoner = mid in SUMMONERS
    interval = 3 if boss else (8 if summoner else 0)
    dash = 1 if mid not in NO_DASH and (boss or (not ranged and s % 3 == 0)) else 0
    reaction = 2 if boss else (1 if s == 5 else 0)
    diameter = 160 if is_boss(mid) else 130 if is_semi_boss(mid) else (60 if ranged else 70)
    return [mid, "mon_%03d" % mid, 0, 0, path + ".json", path + ".atlas", 0.125, property_of(mid), 0, 0,
            move, walk, run, 1.0, 1.0, 0, h + 10, 1 if ranged else 0, rng, w, h, idle, interval,
            1 if mid in BOMBERS else 0, 1 if summoner else 0, SUMMONERS.get(mid, 0), 0, dash, 0, reaction, 0,
            1.0, 0.5, 160, 0, 0, 0, diameter]


def rows():
    return [row(mid) for mid in IDS]
