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
(worldboss_list.py): its boss is a fight for a lone player of that level in its kit, on the raid's
automatic play. A copy boss (the rules' copy bosses) reads its statistics from the record here: the
percentage points of the monsters of its level, blows of BOSS_ATTACK times theirs, and the HP of
BOSS_BLOWS mean plain blows of the hero of that level after its defence (which reads no
penetration). The rules make the rest of the fight: from its first buff (10 s in at the earliest)
each buff multiplies its blows by two (the world boss's by five) times the count of buffs so far
and piles accuracy, penetration, dodge and magic defence on, so it soon outgrows any hero of its
level; a hero that strikes it down within its first few buffs wins, one that stands idle falls.
- Raid boss 1 and the world boss (monster type 1) cast patterns that fall on the hero and strike
  shares of its HP (four fifths, or five strikes of a fifth; nine tenths, or ten of a fifth),
  through its magic defence less the boss's magic penetration. Their magic penetration stands
  SKILL_GUARD below the monsters' of their level, so that their first casts strike about a third
  of their share; each buff gives five times its count back (the rules), and from the world boss's
  third its volley strikes more than the hero's whole HP. Their blows stay the monsters'. The
  world boss's stands further below and its HP is a few blows less: the hero heals under the
  arena's cap there (one fighter, one rule), and at 35 blows and 65 points below, its volleys
  took up to 96 % of the HP of the hero of its level over the game's dice seeds.
- The patterns of raid bosses 2 and 3 fall below the fighters' line and strike nothing (where the
  rules place them, with the art's bodies), so their blows carry the fight.
- Raid boss 2's first buff calls the hero's double below the fighters' line, at the front of the
  unit registry: once one of the hero's skills pushes the boss out of its touch, the hero runs
  after its double, never reaches it and stands until the boss fells it (the rules' hero takes
  the registry's first live foe). No lone hero outlasts that buff, so its boss falls before it:
  its HP is what the hero of its level deals in the eight seconds from its first blow to the
  boss's earliest buff, and its blows weigh what so short a fight needs to cost a real share of
  the HP.
tests/support/SharedBossFights.h holds the fights these make, on the real game and in the fight
model.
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
# By boss (raid types 1 to 3, then the world boss, key 0): its HP in the hero's mean plain blows,
# its blows over the monsters' of its level, and how far its magic penetration stands below theirs
# (only raid boss 1's and the world boss's patterns strike).
BOSS_BLOWS = {1: 35, 2: 12, 3: 55, 0: 32}
BOSS_ATTACK = {1: 1, 2: 30, 3: 9, 0: 1}
SKILL_GUARD = {1: 65, 2: 0, 3: 0, 0: 70}
RAID_MON_ID, WORLD_MON_ID = 7001, 7901


def bot(lv, i):
    name = "%s_%02d" % (NAMES[(BOTS_A_LEVEL * lv + i) % len(NAMES)], lv)
    return {"name": name, "level": lv, "power_max": round(_power.of_level(lv), 1)}


def boss_stats(lv, prop, key):
    """The record of boss `key` (BOSS_BLOWS' keys) of a level, its HP aside."""
    m = lambda stat: side.points(stat, lv)  # noqa: E731
    a = BOSS_ATTACK[key]
    return {"attack_type": prop, "mp": 0.0, "mp_max": 0.0,
            "atk_min": float(a * side.monster_atk_min(lv)), "atk_max": float(a * side.monster_atk_max(lv)),
            "atk_magic": side.monster_magic(lv), "def": m("def"), "def_magic": m("magic_def"), "crt": m("crit"),
            "crt_dmg": round(120.0 + 0.5 * min(lv, side.TOP), 1), "pen": m("pen"),
            "pen_magic": round(m("magic_pen") - SKILL_GUARD[key], 2),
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
                    "stats": boss_stats(lv, kind, kind)})
    return out


def world_bosses():
    out = []
    for row in worldboss_list.rows():
        kind, lv = row[0], row[4]
        out.append({"mon_id": WORLD_MON_ID + kind - 1, "mon_type": kind, "hp_max": boss_hp(lv, BOSS_BLOWS[0]),
                    "stats": boss_stats(lv, 5, 0)})
    return out


def seed():
    return {"bots": [bot(lv, i) for lv in range(1, pr.TOP_LEVEL + 1) for i in range(BOTS_A_LEVEL)],
            "bosses": {"raid": raids(), "worldboss": world_bosses()}}


def text():
    return json.dumps(seed(), indent=1, sort_keys=True) + "\n"
