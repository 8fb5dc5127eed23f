#include "server/core/PlayerTotals.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "server/core/ArenaCopy.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/server/core/ArenaCopyCheck.h"

using srv::PlayerTotals;

namespace {

const PlayerTotals::Limits kLimits{99, 100000, std::nullopt};

// A level-30 hero's totals, every one of them set apart from the others (for the power's sum: a
// hero reports no MP and no weight, reported() below).
Json::Value heroTotals() {
    Json::Value t;
    t["user_level"] = 30;
    const std::pair<const char*, double> kValues[] = {
        {"hp", 5200},       {"mp", 310},        {"atk_min", 210},  {"atk_max", 320},  {"atk_magic", 150},
        {"def", 21.5},      {"def_magic", 15.2}, {"crt", 12.25},   {"crt_dmg", 151},  {"pen", 14.5},
        {"acc", 96.5},      {"dod", 12.75},     {"die", 0.45},     {"hp_res", 0.012}, {"mp_res", 0},
        {"die_def", 0.3},   {"crt_def", 2.5},   {"crt_dmg_def", 5}, {"weight", 40},   {"pen_magic", 10.5}};
    for (const auto& [m, v] : kValues) t[m] = v;
    return t;
}

// The same as the game reports them: the hero's sums give no MP and no weight.
Json::Value reported() {
    Json::Value t = heroTotals();
    t["mp"] = 0;
    t["weight"] = 0;
    return t;
}

}  // namespace

// The server counts a copy's power as the game counts its hero's, so the bound it holds a copy to
// is the bound of the power the game reports.
TEST(PlayerTotals, ThePowerIsTheGamesOwn) {
    const Json::Value t = heroTotals();
    C_POWER_INPUT in;
    in.HP = t["hp"].asDouble();
    in.MP = t["mp"].asDouble();
    in.Weight = t["weight"].asDouble();
    in.ATK_Min = t["atk_min"].asDouble();
    in.ATK_Max = t["atk_max"].asDouble();
    in.MAGIC = t["atk_magic"].asDouble();
    in.ACC = t["acc"].asDouble();
    in.DOD = t["dod"].asDouble();
    in.DEF = t["def"].asDouble();
    in.MagicDEF = t["def_magic"].asDouble();
    in.CRTP = t["crt"].asDouble();
    in.CrtDmg = t["crt_dmg"].asDouble();
    in.PEN = t["pen"].asDouble();
    in.PEN_Magic = t["pen_magic"].asDouble();
    in.DIE = t["die"].asDouble();
    in.DIE_DEF = t["die_def"].asDouble();
    in.CRTP_DEF = t["crt_def"].asDouble();
    in.CrtDmg_DEF = t["crt_dmg_def"].asDouble();
    EXPECT_DOUBLE_EQ(PlayerTotals::power(t), C_DATA_MANAGER::calcAttackPower(in));
}

