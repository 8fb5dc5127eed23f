"""The story's progression: the hero level and the kit a player has on reaching each story stage,
and the monster numbers that follow from them.

A player walks the 22 stage types x 40 stages in order. What the model counts, in a few rules:

1. Clears. Each stage is cleared CLEARS = 3 times before the next one is entered: the first clear
   by hand, then two on the automatic play that a cleared stage offers, for its other two stars
   and for its drops. Nothing else gives experience or drops in the model (no day dungeons, boss
   fights, boosters, membership or the experience potion: they only speed a player up).
2. Level. A kill gives the experience of column 21 of "monster_stat" at the monster's level;
   the hero's level follows from the level table ("level", column 3) and the experience the
   clears of the earlier stages gave. The monsters that rise again once (_monsters.REVIVE_ONCE,
   area 4's) pay a kill's rewards, its experience and its stones alike, at both deaths. Every wave monster of a stage is of the stage's level; the
   final monster of a stage without a boss is of the level in column 13 (1 to 3, as the stage
   table's layout fixes it); the boss gives column 15 twice. A kill of a monster of level M gives
   need(M) / (150 + 28 M) experience, need(M) the level table's span of level M: a level takes
   150 + 28 M kills of its own level, so the first area lifts a new hero to about 20, a level
   late in the story takes about nine stages, and the hero reaches 99 near the story's end.
3. Monster level. The waves, boss and stage objects of a stage are of the hero's level on
   reaching it (column 15). The story's monsters so never pass 99, the hero's cap.
4. Items. The story drops its items from its stage table's rows (columns 20-22, stage monsters
   and bosses alike, at most row 25: the drops' clamp); the game mode the game runs drops an item
   at every kill besides the rolled ones, so a clear brings some fifty items of the stage's row
   and one in fourteen is of grade 4, the drops' top. The kit is a grade-4 set of the stage's drop
   row, and the drop row is half the monster level (rounded up): the story drops rows 1 to 25.
   Above row 25 the group draws bring the pieces (levels 26 to 50, every fifth result of grade
   7): the kit's item level goes on at half the hero's level, up to 50 at level 99, grade 7.
   Crafting adds nothing to that: the live craft screen makes row 20 at grade 4, which the drops
   give by then anyway. The model wears each piece as the game's crafting makes it (the part
   table's row of its level, the short lists, options at the top of their bounds for grade 7 and
   at the middle below; the option bounds stop at item level 26, and a higher level reads that
   level's top for every grade), so the tests build the same kit with the same generator.
5. Enhancement. Every kill's upgrade stones (the stage table's column 41, dropped at every kill
   in that game mode, and at column 40's chance besides) go into the set being worn; a step from
   e to e + 1 costs "item_upgrade_dia" (item level x (1 + e // 4) stones) over the chance of
   "item_upgrade_value" (the weapon's and the other parts' own), the weapon first, then each part
   in turn. The set's enhancement is what the stones of every clear so far pay for on a set of
   the current item level (a player's old pieces sell for a fifth of their enhancement back and
   the rest was spent on the way: counting all of it keeps the rule simple and errs a little on
   the generous side), at most 20.
6. Stat points: four a level, spread evenly over the six slots (the first slots first).
7. Growth. The level table's HP and attacks (columns 13, 4, 5 and 6) and the pieces' HP and attack
   grow by one curve (_growth.py), so the pieces keep their share of the hero's HP and attack at
   every level. The level table's numbers at level 1 (LEVEL_HP, LEVEL_ATTACK) set that share: in
   the kit of each level the pieces give about two fifths to three fifths of the hero's HP and
   attack (less at the lowest levels, where the set is enhanced less), and the hero's HP stays
   some fifty of its own blows deep, so two heroes of a level stand each other 20 s and more in
   the arena.
8. The hero's HP carries the stage gimmicks' hazards. Most of a stage's dangers follow the hero of
   its level (the monsters below, the rolling stones that strike twice a monster's attack, the
   spike traps' poison that takes a share of the HP), but the buried charges, falling stones,
   flame traps and pillars strike for numbers the rules fix by the stage number alone (250 n +
   100 and so on, up to 40,400 a tick of a flame trap on stage 11-40; some 1.45M over stage 11-39
   through the hero's magic defence). The curve's power is set so that at every level the
   hazards of the hardest stage met by then take at most HAZARD_SHARE of the hero's HP in its kit;
   the tables are not written when a level falls short (check_hazards).
Left out of the kit, as the story gives none of them or a player need not have them: runes (they
cost materials and diamonds past what a clear drops), pets, skins, the guild, the collection.

The monsters follow from the hero of their level in the kit of that level (rule 3 makes the two
meet): a stage monster's HP is HITS_TO_FALL of that hero's mean plain blow after its defence, so
no monster falls to one blow and a stage of some fifty of them takes a few minutes less than the
300 s; its attack is the blow that, after the hero's defence, takes 1 / BLOWS_TO_FALL of that
hero's HP, and its magic attack (what its skills and shots strike with, a boss's five times over)
is MAGIC_OF_BLOW of that blow's top. Measured on the real game's automatic play, a hero of the
level then ends a stage with most of its HP (a boss stage with about three quarters, the hazards
of the fifth and eleventh areas taking at most HAZARD_SHARE): room for the automatic play's misses. The boss
keeps the rules' x 20 HP and x 4 attack. Above level 99 (the endless climb, the field and kingdom
mobs and the towers read those rows) no hero grows any more: _side_modes.py grows them on.
"""
import _growth
import _hp_regen
import _monsters
import _stages
import _stat_scales as sc
import item_option_value

