#include "server/core/ArenaCopy.h"

#include <algorithm>
#include <cmath>

#include "data/generated/TableScales.h"
#include "server/core/PlayerTotals.h"

namespace srv {
namespace {

// The same account always gets the same costume, so an opponent looks alike each time it is met.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Template choices stay among the first rows every table has, not just inside the tables.
constexpr int kTemplateCostumes = 5;

const char* const kIntMembers[] = {"user_level", "rank_point", "win", "lose", "suc_win", "suc_win_max",
                                   "select_pet_count", "costume_type", "costume_payment", "guild_mark_no"};
const char* const kRealMembers[] = {"attack_power", "attack_power_now", "weight", "hp", "mp", "atk_min", "atk_max",
                                    "atk_magic", "def", "def_magic", "crt", "crt_dmg", "pen", "acc", "dod", "die",
                                    "die_def", "crt_def", "crt_dmg_def", "hp_res", "mp_res", "hp_potion",
                                    "mp_potion", "acc_potion", "crt_potion", "spd_potion", "dmg_potion",
                                    "skill_atk_dest", "pet_atk_dest"};
const char* const kTextMembers[] = {"user_name", "guild_name"};
const char* const kPotionBonuses[] = {"hp_potion", "mp_potion", "acc_potion", "crt_potion", "spd_potion", "dmg_potion"};
// The potion kind that lifts accuracy (0 HP, 1 MP, 2 accuracy, 3 critical, 4 speed, 5 power).
constexpr int kAccuracyPotion = 2;
// The fighters read these as fractions: a rate past the arena's cap heals no more than the cap
// (the server keeps the copy so too), a bonus above a half drove the attack interval below zero.
constexpr double kMaxRate = table_scales::kArenaRegenCap;
constexpr double kMaxPotionBonus = 0.5;
constexpr double kMaxDest = 100;

int64_t intOf(const Json::Value& v, int64_t lo, int64_t hi, int64_t fallback) {
    if (!v.isNumeric() && !v.isBool()) return fallback;
    double d = v.asDouble();
    if (!std::isfinite(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return fallback;
    return static_cast<int64_t>(d);
}

double realOf(const Json::Value& v) {
    if (!v.isNumeric()) return 0;
    double d = v.asDouble();
    return std::isfinite(d) && d >= 0 ? std::min(d, 1e15) : 0;
}

Json::Value intArray(const Json::Value& in, size_t n, int64_t lo, int64_t hi, int64_t fallback) {
    Json::Value out(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < n; ++i)
        out.append(Json::Int64(in.isArray() && i < in.size() ? intOf(in[i], lo, hi, fallback) : fallback));
    return out;
}

}  // namespace

Json::Value ArenaCopy::synthesize(const CopySource& src) {
    const int level = std::clamp(src.level, 1, kMaxLevel);
    const double lv = level;
    // A player who never reported a power still gets a fighter worth their level.
    const double p = std::max({src.powerMax, src.powerNow, 50.0 + 20.0 * lv});
    uint64_t h = mix(static_cast<uint64_t>(src.userNum));

    Json::Value c(Json::objectValue);
    c["user_name"] = src.name;
    c["user_level"] = level;
    c["rank_point"] = Json::Int64(src.rankPoint);
    c["win"] = Json::Int64(src.win);
    c["lose"] = Json::Int64(src.lose);
    c["suc_win"] = Json::Int64(src.sucWin);
    c["suc_win_max"] = Json::Int64(src.sucWinMax);
    c["attack_power"] = std::floor(p);
    c["attack_power_now"] = std::floor(std::max(src.powerNow, 0.0));
    c["weight"] = std::floor(lv * 2);
    // The player's MP has no source and stays 0 (its skills cost none): so does the copy's.
    c["mp"] = 0.0;
    // A hero of its level in the kit the story's progression gives that level, with the stat sums
    // the game's own hero stats give it (data/tools/tables/_progression.py): a made-up opponent
    // meets the player on the footing of the story, whatever power was reported.
    const table_scales::Kit& k = table_scales::kitOf(level);
    c["hp"] = std::floor(k.hp);
    c["atk_min"] = std::floor(k.atkMin);
    c["atk_max"] = std::floor(k.atkMax);
    c["atk_magic"] = std::floor(k.atkMagic);
    c["def"] = k.def;
    c["def_magic"] = k.defMagic;
    c["crt"] = k.crt;
    c["crt_dmg"] = k.crtDmg;
    c["pen"] = k.pen;
    // Its accuracy runs ahead of the hero's at the lowest levels (the arena's floor says why).
    const double sl = std::min(level, table_scales::kTopLevel);
    c["acc"] = std::max(k.acc, table_scales::kArenaAccBase + table_scales::kArenaAccStep * sl);
    c["dod"] = k.dod;
    // Instant kill and its resistance come from the points alone.
    c["die"] = k.points[4] * PlayerTotals::kDiePerPoint;
    c["die_def"] = k.points[5] * PlayerTotals::kDiePerPoint;
    c["crt_def"] = k.crtDef;
    c["crt_dmg_def"] = k.crtDmgDef;
    // It heals as the kit's hero does (the fighters hold every rate to the arena's one cap).
    c["hp_res"] = std::min(k.hpRes, table_scales::kArenaRegenCap);
    c["mp_res"] = 0.0;

    // The progression's hero fights with what the story gives it: its skills as they come (level
    // 1, none upgraded) and no pets (nothing in the story brings any). In the arena it fights with
    // the quick bar a new game sets, skills 0 and 3, and the scene's third button, left empty,
    // casts skill 0 again on a cool-down of its own; the scene picks a skill every second, where a
    // copy picks its own every 0.1 to 3 s. A copy's slots that hold one skill share its cool-down,
    // so a copy holding 0, 3 and 0 cast skill 0 half as often and lost 58 to 82 % of its fights to
    // that hero. Its middle slot holds a skill of its own instead (the first of the star slash and
    // the fire wheel its level has opened; below level 3, where neither is, skill 0 again), and it
    // carries one accuracy potion, which lands more of its blows for half a fight where blows miss,
    // at the low levels (where the hero's extra casts weigh the most, magic defence being low). So
    // the two are an even fight: over 200 seeded fights on the real game at each of the levels 10,
    // 34, 61 and 98, the hero won 45 to 54 %.
    // The first stand-in its level has opened.
    int standIn = table_scales::kCopyStandIns[0];
    for (int s : table_scales::kCopyStandIns)
        if (table_scales::kSkillOpensAt[s] <= level) {
            standIn = s;
            break;
        }
    Json::Value sel(Json::arrayValue), selLevel(Json::arrayValue);
    for (int s : {0, standIn, 3}) {
        sel.append(s);
        selLevel.append(1);
    }
    c["select_skill"] = sel;
    c["select_skill_level"] = selLevel;

    Json::Value ea(Json::arrayValue), plv(Json::arrayValue);
    for (int i = 0; i < kPotions; ++i) {
        ea.append(i == kAccuracyPotion ? 1 : 0);
        plv.append(1);
    }
    c["potion_ea"] = ea;
    c["potion_level"] = plv;
    for (const char* m : kPotionBonuses) c[m] = 0.0;

    c["select_pet_count"] = 0;
    c["pet_type"] = Json::Value(Json::arrayValue);
    c["pet_level"] = Json::Value(Json::arrayValue);

    c["costume_type"] = static_cast<int>(mix(mix(h)) % kTemplateCostumes);
    c["costume_payment"] = 0;
    c["guild_name"] = src.guildName;
    c["guild_mark_no"] = src.guildMarkNo;
    // Its skills and pets strike with no bonus of runes or cards: the kit holds none.
    c["skill_atk_dest"] = 0.0;
    c["pet_atk_dest"] = 0.0;
    return c;
}

double ArenaCopy::madeUpPower(int64_t level) {
    return table_scales::kitPowerOf(static_cast<int>(std::clamp<int64_t>(level, 1, table_scales::kTopLevel)));
}

Json::Value ArenaCopy::sanitize(const Json::Value& record) {
    const Json::Value& r = record.isObject() ? record : Json::Value::nullSingleton();
    Json::Value c(Json::objectValue);
    for (const char* m : kTextMembers) c[m] = r.isObject() && r[m].isString() ? r[m].asString() : std::string();
    for (const char* m : kRealMembers) c[m] = r.isObject() ? realOf(r[m]) : 0.0;
    for (const char* m : kIntMembers) c[m] = Json::Int64(r.isObject() ? intOf(r[m], 0, INT32_MAX, 0) : 0);
    const Json::Value& none = Json::Value::nullSingleton();
    auto get = [&](const char* m) -> const Json::Value& { return r.isObject() ? r[m] : none; };

    c["user_level"] = Json::Int64(std::clamp<int64_t>(intOf(get("user_level"), 1, kMaxLevel, 1), 1, kMaxLevel));
    for (const char* m : {"hp_res", "mp_res"}) c[m] = std::min(c[m].asDouble(), kMaxRate);
    for (const char* m : kPotionBonuses) c[m] = std::min(c[m].asDouble(), kMaxPotionBonus);
    for (const char* m : {"pet_atk_dest", "skill_atk_dest"}) c[m] = std::min(c[m].asDouble(), kMaxDest);
    c["costume_type"] = Json::Int64(intOf(get("costume_type"), 0, kCostumeTypes - 1, 0));
    c["costume_payment"] = Json::Int64(intOf(get("costume_payment"), 0, 1, 0));
    c["guild_mark_no"] = Json::Int64(intOf(get("guild_mark_no"), 0, 100, 0));

    // A skill outside the table becomes skill 0 rather than an index past the end.
    c["select_skill"] = intArray(get("select_skill"), kSlots, 0, kSkillCount - 1, 0);
    c["select_skill_level"] = intArray(get("select_skill_level"), kSlots, 1, kMaxSkillLevel, 1);
    c["potion_ea"] = intArray(get("potion_ea"), kPotions, 0, 999, 0);
    c["potion_level"] = intArray(get("potion_level"), kPotions, 0, 999, 0);

    // The count drives how far the pet arrays are read: it never exceeds what they hold.
    const Json::Value& pt = get("pet_type");
    const Json::Value& pl = get("pet_level");
    int64_t held = std::min<int64_t>(pt.isArray() ? pt.size() : 0, pl.isArray() ? pl.size() : 0);
    int64_t asked = std::clamp<int64_t>(intOf(get("select_pet_count"), INT32_MIN, INT32_MAX, 0), 0, kMaxPets);
    int64_t count = std::min(asked, held);
    c["select_pet_count"] = Json::Int64(count);
    c["pet_type"] = intArray(pt, static_cast<size_t>(count), 0, kPetTypes - 1, 0);
    c["pet_level"] = intArray(pl, static_cast<size_t>(count), 0, 999, 0);
    return c;
}

}  // namespace srv
