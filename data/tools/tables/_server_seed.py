"""The local game server's default seed (generated/server_seed.json, the --seed ./run.sh starts the
server with unless THORNWICK_SERVER_SEED names another): bots across the hero levels and a boss for
each raid and the world boss, all on the story's progression (_progression.py).

Bots. The ranked arena draws a player's opponent from the five candidates nearest to its strength
(the best attack power it reported, server/handlers/ArenaHandlers.cpp). BOTS_A_LEVEL bots stand at
every hero level 1..99, each reporting the power of the kit of its level (_power.py), so the five
nearest to a player in its level's kit are all of its level, and a new player (level 1, nothing
worn) finds the level-1 bots, the weakest there are. The server makes each bot's copy the hero of
its level in that kit (server/core/ArenaCopy.cpp).

Bosses. Each raid asks for a hero level (raid_list.py, column 4), the world boss too
(worldboss_list.py): its boss is a fight for a lone player of that level in its kit, as the side
modes' bosses are for the hero of theirs (_side_modes.py). A copy boss (the rules' copy bosses)
reads its statistics from the record here: the percentage points and the blows of the monsters of
its level, and the HP of some mean plain blows of the hero of that level after its defence (which
reads no penetration): BOSS_BLOWS, by boss. The rules make the rest of the fight: from its second
cast on, each buff multiplies its blows by two to five times the count of buffs so far and piles
accuracy, penetration and dodge on, so it soon outgrows any hero of its level; raid boss 1's and
the world boss's skill patterns take most of the hero's HP (the others' fall above the fighters'
line). A hero that strikes it down within its first few buffs wins, one that stands idle falls:
raid boss 2 before its first buff (that buff also calls a double of the hero, which the hero must
fight first while the boss grows out of its reach), raid boss 3, whose skills miss, after a longer
fight.
"""
import json

import _power
import _progression as pr
import _side_modes as side
import raid_list
import worldboss_list

PATH = "generated/server_seed.json"
BOTS_A_LEVEL = 5
NAMES = ["Ashwin", "Bryony", "Cedric", "Delwyn", "Elowen", "Finnian", "Garnet", "Hazel", "Isolde", "Jasper",
         "Kestrel", "Linnet", "Merrin", "Oswin", "Rowena", "Tamsin", "Wystan", "Yvaine"]
# The blows by boss: raid types 1 to 3, then the world boss (key 0).
BOSS_BLOWS = {1: 25, 2: 25, 3: 50, 0: 35}
RAID_MON_ID, WORLD_MON_ID = 7001, 7901


def bot(lv, i):
    name = "%s_%02d" % (NAMES[(BOTS_A_LEVEL * lv + i) % len(NAMES)], lv)
    return {"name": name, "level": lv, "power_max": round(_power.of_level(lv), 1)}


def boss_stats(lv, prop):
    """A copy boss's record of a level (its HP aside)."""
    m = lambda stat: side.points(stat, lv)  # noqa: E731
    return {"attack_type": prop, "mp": 0.0, "mp_max": 0.0,
            "atk_min": float(side.monster_atk_min(lv)), "atk_max": float(side.monster_atk_max(lv)),
            "atk_magic": side.monster_magic(lv), "def": m("def"), "def_magic": m("magic_def"), "crt": m("crit"),
            "crt_dmg": round(120.0 + 0.5 * min(lv, side.TOP), 1), "pen": m("pen"), "pen_magic": m("magic_pen"),
            "acc": m("acc"), "dod": m("dodge"), "die": 0.0, "die_def": 100.0, "crt_def": side.crit_resistance(lv),
            "crt_dmg_def": 0.0, "costume_payment": 0, "costume_type": 0, "potion_level": [1] * 6,
            "hp_potion": 0.0, "mp_potion": 0.0, "acc_potion": 0.0, "crt_potion": 0.0, "spd_potion": 0.0,
            "dmg_potion": 0.0}


def boss_hp(lv, blows):
    """`blows` mean plain blows of the hero of level lv in its kit through the defence of a boss of
    that level."""
    t = pr.totals(pr.kit(lv))
    blow = (t["atk_min"] + t["atk_max"]) / 2 * (1 - side.points("def", lv) * 0.01)
    return float(round(blows * blow))


def raids():
    out = []
    for row in raid_list.rows():
        kind, lv = row[0], row[4]
        out.append({"raid_type": kind, "mon_id": RAID_MON_ID + kind - 1, "raid_mon_type": kind, "hp_max": boss_hp(lv, BOSS_BLOWS[kind]),
                    "stats": boss_stats(lv, kind)})
    return out


def world_bosses():
    out = []
    for row in worldboss_list.rows():
        kind, lv = row[0], row[4]
        out.append({"mon_id": WORLD_MON_ID + kind - 1, "mon_type": kind, "hp_max": boss_hp(lv, BOSS_BLOWS[0]),
                    "stats": boss_stats(lv, 5)})
    return out


def seed():
    return {"bots": [bot(lv, i) for lv in range(1, pr.TOP_LEVEL + 1) for i in range(BOTS_A_LEVEL)],
            "bosses": {"raid": raids(), "worldboss": world_bosses()}}


def text():
    return json.dumps(seed(), indent=1, sort_keys=True) + "\n"