CLEARS = 3
TOP_LEVEL = 99
TOP_ITEM = 50
TOP_ENHANCE = 20
DROP_TOP = 25       # the drops' clamp of the item row
DROP_GRADE = 4      # the short drop ladder's top grade
DRAW_GRADE = 7
HITS_TO_FALL = 2.0  # plain blows of the hero of its level a stage monster takes (mean roll)
BLOWS_TO_FALL = 300.0  # landed blows of a stage monster the hero of its level takes
MAGIC_OF_BLOW = 0.4  # a monster's magic attack per point of its blow's top
PARTS = 8
SLOTS = 6


def need(lv):
    """The level table's experience from level lv to the next."""
    return 100 + 40 * (lv - 1) + 6 * (lv - 1) ** 2


def monster_exp(lv):
    m = min(lv, TOP_LEVEL)
    return round(need(m) / (150 + 28 * m), 2)


# --- the stage table's spawns, as the story scene reads them
def is_boss_stage(n):
    return n % 5 == 0


def waves(t, n):
    row = _stages.spawn_row(t, n)
    return sum(row[16 + r] for r in range(4))


def kills(t, n):
    """The kills that pay their rewards in a clear: every wave monster, twice over for one that
    rises again."""
    row = _stages.spawn_row(t, n)
    paid = sum(row[count] * (2 if row[mid] in _monsters.REVIVE_ONCE else 1)
               for mid, count in ((3, 9), (4, 10), (5, 11), (6, 12), (7, 13), (48, 49)))
    return paid * waves(t, n)


def stones_per_clear(t, n):
    row = _stages.spawn_row(t, n)
    return kills(t, n) * row[41] * (1 + row[40] / 10000.0)


def clear_exp(t, n, lv):
    row = _stages.spawn_row(t, n)
    exp = kills(t, n) * monster_exp(lv)
    if is_boss_stage(n):
        exp += 2 * sc.mon_crit_res(lv)
    else:
        exp += monster_exp(row[13])
    return exp


def level_of(total):
    lv, spent = 1, 0
    while lv < TOP_LEVEL and total >= spent + need(lv):
        spent += need(lv)
        lv += 1
    return lv


STORY = [(t, n) for t in range(1, _stages.STAGE_TYPES + 1) for n in range(1, _stages.STAGES + 1)]


