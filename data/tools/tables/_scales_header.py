"""The C++ header written beside the tables (data/generated/TableScales.h): the scales and the
progression's kits as numbers the game, the server and the tests read, so none of them keeps a
second copy by hand."""
import _copy_bounds as cb
import _growth
import _hp_regen
import _power
import _skills
import _progression as pr
import _side_modes as side
import potion
import raid_list
import _stat_scales as sc
import _weekdungeon as wd
import worldboss_list

PATH = "generated/TableScales.h"
TOTALS = ["hp", "atk_min", "atk_max", "atk_magic", "def", "def_magic", "crt", "crt_dmg", "pen", "acc", "dod",
          "crt_def", "crt_dmg_def", "resistance", "hp_res"]


def num(v):
    text = repr(float(v))
    return text if "e" not in text else "%.9g" % v


def row(values):
    return "{" + ", ".join(num(v) for v in values) + "}"


def kit_line(k):
    t = pr.totals(k)
    return "    {%d, %d, %d, %d, %d, {%s}, %s}," % (
        k["level"], k["items"], k["item_level"], k["grade"], k["enhance"], ", ".join(str(p) for p in k["points"]),
        ", ".join(num(t[name]) for name in TOTALS))


# The potions' top level (the shop's last upgrade) and the power potion, the hero's potion kind 5:
# it lifts the attacks by (its effect + 100) %.
POTION_TOP_LEVEL = 199
POWER_POTION = 5


def best_kit_hardest_hit():
    """The best kit's hardest blow: its top attack under the top power potion, a critical."""
    t = pr.totals(pr.best_kit())
    _, base, _, step = potion.POTIONS[POWER_POTION][:4]
    power = 1 + (base + step * POTION_TOP_LEVEL + 100) * 0.01
    return t["atk_max"] * power * (1 + t["crt_dmg"] * 0.01)


