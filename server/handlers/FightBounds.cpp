#include "server/handlers/FightBounds.h"

#include <json/json.h>

#include <algorithm>

#include "data/generated/TableScales.h"
#include "server/core/Database.h"
#include "server/http/ServerContext.h"

namespace srv {
namespace {

// The quickest fights the game plays, from the start's reply to the result it sends, with the
// strongest hero (level 99 in the best kit, every potion at its top) against the weakest foe of
// each scene: the raid and the world boss send it at their first clear check, 4.1 s after the
// reply at the soonest (4.1-5.0 s measured); the arenas 1.5 s after their first win check, 6.6 s
// after the reply in every fight measured; the guild boss, which walks in first, 11.4 s. The
// server counts whole seconds, so such fights read as 4, 6 and 11 s at the least, and each bound
// stands a second under that (the guild boss's under it by more). A reply reaches the game later
// than the server sent it and a result the server later than the game sent it: an honest fight
// only reads longer.
struct Default {
    const char* name;
    int64_t seconds;
};
constexpr Default kShortest[] = {{"raid", 3},         {"worldboss", 3},     {"tower", 30},     {"arena_ranked", 5},
                                 {"arena_endless", 5}, {"arena_mirror", 5}, {"guild_boss", 5}};

// The level table's last row: no hero grows past it.
constexpr int64_t kHighestLevel = table_scales::kTopLevel;

// The strongest hero measured, level 99 wearing a level-52 grade-7 item of each of the eight
// parts, counted an attack power of 1,375,111. Sixteen times that leaves room for what it did not
// wear: enhancement to +20 adds up to 100 % to an item's values and the power counts products of
// two values (four times), and runes, cards, costumes and pets add their own (four times more).
// No item, rune or card asks for a hero level, so a hero of any level may wear the same.
constexpr double kHighestPower = 16 * 1375111.0;

// The most damage a second of fight deals per point of strength. A hero with nothing worn, on the
// raid's automatic play, dealt 0.40 a second per point of its synced power at level 1, 0.38 at
// level 30 and 0.29 at level 99 (its power stands above what its level stands for); fifty leaves
// room for many times that: the power potion alone doubles the attack for its spell, and cards,
// crits and elements add more than the power counts.
constexpr double kDamagePerStrengthSecond = 50;

// The most damage a second of fight deals whatever the strength: eight of the best kit's hardest
// blows (the top level's best pieces at +20, its top attack under the top power potion, a
// critical: the generated header's kBestKitHardestHit, 2.77M). Measured on the real game's raid,
// that hero on automatic play dealt 0.32M a second over a minute and 0.39M over its best five
// seconds; with every potion at the top level, 2.16M over the minute, 2.82M over its best five
// seconds and 4.42M in its best second: 1.6 hardest blows a second. What it did not have stands
// within the rest: the three strongest skills at the top level strike some 20M a cast (about
// 9M a second over their cooldowns, a burst of three casts inside the shortest fight), and
// runes, pets, cards, the guild and the collection lift the attack by up to twice. Eight a second
// (22M) leaves that best of everything about half as much again. No piece asks for a hero level,
// so the bound holds at every level.
constexpr double kMostDamagePerSecond = 8 * table_scales::kBestKitHardestHit;

const Json::Value& fights(const ServerContext& ctx) { return ctx.settings.document["fights"]; }

double setting(const ServerContext& ctx, const char* name, double fallback) {
    const Json::Value& f = fights(ctx);
    return std::max(0.0, f.isObject() ? f.get(name, fallback).asDouble() : fallback);
}

}  // namespace

int64_t shortestFight(const ServerContext& ctx, Fight fight) {
    const Default& d = kShortest[static_cast<int>(fight)];
    int64_t fallback = d.seconds;
    // The tower's shortest fight was a setting of the raids before the other scenes had one.
    if (fight == Fight::Tower) fallback = ctx.settings.document["raids"].get("tower_min_fight_seconds", fallback).asInt64();
    const Json::Value& shortest = fights(ctx)["shortest_seconds"];
    const int64_t s = shortest.isObject() ? shortest.get(d.name, fallback).asInt64() : fallback;
    return std::max<int64_t>(0, s);
}

int64_t requiredLevel(const ServerContext& ctx, int64_t raidType) {
    const bool raid = raidType >= 1 && raidType <= 3;
    const int64_t table = raid ? table_scales::kRaidLevel[raidType - 1] : table_scales::kWorldBossLevel;
    // The settings may name others: "required_level": {"raid": [three levels], "worldboss": level}.
    const Json::Value& f = fights(ctx);
    const Json::Value& named = f.isObject() ? f["required_level"] : Json::Value::nullSingleton();
    Json::Value v;
    if (named.isObject() && raid && named["raid"].isArray())
        v = named["raid"].get(static_cast<Json::ArrayIndex>(raidType - 1), Json::Value());
    else if (named.isObject() && !raid)
        v = named["worldboss"];
    return v.isInt64() ? std::max<int64_t>(0, v.asInt64()) : table;
}

int64_t storedLevel(const ServerContext& ctx, int64_t level) {
    const Json::Value& f = fights(ctx);
    const int64_t highest = std::max<int64_t>(1, f.isObject() ? f.get("highest_level", Json::Int64(kHighestLevel)).asInt64()
                                                              : kHighestLevel);
    return std::clamp<int64_t>(level, 0, highest);
}

double storedPower(const ServerContext& ctx, double power, int heroes) {
    return std::clamp(power, 0.0, setting(ctx, "highest_power", kHighestPower) * std::max(1, heroes));
}

PlayerTotals::Account accountOf(const ServerContext& ctx, int64_t userNum, Hero hero) {
    auto st = ctx.db->prepare(hero == Hero::Playing ? "SELECT power_now, level FROM profile WHERE user_num = ?"
                                                    : "SELECT MAX(power_now, power_max), level FROM profile WHERE user_num = ?");
    st.bind(1, userNum);
    if (!st.step()) return {0, 50};
    // A row an older server stored past the bounds counts as the bounds.
    const int64_t level = storedLevel(ctx, st.i64(1));
    return {level, std::max(storedPower(ctx, st.f64(0)), 50.0 + 20.0 * static_cast<double>(level))};
}

double strengthOf(const ServerContext& ctx, int64_t userNum) { return accountOf(ctx, userNum).strength; }

double mostDamage(const ServerContext& ctx, double strength, int64_t seconds) {
    const double perSecond = std::min(setting(ctx, "damage_per_strength_second", kDamagePerStrengthSecond) * strength,
                                      setting(ctx, "most_damage_per_second", kMostDamagePerSecond));
    // The clock counts whole seconds: a fight read as `seconds` long may have lasted almost one more.
    return perSecond * static_cast<double>(std::max<int64_t>(0, seconds) + 1);
}

}  // namespace srv