def _walk():
    """(hero level, stones earned) on reaching each stage, in story order."""
    out, total, stones = {}, 0.0, 0.0
    for t, n in STORY:
        lv = level_of(total)
        out[(t, n)] = (lv, stones)
        total += CLEARS * clear_exp(t, n, lv)
        stones += CLEARS * stones_per_clear(t, n)
    return out


_WALK = _walk()


def hero_level(t, n):
    return _WALK[(t, n)][0]


def stage_level(t, n):
    return hero_level(t, n)


def drop_row_at(lv):
    """The drop row of monster or hero level lv: half of it, up to the drops' clamp."""
    return min(DROP_TOP, (lv + 1) // 2)


def drop_row(t, n):
    return drop_row_at(stage_level(t, n))


# --- the kit of a hero level
def item_level(lv):
    return max(1, min(TOP_ITEM, (lv + 1) // 2))


def item_grade(lv):
    return DROP_GRADE if item_level(lv) <= DROP_TOP else DRAW_GRADE


def points(lv):
    total = 4 * lv
    return [total // SLOTS + (1 if s < total % SLOTS else 0) for s in range(SLOTS)]


def _chance(part, e):
    return (max(1000 - 45 * e, 100) if part == 0 else max(1000 - 40 * e, 150)) / 1000.0


def step_cost(part, item_lv, e):
    return item_lv * (1 + e // 4) / _chance(part, e)


def enhancement(item_lv, stones):
    """The even enhancement (weapon first) that `stones` pay for on a set of level item_lv: the
    level every piece has reached."""
    e = [0] * PARTS
    while min(e) < TOP_ENHANCE:
        part = e.index(min(e))
        cost = step_cost(part, item_lv, e[part])
        if cost > stones:
            break
        stones -= cost
        e[part] += 1
    return min(e)


def _stones_at_level():
    """The stones earned on first reaching each hero level."""
    out = {}
    for t, n in STORY:
        lv, stones = _WALK[(t, n)]
        out.setdefault(lv, stones)
    last = 0.0
    for lv in range(1, TOP_LEVEL + 1):
        last = out.setdefault(lv, last)
    return out


_STONES = _stones_at_level()


def kit(lv):
    """The kit the progression gives hero level lv: item level, grade, enhancement and the
    points per slot. A new hero (level 1) wears nothing yet."""
    il = item_level(lv)
    return {"level": lv, "items": 0 if lv == 1 else PARTS, "item_level": il, "grade": item_grade(lv),
            "enhance": 0 if lv == 1 else enhancement(il, _STONES[lv]), "points": points(lv)}


def best_kit():
    """The best a level-99 hero may hold: eight grade-7 level-50 pieces at +20, every point spent."""
    return {"level": TOP_LEVEL, "items": PARTS, "item_level": TOP_ITEM, "grade": DRAW_GRADE,
            "enhance": TOP_ENHANCE, "points": points(TOP_LEVEL)}


# --- the stage gimmicks' hazards (the rules fix their damage by the stage number n, difficulty 0
# here; how many strike a hero that walks the stage on automatic play is measured, room by room,
# with a hero that cannot fall): rolling stones twice the stage level's attack, spike traps a fixed
# 100 and a poison of 2 % of the HP a second for 5 s, buried charges 250 n + 100 (twelve a room laid
# on the same places, x 200 to 2400: the hero steps on 4, 9 and 8 in rooms 1 to 3 and none in room
# 4), falling stones 250 n + 200, flame traps 1000 n + 400 every 0.1 s of their active 3 s (4 to
# 45 ticks a stage were measured: ten a room is near the worst), pillars 500 n + 500. The rolling stones and the poison follow the monsters and the hero's HP by
# themselves; the others are numbers of the rules.
HAZARD_HITS = {1: [1.5, 1.5, 1.5, 1.5], 2: [1.2, 1.2, 1.2, 1.2], 5: [4, 9, 8, 0], 8: [1, 1, 1, 1],
               11: [10, 10, 10, 10], 12: [2, 2, 2, 2]}
# The share of the hero's HP in its kit the hazards of the hardest stage its level has met may take:
# a hazard hurts, the fight decides.
HAZARD_SHARE = 0.5


def hazard_hit(t, n):
    """A fixed hazard's damage before the hero's magic defence (0 for those that follow the
    monsters or the HP)."""
    return {2: 100, 5: 250 * n + 100, 8: 250 * n + 200, 11: 1000 * n + 400, 12: 500 * n + 500}.get(t, 0)


def gimmick_rooms(n):
    """The rooms a stage's gimmick runs in: all four, but the boss room of every fifth stage."""
    return [1, 2, 3] if n % 5 == 0 else [1, 2, 3, 4]


def stage_hazard(t, n):
    """The fixed hazards' damage over stage t-n on its hero, through the hero's magic defence less
    the magic penetration of the monster it fights."""
    if t not in HAZARD_HITS:
        return 0.0
    lv = hero_level(t, n)
    through = 1 - max(0.0, totals(kit(lv))["def_magic"] - sc.monster("magic_pen", lv)) * 0.01
    hits = sum(HAZARD_HITS[t][r - 1] for r in gimmick_rooms(n))
    return hazard_hit(t, n) * hits * through


def _hazard_needs():
    """The HP each level needs in its kit for the hazards of the hardest stage met by then."""
    worst = {}
    for t, n in STORY:
        lv = hero_level(t, n)
        worst[lv] = max(worst.get(lv, 0.0), stage_hazard(t, n))
    out, top = {}, 0.0
    for lv in range(1, TOP_LEVEL + 1):
        top = max(top, worst.get(lv, 0.0))
        out[lv] = top / HAZARD_SHARE
    return out


# The level table's HP and attacks (columns 13, 4, 5 and 6) at level 1; they grow by the one growth.
LEVEL_HP = 1260.0
LEVEL_ATTACK = {"atk_min": 22.0, "atk_max": 34.0, "atk_magic": 18.0}


def hero_base_hp(lv):
    """The level table's HP (whole tens)."""
    return 10 * round(LEVEL_HP * _growth.growth(lv) / 10)


def level_crit_damage(lv):
    """The level table's column 8, the crit damage of level lv, which the hero's magic penetration
    reads as well."""
    return 150.0 + 0.5 * lv


def level_attack(stat, lv):
    """A level table attack column (whole numbers)."""
    return int(round(LEVEL_ATTACK[stat] * _growth.growth(lv)))


# --- the hero's totals in a kit, the stat sums of the game's hero stats over the level table and
# the crafted pieces (the short lists, _growth.SHORT; the first three are the basics of the part
# table's positions 1-3)


def option_value(kind, row, grade):
    """A crafted piece's option of a kind: the top of its bounds at grade 7, their middle below.
    The bounds table holds the item levels up to its last index; a higher level reads that last
    level's top as both its bounds, so every grade holds that top."""
    if row > _growth.OPTION_ROWS:
        row, grade = _growth.OPTION_ROWS, 7
    lo, hi = item_option_value.bounds(kind, row)
    return hi if grade == 7 else (lo + hi) / 2


def upgrade_bonus(part, e):
    return 1 + (5 * e if part == 0 else 4 * e) * 0.01


def item_stats(k):
    """Sum of the kit's pieces by stat kind."""
    out = {}
    if not k["items"]:
        return out
    il, g = k["item_level"], k["grade"]
    for part in range(PARTS):
        f = upgrade_bonus(part, k["enhance"])
        kinds = _growth.SHORT[part]
        for pos in range(3):
            base = _growth.basic(part, pos + 1, il)
            out[kinds[pos]] = out.get(kinds[pos], 0.0) + base * f
        for pos in range(min(g, 4)):
            out[kinds[pos]] = out.get(kinds[pos], 0.0) + option_value(kinds[pos], il, g) * f
    return out


def totals(k):
    """The hero's stat sums in kit k (warrior, nothing but the level, the pieces and the points)."""
    lv, p = k["level"], k["points"]
    it = item_stats(k)
    i = lambda kind: it.get(kind, 0.0)  # noqa: E731
    a = {stat: level_attack(stat, lv) for stat in LEVEL_ATTACK}
    return {
        "hp": hero_base_hp(lv) + i(10) + p[1] * 150,
        "atk_min": a["atk_min"] + i(1) + p[0] * 6,
        "atk_max": a["atk_max"] + i(2) + p[0] * 9,
        "atk_magic": a["atk_magic"] + i(3) + p[3] * 8,
        "def": sc.hero("def", lv) + i(11) + p[1] * 0.08,
        "def_magic": sc.hero("magic_def", lv) + i(12) + p[4] * 0.08,
        "crt": sc.hero("crit", lv) + i(4) + p[5] * 0.08,
        "crt_dmg": level_crit_damage(lv) + i(5) + p[0] * 0.08,
        "pen": 1.0 + 0.05 * lv + i(6) + p[0] * 0.08,
        "acc": 80 + lv + i(8) + p[2] * 0.1,
        "dod": 2.0 + 0.05 * lv + i(13) + p[2] * 0.1,
        # Crit and crit-damage resistance show on the pieces (kinds 14 and 15) but no sum reads them.
        "crt_def": 1.0 + 0.03 * lv + p[1] * 0.08,
        "crt_dmg_def": 1.0 + 0.03 * lv + p[4] * 0.08,
        "resistance": 1.0 + 0.04 * lv + i(18) + p[5] * 0.08,
        # HP regeneration, a fraction of the bar (_hp_regen.py): the level table's, the ring's option
        # and the points of slot 3.
        "hp_res": round(_hp_regen.PER_LEVEL * lv, 6) + i(16) + p[3] * 0.0015,
    }


_NEEDS = _hazard_needs()


def check_hazards():
    """Every level's hero in its kit carries the hazards of the hardest stage it has met."""
    short = [lv for lv in range(1, TOP_LEVEL + 1) if totals(kit(lv))["hp"] < _NEEDS[lv]]
    if short:
        raise ValueError("the hero of levels %s cannot carry the stage hazards it meets" % short)


check_hazards()


# --- the monsters that follow
def _plain_blow(lv):
    h = totals(kit(lv))
    cut = max(0.0, sc.monster("def", lv) - h["pen"])
    return (h["atk_min"] + h["atk_max"]) / 2 * (1 - cut * 0.01)


def _hero_blow_taken(lv):
    """The monster blow (before the hero's defence) that takes 1 / BLOWS_TO_FALL of the HP of the
    hero of its level."""
    h = totals(kit(lv))
    cut = max(0.0, h["def"] - sc.monster("pen", lv))
    return h["hp"] / BLOWS_TO_FALL / (1 - cut * 0.01)


def _rising(f):
    """f over the levels, never below what a lower level had: the kit's totals rise unevenly (the
    points come slot by slot, a new item level every second level, the drawn pieces' higher grade
    at once), and a monster is never weaker than one of a lower level."""
    out, top = {}, 0.0
    for lv in range(1, TOP_LEVEL + 1):
        top = max(top, f(lv))
        out[lv] = top
    return out


_HP = _rising(lambda lv: round(HITS_TO_FALL * _plain_blow(lv)))
_ATK = _rising(_hero_blow_taken)


def monster_hp(lv):
    return float(round(_HP[lv]))


def monster_atk_max(lv):
    return int(round(_ATK[lv]))


def monster_atk_min(lv):
    return int(round(0.8 * monster_atk_max(lv)))


def monster_magic(lv):
    """A monster's skills strike with MAGIC_OF_BLOW of its blow's top: a boss's (five times its
    magic attack times its skill's factor, up to about three) take a few hundredths of the HP of
    the hero of its level a hit."""
    return float(round(MAGIC_OF_BLOW * monster_atk_max(lv)))
