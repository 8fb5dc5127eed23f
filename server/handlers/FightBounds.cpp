#include "server/handlers/FightBounds.h"

#include <json/json.h>

#include <algorithm>

#include "server/core/Database.h"
#include "server/http/ServerContext.h"

namespace srv {
namespace {

// The quickest fights measured in the game, start request to result, with a blow that fells the
// foe at once: raid and world boss 6.8 s, guild boss 6.8 s, ranked arena 8.2 s, endless 8.3 s,
// mirror 8.1 s. The defaults stand a little under them: the server counts whole seconds and a
// start request may reach it later than it left.
struct Default {
    const char* name;
    int64_t seconds;
};
constexpr Default kShortest[] = {{"raid", 5},         {"worldboss", 5},     {"tower", 30},     {"arena_ranked", 6},
                                 {"arena_endless", 6}, {"arena_mirror", 6}, {"guild_boss", 5}};

// The most damage a second of fight deals per point of strength. A hero with nothing worn dealt
// 0.83 a second per point of its synced power at level 1 and 0.44 at level 99 (0.44 to 0.49 per
// point of what its level stands for, at levels 1, 30 and 99); fifty leaves room for many times
// that: the power potion alone doubles the attack for its spell, and cards, crits and elements
// add more than the power counts.
constexpr double kDamagePerStrengthSecond = 50;

const Json::Value& fights(const ServerContext& ctx) { return ctx.settings.document["fights"]; }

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

double strengthOf(Database& db, int64_t userNum) {
    auto st = db.prepare("SELECT MAX(power_now, power_max), level FROM profile WHERE user_num = ?");
    st.bind(1, userNum);
    if (!st.step()) return 50;
    return std::max(st.f64(0), 50.0 + 20.0 * static_cast<double>(st.i64(1)));
}

double mostDamage(const ServerContext& ctx, Database& db, int64_t userNum, int64_t seconds) {
    const double perSecond = std::max(0.0, fights(ctx).get("damage_per_strength_second", kDamagePerStrengthSecond).asDouble());
    // The clock counts whole seconds: a fight read as `seconds` long may have lasted almost one more.
    return perSecond * strengthOf(db, userNum) * static_cast<double>(std::max<int64_t>(0, seconds) + 1);
}

}  // namespace srv
