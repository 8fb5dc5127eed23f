#pragma once
// What every arena copy the server hands out must look like, shared by the copy and script tests.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>

#include "server/core/ArenaCopy.h"
#include "server/core/PlayerTotals.h"

namespace arena_test {

using srv::ArenaCopy;

enum class Kind { Int, Real, Text, IntArray };

// Every member the client reads, with the JSON type it reads it as.
const std::pair<const char*, Kind> kMembers[] = {
    {"user_name", Kind::Text},        {"user_level", Kind::Int},         {"rank_point", Kind::Int},
    {"win", Kind::Int},               {"lose", Kind::Int},               {"suc_win", Kind::Int},
    {"suc_win_max", Kind::Int},       {"attack_power", Kind::Real},      {"attack_power_now", Kind::Real},
    {"weight", Kind::Real},           {"hp", Kind::Real},                {"mp", Kind::Real},
    {"atk_min", Kind::Real},          {"atk_max", Kind::Real},           {"atk_magic", Kind::Real},
    {"def", Kind::Real},              {"def_magic", Kind::Real},         {"crt", Kind::Real},
    {"crt_dmg", Kind::Real},          {"pen", Kind::Real},               {"acc", Kind::Real},
    {"dod", Kind::Real},              {"die", Kind::Real},               {"die_def", Kind::Real},
    {"crt_def", Kind::Real},          {"crt_dmg_def", Kind::Real},       {"hp_res", Kind::Real},
    {"mp_res", Kind::Real},           {"select_skill", Kind::IntArray},  {"select_skill_level", Kind::IntArray},
    {"potion_ea", Kind::IntArray},    {"potion_level", Kind::IntArray},  {"hp_potion", Kind::Real},
    {"mp_potion", Kind::Real},        {"acc_potion", Kind::Real},        {"crt_potion", Kind::Real},
    {"spd_potion", Kind::Real},       {"dmg_potion", Kind::Real},        {"select_pet_count", Kind::Int},
    {"pet_type", Kind::IntArray},     {"pet_level", Kind::IntArray},     {"costume_type", Kind::Int},
    {"costume_payment", Kind::Int},   {"guild_name", Kind::Text},        {"guild_mark_no", Kind::Int},
    {"skill_atk_dest", Kind::Real},   {"pet_atk_dest", Kind::Real},
};

// A copy as the client must be able to read it: every member, of its type, table values in range.
inline void expectWellFormedCopy(const Json::Value& c) {
    ASSERT_TRUE(c.isObject());
    for (const auto& [name, kind] : kMembers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(c.isMember(name));
        const Json::Value& v = c[name];
        switch (kind) {
            case Kind::Int: EXPECT_TRUE(v.isIntegral()) << v; break;
            case Kind::Real: EXPECT_TRUE(v.isNumeric()) << v; break;
            case Kind::Text: EXPECT_TRUE(v.isString()) << v; break;
            case Kind::IntArray:
                ASSERT_TRUE(v.isArray());
                for (const auto& e : v) EXPECT_TRUE(e.isIntegral()) << e;
                break;
        }
    }
    ASSERT_EQ(c["select_skill"].size(), 3u);
    ASSERT_EQ(c["select_skill_level"].size(), 3u);
    EXPECT_EQ(c["potion_ea"].size(), 6u);
    EXPECT_EQ(c["potion_level"].size(), 6u);
    for (const auto& s : c["select_skill"]) {
        EXPECT_GE(s.asInt(), 0);
        EXPECT_LE(s.asInt(), 15);
    }
    int pets = c["select_pet_count"].asInt();
    EXPECT_GE(pets, 0);
    EXPECT_LE(pets, 5);
    EXPECT_GE(static_cast<int>(c["pet_type"].size()), pets);
    EXPECT_GE(static_cast<int>(c["pet_level"].size()), pets);
    for (const auto& p : c["pet_type"]) {
        EXPECT_GE(p.asInt(), 0);
        EXPECT_LT(p.asInt(), ArenaCopy::kPetTypes);
    }
    EXPECT_GE(c["costume_type"].asInt(), 0);
    EXPECT_LT(c["costume_type"].asInt(), ArenaCopy::kCostumeTypes);
    EXPECT_GE(c["costume_payment"].asInt(), 0);
    EXPECT_LE(c["costume_payment"].asInt(), 1);
    // The fighters read the rates and potion bonuses as fractions.
    for (const char* m : {"hp_res", "mp_res"}) {
        EXPECT_GE(c[m].asDouble(), 0) << m;
        EXPECT_LE(c[m].asDouble(), 0.05) << m;
    }
    for (const char* m : {"hp_potion", "mp_potion", "acc_potion", "crt_potion", "spd_potion", "dmg_potion"}) {
        EXPECT_GE(c[m].asDouble(), 0) << m;
        EXPECT_LE(c[m].asDouble(), 0.5) << m;
    }
    for (const char* m : {"pet_atk_dest", "skill_atk_dest"}) {
        EXPECT_GE(c[m].asDouble(), 0) << m;
        EXPECT_LE(c[m].asDouble(), 100) << m;
    }
}

// Totals the top level can gather and a hero of level `low` cannot (no level key): the best kit's,
// its HP and attacks grown to a power midway (by ratio) between the bound of `low` and the top
// level's. The power grows in step with HP and attacks when the chances stay.
inline Json::Value pastTheBoundOf(int low) {
    Json::Value t = srv::PlayerTotals::ofKit(table_scales::kBestKit);
    const double want =
        std::sqrt(srv::PlayerTotals::boundAt(low).power * srv::PlayerTotals::boundAt(table_scales::kTopLevel).power);
    const double grow = want / srv::PlayerTotals::power(t);
    for (const char* m : {"hp", "atk_min", "atk_max", "atk_magic"}) t[m] = t[m].asDouble() * grow;
    return t;
}

}  // namespace arena_test