TEST(PlayerTotals, AHerosTotalsAreKeptAndOthersRefused) {
    struct Case {
        const char* what;
        const char* member;
        Json::Value value;  // null: the member left out
        bool kept;
    } cases[] = {
        {"as they are", "hp", 5200, true},
        {"a chance of every blow", "crt", 100, true},
        {"nothing of a stat", "def", 0, true},
        {"no HP", "hp", 0.5, false},
        {"a stat left out", "atk_max", Json::Value(), false},
        {"a text for a stat", "acc", "many", false},
        {"a negative stat", "dod", -1, false},
        {"crits past every blow", "crt", 100.5, false},
        {"instant kills past every blow", "die", 250, false},
        {"level 0", "user_level", 0, false},
        {"a level past the table's", "user_level", 100, false},
        {"a level that is no whole number", "user_level", 30.5, false},
        {"HP worth more power than any hero's", "hp", 1e12, false},
        {"a crit damage worth more power than any hero's", "crt_dmg", 1e9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json::Value t = reported();
        if (c.value.isNull())
            t.removeMember(c.member);
        else
            t[c.member] = c.value;
        const PlayerTotals::Verdict v = PlayerTotals::check(t, kLimits);
        EXPECT_EQ(v.totals.has_value(), c.kept) << v.refusal;
        EXPECT_EQ(v.refusal.empty(), c.kept);
    }
}

// The player's numbers replace the made-up ones; the rest of the made-up copy stays, and the copy
// still reads as every copy must.
TEST(PlayerTotals, TheyStandOverAMadeUpCopy) {
    srv::CopySource src;
    src.userNum = 4242;
    src.name = "Reporter";
    src.level = 28;
    src.powerMax = 900;
    Json::Value copy = srv::ArenaCopy::synthesize(src);
    const Json::Value made = copy;
    const Json::Value t = reported();
    PlayerTotals::applyTo(copy, t);
    copy = srv::ArenaCopy::sanitize(copy);
    arena_test::expectWellFormedCopy(copy);
    for (const char* m : PlayerTotals::kCopyMembers) EXPECT_EQ(copy[m].asDouble(), t[m].asDouble()) << m;
    EXPECT_EQ(copy["user_level"].asInt(), 30);
    EXPECT_EQ(copy["attack_power"].asDouble(), std::floor(PlayerTotals::power(t)));
    EXPECT_FALSE(copy.isMember("pen_magic")) << "a total no fighter reads stays out of the copy";
    for (const char* m : {"user_name", "select_skill", "pet_type", "costume_type"}) EXPECT_EQ(copy[m], made[m]) << m;
}

// A copy is held to what a hero of its level can gather: the best pieces stand at any level on
// that level's own table and points (the pieces ask for no hero level; the top level's own table
// and points are past a low level's), totals only the top level can gather stand there and are
// refused at a low level, and a low level's own best kit stands there while HP or an attack past
// its bound is refused.
TEST(PlayerTotals, ACopyIsHeldToWhatAHeroOfItsLevelCanGather) {
    const PlayerTotals::Limits open{99, 1e15, std::nullopt};
    auto atLevel = [](Json::Value t, int level) {
        t["user_level"] = level;
        return t;
    };
    auto totalsOf = [&](const table_scales::Kit& k, int level) { return atLevel(PlayerTotals::ofKit(k), level); };
    for (int level : {1, 10, table_scales::kTopLevel})
        EXPECT_TRUE(PlayerTotals::check(totalsOf(table_scales::bestKitAt(level), level), open).totals) << "level " << level;
    const PlayerTotals::Verdict topAtOne = PlayerTotals::check(totalsOf(table_scales::kBestKit, 1), open);
    EXPECT_FALSE(topAtOne.totals) << "the top level's crit resistance, its table's and points' alone, at level 1";
    EXPECT_EQ(topAtOne.refusal, "crt_def past any hero's of level 1");
    const Json::Value gathered = arena_test::pastTheBoundOf(10);
    const PlayerTotals::Verdict top = PlayerTotals::check(atLevel(gathered, table_scales::kTopLevel), open);
    EXPECT_TRUE(top.totals) << top.refusal;
    const PlayerTotals::Verdict forged = PlayerTotals::check(atLevel(gathered, 10), open);
    EXPECT_FALSE(forged.totals) << "a level-10 copy with a power only the top level gathers";
    EXPECT_NE(forged.refusal.find("level 10"), std::string::npos) << forged.refusal;

    const Json::Value own = totalsOf(table_scales::bestKitAt(10), 10);
    EXPECT_TRUE(PlayerTotals::check(own, open).totals) << PlayerTotals::check(own, open).refusal;
    const PlayerTotals::LevelBound b = PlayerTotals::boundAt(10);
    for (auto [m, most] : {std::pair{"hp", b.hp}, std::pair{"atk_max", b.atkMax}, std::pair{"atk_magic", b.atkMagic}}) {
        Json::Value t = own;
        t[m] = most * 1.01;
        EXPECT_FALSE(PlayerTotals::check(t, open).totals) << m;
    }
    // The bound the settings give every level still holds below the level's own.
    EXPECT_FALSE(PlayerTotals::check(own, PlayerTotals::Limits{99, 10, std::nullopt}).totals);
}

// Every total stands on its own bound of the level, whatever the others are: a hero's totals with
// one of them at its bound are kept, and just past it refused with that total named. MP, its
// regeneration and the weight have none to stand on: a hero's sums give none.
TEST(PlayerTotals, EveryTotalIsHeldToItsLevelsBoundOnItsOwn) {
    const PlayerTotals::Limits open{99, 1e15, std::nullopt};
    const PlayerTotals::LevelBound b = PlayerTotals::boundAt(30);
    for (const char* m : {"mp", "mp_res", "weight"}) EXPECT_EQ(PlayerTotals::mostOf(b, m), 0) << m;
    std::vector<const char*> members(std::begin(PlayerTotals::kCopyMembers), std::end(PlayerTotals::kCopyMembers));
    members.insert(members.end(), std::begin(PlayerTotals::kPowerOnlyMembers), std::end(PlayerTotals::kPowerOnlyMembers));
    for (const char* m : members) {
        SCOPED_TRACE(m);
        const double most = PlayerTotals::mostOf(b, m);
        // A chance stops at every blow first.
        const std::string name = m;
        const bool everyBlow = (name == "crt" || name == "die" || name == "crt_def" || name == "die_def") && most > 100;
        Json::Value t = reported();
        t[m] = everyBlow ? 100 : most;
        const PlayerTotals::Verdict at = PlayerTotals::check(t, open);
        EXPECT_TRUE(at.totals) << at.refusal;
        t[m] = t[m].asDouble() > 0 ? t[m].asDouble() * 1.001 : 0.001;
        const PlayerTotals::Verdict past = PlayerTotals::check(t, open);
        EXPECT_FALSE(past.totals);
        EXPECT_EQ(past.refusal, name + (everyBlow ? " past every blow" : " past any hero's of level 30"));
    }
    // The bounds follow the best of everything of the level, one room over it.
    EXPECT_DOUBLE_EQ(b.dod, table_scales::kCopyRoom * table_scales::copyBestAt(30).dod);
    EXPECT_LT(PlayerTotals::boundAt(1).acc, PlayerTotals::boundAt(99).acc);
}

// A report stands for the account that sent it: its level no more than the account's own, and its
// power no more than the room over the power the account synced (the one it is matched by).
TEST(PlayerTotals, AReportAgreesWithTheAccountsOwnLevelAndPower) {
    const Json::Value t = reported();
    const double p = PlayerTotals::power(t);
    const double room = table_scales::kCopyRoom;
    struct Case {
        const char* what;
        int64_t level;
        double strength;
        const char* refusal;  // "" when kept
    } cases[] = {
        {"the account's own level and power", 30, p, ""},
        {"a power the room over the account's", 30, p / room * (1 + 1e-9), ""},
        {"a level behind the account's (another of its heroes)", 45, p, ""},
        {"a level past the account's", 29, p, "a level past the account's own, 29"},
        {"an account that never synced", 0, 50, "a level past the account's own, 0"},
        {"a power past the room over the account's", 30, p / room * (1 - 1e-6), "a power far past the account's own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerTotals::Verdict v = PlayerTotals::check(t, PlayerTotals::Limits{99, 1e15, PlayerTotals::Account{c.level, c.strength}});
        EXPECT_EQ(v.totals.has_value(), *c.refusal == 0) << v.refusal;
        EXPECT_EQ(v.refusal.substr(0, std::strlen(c.refusal)), c.refusal);
    }
}