def header():
    out = [
        "// Written by data/tools/generate.py from data/tools/tables/_stat_scales.py, _hp_regen.py,",
        "// _growth.py, _progression.py, _copy_bounds.py and _weekdungeon.py (which say why the numbers",
        "// are what they are), raid_list.py and worldboss_list.py; DataGeneratorTest checks it.",
        "#pragma once",
        "",
        "namespace table_scales {",
        "",
        "// Item basics per item level, by part (0-7) and position (1-4), in the records saved under",
        "// record formats 0 and 1: they grew as the item level itself.",
        "constexpr double kItemBasicPerLevel[2][8][4] = {{%s}, {%s}};" % (
            ", ".join(row(r) for r in sc.ITEM_BASICS_BEFORE), ", ".join(row(r) for r in sc.ITEM_BASICS)),
        "// The basics now at item levels 0-%d, by part and position (before a variant's growth): the HP" % _growth.TOP_ITEM_ROW,
        "// and attack positions grow as the hero that wears them, the others as the item level.",
        "constexpr int kTopItemLevel = %d;" % _growth.TOP_ITEM_ROW,
        "constexpr double kItemBasicAt[8][4][%d] = {" % (_growth.TOP_ITEM_ROW + 1),
    ]
    out += ["    {%s}," % ", ".join(row([0.0] + [_growth.basic(part, pos, lv) for lv in range(1, _growth.TOP_ITEM_ROW + 1)]) for pos in range(1, 5))
            for part in range(8)]
    out += [
        "};",
        "",
        "// The options of the HP and attack kinds: their bounds at index j (1-%d) were low j .. top j" % _growth.OPTION_ROWS,
        "// under record formats 0 and 1 and are low growth[j] .. top growth[j] now.",
        "struct FlatOption {",
        "    int kind;",
        "    double low, top;",
        "    double growth[%d];" % (_growth.OPTION_ROWS + 1),
        "};",
        "constexpr int kOptionIndexes = %d;" % _growth.OPTION_ROWS,
        "constexpr FlatOption kFlatOptions[] = {%s};" % ", ".join(
            "{%d, %s, %s, %s}" % (kind, num(_growth.OPTION_SCALE[kind][0]), num(sum(_growth.OPTION_SCALE[kind])),
                                  row([0.0] + [_growth.option_bounds(kind, j)[0] / _growth.OPTION_SCALE[kind][0]
                                               for j in range(1, _growth.OPTION_ROWS + 1)]))
            for kind in _growth.FLAT_KINDS),
        "",
        "// The top of a percentage-point option's range per index, now and before the mark.",
        "struct OptionTop {",
        "    int kind;",
        "    double now, before;",
        "};",
        "constexpr OptionTop kItemOptionTops[] = {%s};" % ", ".join(
            "{%d, %s, %s}" % (kind, num(round(sum(sc.ITEM_OPTIONS[kind]), 6)), num(top))
            for kind, top in sorted(sc.ITEM_OPTION_TOPS_BEFORE.items())),
        "",
        "// A rune's point option of grade g: %d (g + 1) .. %d (g + 1) - 1 before, 1 .. 1 + g / 3 now." % sc.RUNE_POINTS_BEFORE,
        "constexpr int kRunePointsLowBefore = %d, kRunePointsTopBefore = %d, kRunePointsGradesPerPoint = 3;" % sc.RUNE_POINTS_BEFORE,
        "",
        "// HP regeneration saved on the old percent-like scale: at least the floor, and what a ring's",
        "// and a rune's option are multiplied by to land on the fraction scale.",
        "constexpr double kHpRegenFloorBefore = %s, kRingHpRegenBefore = %s, kRuneHpRegenBefore = %s;" % (
            num(_hp_regen.OLD_FLOOR), num(_hp_regen.ITEM_OLD_SCALE), num(_hp_regen.RUNE_OLD_SCALE)),
        "",
        "// The most regeneration rate (HP and MP) an arena fighter adds to its heal, the player's own and a copy's alike.",
        "constexpr double kArenaRegenCap = %s;" % num(_hp_regen.ARENA_CAP),
        "",
        "// A made-up arena copy's accuracy is at least base + step x level (up to 99): an arena blow",
        "// lands at least for a fifth of the rolls, and this keeps the best-dodging hero of the level",
        "// short of that floor (above the lowest levels the kit's own accuracy does).",
        "constexpr double kArenaAccBase = %s, kArenaAccStep = %s;" % (num(sc.ARENA["acc"][0]), num(sc.ARENA["acc"][1])),
        "",
        "// The story's progression: the kit a player has at each hero level, and the hero's stat sums",
        "// in it (the warrior with nothing but its level, the pieces and the spent points). The pieces",
        "// are `items` crafted pieces of every part (0 or 8) of one item level and grade, enhanced to",
        "// `enhance`.",
        "struct Kit {",
        "    int level, items, itemLevel, grade, enhance;",
        "    int points[6];",
        "    double hp, atkMin, atkMax, atkMagic, def, defMagic, crt, crtDmg, pen, acc, dod, crtDef, crtDmgDef, resistance,",
        "        hpRes;  // HP regeneration, a fraction of the bar a tick",
        "};",
        "constexpr int kTopLevel = %d;" % pr.TOP_LEVEL,
        "constexpr Kit kKits[%d] = {" % pr.TOP_LEVEL,
    ]
    out += [kit_line(pr.kit(lv)) for lv in range(1, pr.TOP_LEVEL + 1)]
    out += [
        "};",
        "// The kit of a level (clamped to 1..99).",
        "constexpr const Kit& kitOf(int level) { return kKits[(level < 1 ? 1 : level > kTopLevel ? kTopLevel : level) - 1]; }",
        "// The attack power the game counts for the hero in the kit of each level (_power.py): what a",
        "// player in it reports, what the default seed's bots of the level report, and what the server",
        "// matches a made-up arena copy of the level by.",
        "constexpr double kKitPower[%d] = %s;" % (pr.TOP_LEVEL, row(_power.of_level(lv) for lv in range(1, pr.TOP_LEVEL + 1))),
        "constexpr double kitPowerOf(int level) { return kKitPower[(level < 1 ? 1 : level > kTopLevel ? kTopLevel : level) - 1]; }",
        "// The best a level-99 hero may hold.",
        "constexpr Kit kBestKit = %s;" % kit_line(pr.best_kit()).strip().rstrip(","),
        "// The best kit a hero of each level may wear: the best kit's pieces (no piece asks for a",
        "// hero level) on that level's own table and points.",
        "constexpr Kit kBestKitAt[%d] = {" % pr.TOP_LEVEL,
    ]
    out += [kit_line(side.best_kit_at(lv)) for lv in range(1, pr.TOP_LEVEL + 1)]
    out += [
        "};",
        "constexpr const Kit& bestKitAt(int level) { return kBestKitAt[(level < 1 ? 1 : level > kTopLevel ? kTopLevel : level) - 1]; }",
        "// The best kit's hardest blow: its top attack under the top power potion (level %d), a critical." % POTION_TOP_LEVEL,
        "constexpr double kBestKitHardestHit = %s;" % num(best_kit_hardest_hit()),
        "",
        "// The best of everything a hero of each level gathers in each stat an arena copy carries beside",
        "// HP and attacks (every source at its most for that one stat, every point in its slot): a",
        "// reported copy may hold kCopyRoom times these, and count kCopyRoom times the power its account",
        "// synced. MP, its regeneration and the weight have no source: a hero holds none.",
        "struct CopyBest {",
        "    int level;",
        "    double %s;" % ", ".join(cb.FIELDS),
        "};",
        "constexpr double kCopyRoom = %s;" % num(cb.ROOM),
        "constexpr CopyBest kCopyBestAt[%d] = {" % pr.TOP_LEVEL,
    ]
    out += ["    {%d, %s}," % (lv, ", ".join(num(cb.best(f, lv)) for f in cb.FIELDS)) for lv in range(1, pr.TOP_LEVEL + 1)]
    out += [
        "};",
        "constexpr const CopyBest& copyBestAt(int level) { return kCopyBestAt[(level < 1 ? 1 : level > kTopLevel ? kTopLevel : level) - 1]; }",
        "",
        "// The hero level each of the 18 skills opens at (the skill tables' column 3).",
        "constexpr int kSkillOpensAt[%d] = {%s};" % (len(_skills.REQUIRED_LEVEL), ", ".join(str(v) for v in _skills.REQUIRED_LEVEL)),
        "// An arena copy's middle skill slot: the first of these its level has opened (slots 0, it, 3).",
        "constexpr int kCopyStandIns[%d] = {%s};" % (len(_skills.COPY_STAND_INS), ", ".join(str(v) for v in _skills.COPY_STAND_INS)),
        "",
        "// The hero level each day dungeon's difficulty is for (dungeon w 0..%d, difficulty d 1..%d at [w][d - 1])." % (
            wd.DUNGEONS - 1, wd.DIFFICULTIES),
        "constexpr int kDayDungeonLevel[%d][%d] = {%s};" % (
            wd.DUNGEONS, wd.DIFFICULTIES,
            ", ".join("{%s}" % ", ".join(str(wd.level(w, d)) for d in range(1, wd.DIFFICULTIES + 1)) for w in range(wd.DUNGEONS))),
        "",
        "// The hero level each raid asks (raid_list's column 4, raid type t at [t - 1]) and the world",
        "// boss's (worldboss_list's): the boss list locks a row below it and the server refuses a start.",
        "constexpr int kRaidLevel[%d] = {%s};" % (len(raid_list.rows()), ", ".join(str(r[4]) for r in raid_list.rows())),
        "constexpr int kWorldBossLevel = %d;" % worldboss_list.rows()[0][4],
        "",
        "// The hero level on reaching each story stage (stage type t, number n at [40 (t - 1) + n - 1]);",
        "// its monsters are of this level too.",
        "constexpr int kStageHeroLevel[%d] = {%s};" % (len(pr.STORY), ", ".join(str(pr.hero_level(t, n)) for t, n in pr.STORY)),
        "",
        "}  // namespace table_scales",
        "",
    ]
    return "\n".join(out)
