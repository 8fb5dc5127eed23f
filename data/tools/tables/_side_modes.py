"""The side modes' numbers, all from the story's progression (_progression.py): the monsters of the
endless climb, the kingdom and the towers past the hero's last level, the bosses of every boss
table, and the tower's heroes.

A monster or boss of level L meets the hero of level L in the kit the progression gives that
level, as the story's do: monster_stat's rows 1 to 99 are the story's own monsters. Past level 99
(the endless climb's floors 100 to 3500, the kingdom's stages from 51 on, their bosses) no hero
grows any more: the level-99 hero in the best kit a player may hold (which is the kit of level 99)
meets them all, and the model takes it to be the player who climbs there.
- Past 99 the monsters' percentage points (crit and crit damage, penetration, accuracy, defence,
  dodge, crit resistance) stay at level 99's: they are a footing, and a hero that no longer grows
  would otherwise meet a defence past every blow and an accuracy past every dodge a few hundred
  levels on. HP and attack go on growing, smoothly, by a fixed factor a level, so that the climb's
  last floor asks TOP_HP_GROWTH times the HP and TOP_ATTACK_GROWTH times the attack of level 99:
  the best-kit hero still clears it, and every floor before it is easier
  (tests/items/SideModesTableTest.cpp holds that through the fight model). The growth is small
  because the hero's skills, which strike the boss, throw it out of its own skill attack and back
  to its blows: on the real game the last floor's boss wave takes the best-kit hero 30 to 105 %
  of its HP (a mean of 59 % over 40 sets of dice, every one cleared), and standing idle it falls.
- A boss of level L, whichever table it stands in (week, guild, endless, kingdom dragon, tower
  boss and dragon, the unused boss stages), has the HP and magic attack of the story's stage boss
  of that level (the rules' BOSS_HP and BOSS_MAGIC times the monster of its level's), blows that
  take a real share of the HP of the hero of its level (below), and the monster's percentage
  points. Its purse and drops keep their tables' own growth.
- A tower hero of level L is the arena's made-up copy of that level: the hero of that level in
  its kit, with the stat sums the game gives it, the arena's floor of accuracy and the copies'
  quick bar, as the player's arena fighter reads it (tower_hero below says what it leaves out and
  why its blows always land).
"""
import math

import _hp_regen
import _progression as pr
import _stat_scales as sc

TOP = pr.TOP_LEVEL
TOP_ROW = 3500  # the last row of "monster_stat", the endless climb's last floor
TOP_HP_GROWTH = 1.8
TOP_ATTACK_GROWTH = 1.1
# A boss over the monster of its level: the rules' stage boss's HP and magic attack, and blows
# that take a real share of the HP of the hero of its level. The week and guild bosses strike on,
# a blow every second or two; the others (endless, dragons, towers, boss stages) stand a second
# before each choice and strike a third as often, so each of their blows weighs more. Their
# skill attacks fall where no hero stands (tests/model/AutoBattleFight.cpp), so the blows are
# all their threat: a blow takes some 3 % of that hero's HP (7 % for the pausing bosses), so that
# standing idle the hero falls to it in two to four minutes while its regeneration runs. The
# endless climb's bosses, measured on the real game, strike more often than the dragons
# (tests/model/FightRates.h), so each of their blows weighs ENDLESS_BOSS_WEIGHT of a pausing
# boss's.
BOSS_HP, BOSS_MAGIC = 20, 5
BOSS_ATTACK, PAUSING_BOSS_ATTACK = 10, 22
ENDLESS_BOSS_WEIGHT = 0.7


def _growth(top, lv):
    """The factor over level 99 at level lv: 1 up to 99, `top` at TOP_ROW, the same step a level."""
    if lv <= TOP:
        return 1.0
    return math.exp(math.log(top) * (lv - TOP) / (TOP_ROW - TOP))


def monster_hp(lv):
    return float(round(pr.monster_hp(min(lv, TOP)) * _growth(TOP_HP_GROWTH, lv)))


def monster_atk_max(lv):
    return int(round(pr.monster_atk_max(min(lv, TOP)) * _growth(TOP_ATTACK_GROWTH, lv)))


def monster_atk_min(lv):
    return int(round(pr.monster_atk_min(min(lv, TOP)) * _growth(TOP_ATTACK_GROWTH, lv)))


def monster_magic(lv):
    return float(round(pr.MAGIC_OF_BLOW * monster_atk_max(lv)))


def points(stat, lv):
    """A monster's or boss's percentage points of a stat kind at level lv (level 99's past it)."""
    return sc.monster(stat, min(lv, TOP))


def crit_resistance(lv):
    return sc.mon_crit_res(min(lv, TOP))


def boss(lv, pausing=False, weight=1.0):
    """The fighting numbers of a boss of level lv: HP, melee low and high, magic attack; `pausing`
    for the bosses that stand a second before each choice, `weight` its blow's share of theirs."""
    a = (PAUSING_BOSS_ATTACK if pausing else BOSS_ATTACK) * weight
    return {"hp": float(round(BOSS_HP * monster_hp(lv))), "atk_min": int(round(a * monster_atk_min(lv))),
            "atk_max": int(round(a * monster_atk_max(lv))), "magic": float(round(BOSS_MAGIC * monster_magic(lv)))}


# A tower's hero lands every blow on the hero of its level (its accuracy this far above that hero's
# dodge): it picks its skills less often than the arena's copies, and at the low floors, where the
# skills weigh the most, the hero of its level walked over it (39 fights in 40 on floor 1).
TOWER_SURE_HIT = 100


def tower_hero(lv):
    """The stat sums of a tower hero of level lv: the hero of that level in its kit as the player's
    arena fighter reads it, which it meets: no MP (the hero has none), its heal under the arena's
    cap, no resistance to instant kills, criticals and critical damage and no magic penetration
    (the fighter reads none of them); the arena's floor of accuracy, instant kill from the points
    alone."""
    sl = min(lv, TOP)
    k = pr.kit(sl)
    t = pr.totals(k)
    acc_base, acc_step = sc.ARENA["acc"]
    return {"hp": math.floor(t["hp"]), "mp": 0, "atk_min": math.floor(t["atk_min"]),
            "atk_max": math.floor(t["atk_max"]), "atk_magic": math.floor(t["atk_magic"]), "def": t["def"],
            "def_magic": t["def_magic"], "acc": max(t["acc"], acc_base + acc_step * sl, t["dod"] + TOWER_SURE_HIT), "dod": t["dod"],
            "crt": t["crt"], "crt_dmg": t["crt_dmg"], "pen": t["pen"],
            "die": k["points"][4] * 0.0015, "die_def": 0.0, "crt_def": 0.0, "crt_dmg_def": 0.0,
            "hp_res": min(t["hp_res"], _hp_regen.ARENA_CAP), "magic_pen": 0.0}


def best_kit_at(lv):
    """The best kit a hero of level lv may wear: the best kit's pieces (no piece asks for a hero
    level) with that level's own points."""
    k = dict(pr.best_kit())
    k["level"], k["points"] = lv, pr.points(lv)
    return k
