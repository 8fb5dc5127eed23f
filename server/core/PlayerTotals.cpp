/*
 * Checks the stat totals of a report and works out the combat power they count. read() turns a
 * form into a JSON object and hands it to check(), which tests the shape before the bounds, since
 * power() and the comparisons need every member present and finite. boundAt() builds the most a
 * level allows from the generated tables, running power() over the best kit so that report and
 * bound are measured by one formula. A refusal carries its reason and no totals; applyTo() writes
 * totals into a copy along with their power.
 */
#include "server/core/PlayerTotals.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "server/core/FormBody.h"

namespace srv {
namespace {

// Chances the blows roll out of a thousand, read as percent: at 100 every blow crits or kills, and
// the best of everything the tables hold keeps a hero short of that.
constexpr const char* kChances[] = {"crt", "die", "crt_def", "die_def"};
constexpr double kEveryBlow = 100;

double num(const Json::Value& t, const char* m) { return t[m].asDouble(); }

// One walk over both member lists, so that reading, checking and keeping cover the same totals.
// The visitor cannot stop it, which is why callers test whether a first failure is already noted.
template <class Visit>
void eachMember(Visit visit) {
    for (const char* m : PlayerTotals::kCopyMembers) visit(m);
    for (const char* m : PlayerTotals::kPowerOnlyMembers) visit(m);
}

PlayerTotals::Verdict refused(std::string why) { return {std::nullopt, std::move(why)}; }

// Each total, the most of it a level's bound holds, and the best of everything that most is the
// room over (none for the totals the best kit bounds, and for those no hero has).
using Most = double PlayerTotals::LevelBound::*;
using Best = double table_scales::CopyBest::*;
struct Bounded {
    const char* member;
    Most most;
    Best best;
};
using B = PlayerTotals::LevelBound;
using E = table_scales::CopyBest;
// A null best marks a bound that boundAt() sets from the kit (HP and the attacks) or leaves at 0
// (mp, mp_res, weight), where an amount above 0 is refused.
constexpr Bounded kMost[] = {
    {"hp", &B::hp, nullptr},
    {"mp", &B::mp, nullptr},
    {"atk_min", &B::atkMin, nullptr},
    {"atk_max", &B::atkMax, nullptr},
    {"atk_magic", &B::atkMagic, nullptr},
    {"def", &B::def, &E::def},
    {"def_magic", &B::defMagic, &E::defMagic},
    {"crt", &B::crt, &E::crt},
    {"crt_dmg", &B::crtDmg, &E::crtDmg},
    {"pen", &B::pen, &E::pen},
    {"acc", &B::acc, &E::acc},
    {"dod", &B::dod, &E::dod},
    {"die", &B::die, &E::die},
    {"hp_res", &B::hpRes, &E::hpRes},
    {"mp_res", &B::mpRes, nullptr},
    {"die_def", &B::dieDef, &E::dieDef},
    {"crt_def", &B::crtDef, &E::crtDef},
    {"crt_dmg_def", &B::crtDmgDef, &E::crtDmgDef},
    {"weight", &B::weight, nullptr},
    {"pen_magic", &B::penMagic, &E::penMagic},
};
// Compares only the counts, so a new member needs its row above, spelled the same.
static_assert(std::size(kMost) == std::size(PlayerTotals::kCopyMembers) + std::size(PlayerTotals::kPowerOnlyMembers),
              "every reported total has its bound");

}  // namespace

PlayerTotals::Verdict PlayerTotals::read(const FormBody& form, const Limits& limits) {
    Json::Value t(Json::objectValue);
    const auto level = form.integer("user_level");
    if (!level) return refused("user_level is missing or no whole number");
    t["user_level"] = Json::Int64(*level);
    std::string missing;
    eachMember([&](const char* m) {
        const auto v = form.number(m);
        if (!v && missing.empty()) missing = m;
        if (v) t[m] = *v;
    });
    if (!missing.empty()) return refused(missing + " is missing or no number");
    return check(t, limits);
}

PlayerTotals::Verdict PlayerTotals::check(const Json::Value& t, const Limits& limits) {
    // isObject() has to come first, as JsonCpp does not allow a lookup by name on a number or
    // string.
    if (!t.isObject() || !t["user_level"].isIntegral()) return refused("no level");
    const int64_t level = t["user_level"].asInt64();
    if (level < 1 || level > limits.highestLevel) return refused("a level no hero has");
    std::string bad;
    eachMember([&](const char* m) {
        const Json::Value& v = t[m];
        if (bad.empty() && (!v.isNumeric() || !std::isfinite(v.asDouble()) || v.asDouble() < 0)) bad = m;
    });
    if (!bad.empty()) return refused(bad + " is no number of 0 or more");
    if (num(t, "hp") < 1) return refused("no HP");
    for (const char* m : kChances)
        if (num(t, m) > kEveryBlow) return refused(std::string(m) + " past every blow");
    // highestPower starts at 0 and an hp of 1 already counts 1/300, so a caller that leaves it
    // unset has every report refused.
    const double p = power(t);
    if (p > limits.highestPower) return refused("a power past any hero's");
    const LevelBound b = boundAt(level);
    const std::string ofLevel = " past any hero's of level " + std::to_string(level);
    if (p > b.power) return refused("a power" + ofLevel);
    for (const Bounded& m : kMost)
        if (num(t, m.member) > b.*m.most) return refused(m.member + ofLevel);
    if (limits.account) {
        const Account& a = *limits.account;
        if (level > a.level) return refused("a level past the account's own, " + std::to_string(a.level));
        // With a strength of 0 no report passes, since its power is above 0.
        if (p > table_scales::kCopyRoom * a.strength)
            return refused("a power far past the account's own, " + std::to_string(std::llround(a.strength)));
    }
    // Built anew rather than copied, so members the checks never looked at do not get through.
    Json::Value kept(Json::objectValue);
    kept["user_level"] = Json::Int64(level);
    eachMember([&](const char* m) { kept[m] = num(t, m); });
    return {kept, {}};
}

double PlayerTotals::power(const Json::Value& t) {
    // The game's own sum, factor for factor: 0.01 is its single-precision constant widened.
    const double c = static_cast<double>(0.01f);
    const double hp = num(t, "hp");
    // The three attacks averaged. With hp 300, each attack 30 and acc 10, the rest 0, the sum is
    // 300 / 300 + 30 * 10 * 0.01, a hair under 4 because the widened constant is slightly below
    // 0.01.
    const double b = (num(t, "atk_min") + num(t, "atk_max") + num(t, "atk_magic")) / 3;
    return (hp + num(t, "mp") + hp * num(t, "weight") / 50) / 300 + b * num(t, "acc") * c +
           b * (num(t, "def_magic") * c + num(t, "def") * c) * 0.5 + b * num(t, "dod") * c +
           num(t, "crt_dmg") * (b * num(t, "crt") * c) * c + b * num(t, "pen") * c + b * num(t, "pen_magic") * c +
           hp * num(t, "die") * c * 0.2 + hp * num(t, "die_def") * c * 0.2 +
           num(t, "crt_dmg_def") * (b * num(t, "crt_def") * c) * c;
}

Json::Value PlayerTotals::ofKit(const table_scales::Kit& k) {
    Json::Value t(Json::objectValue);
    // hp_res and mp_res do not enter power(), so their 0 here leaves the power bound as it is.
    const std::pair<const char*, double> kMembers[] = {
        {"hp", k.hp},        {"atk_min", k.atkMin}, {"atk_max", k.atkMax}, {"atk_magic", k.atkMagic},
        {"def", k.def},      {"def_magic", k.defMagic}, {"crt", k.crt},   {"crt_dmg", k.crtDmg},
        {"pen", k.pen},      {"acc", k.acc},        {"dod", k.dod},       {"crt_def", k.crtDef},
        {"crt_dmg_def", k.crtDmgDef}, {"pen_magic", k.crtDmg}, {"mp", 0}, {"weight", 0},
        {"die", k.points[4] * kDiePerPoint}, {"die_def", k.points[5] * kDiePerPoint},
        {"hp_res", 0},       {"mp_res", 0}};
    for (const auto& [m, v] : kMembers) t[m] = v;
    return t;
}

PlayerTotals::LevelBound PlayerTotals::boundAt(int64_t level) {
    // A level past the tables gets the bound of their last level.
    const int l = static_cast<int>(std::clamp<int64_t>(level, 1, table_scales::kTopLevel));
    const table_scales::Kit& k = table_scales::bestKitAt(l);
    LevelBound b;
    // A kit of power 1000 and HP 500 allows a power of 8000 and an HP of 3000.
    b.power = kPowerRoom * power(ofKit(k));
    b.hp = kTotalsRoom * k.hp;
    b.atkMin = kTotalsRoom * k.atkMin;
    b.atkMax = kTotalsRoom * k.atkMax;
    b.atkMagic = kTotalsRoom * k.atkMagic;
    const table_scales::CopyBest& e = table_scales::copyBestAt(l);
    for (const Bounded& m : kMost)
        if (m.best) b.*m.most = table_scales::kCopyRoom * e.*m.best;
    return b;
}

double PlayerTotals::mostOf(const LevelBound& b, const std::string& member) {
    for (const Bounded& m : kMost)
        if (member == m.member) return b.*m.most;
    return 0;
}

void PlayerTotals::applyTo(Json::Value& copy, const Json::Value& totals) {
    for (const char* m : kCopyMembers) copy[m] = num(totals, m);
    copy["user_level"] = totals["user_level"];
    // Rounded down: the sum just under 4 in the example at power() is stored as 3. pen_magic is
    // counted in it though the copy gets no such member.
    const double p = std::floor(power(totals));
    copy["attack_power"] = p;
    copy["attack_power_now"] = p;
}

}  // namespace srv
