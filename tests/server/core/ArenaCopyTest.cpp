#include "server/core/ArenaCopy.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "data/generated/TableScales.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/core/ArenaCopyCheck.h"

using srv::ArenaCopy;
using srv::CopySource;
using arena_test::expectWellFormedCopy;

using server_test::parseJson;

TEST(ArenaCopy, TemplateCopiesAreWellFormedAtEveryLevel) {
    for (int level : {0, 1, 25, 60, 99, 150, 1000, 5000}) {
        SCOPED_TRACE(level);
        CopySource src;
        src.userNum = 1000001 + level;
        src.name = "Someone";
        src.level = level;
        src.powerMax = level * 100.0;
        Json::Value c = ArenaCopy::synthesize(src);
        expectWellFormedCopy(c);
        expectWellFormedCopy(ArenaCopy::sanitize(c));
        // Skill 0, a skill of its own (from level 3) and skill 3.
        std::set<int> skills;
        for (const auto& s : c["select_skill"]) skills.insert(s.asInt());
        EXPECT_EQ(skills.size(), level >= 3 ? 3u : 2u) << c["select_skill"];
        EXPECT_EQ(c["select_skill"][0].asInt(), 0);
        EXPECT_EQ(c["select_skill"][2].asInt(), 3);
        // The sanitizer keeps a template copy as it is.
        EXPECT_EQ(ArenaCopy::sanitize(c), c);
    }
}

// A made-up copy is a hero of its level in the kit the story's progression gives that level: the
// reported power shows as its power and changes none of its numbers; a higher level is stronger;
// it holds nothing the story does not give but the arena's own evening-up: its middle skill and
// one accuracy potion. Like the player's hero it has no MP, and it heals as the kit does.
TEST(ArenaCopy, AMadeUpCopyIsTheProgressionsHeroOfItsLevel) {
    CopySource weak, strong, higher;
    weak.level = strong.level = 40;
    higher.level = 99;
    weak.powerMax = 1000;
    strong.powerMax = higher.powerMax = 50000;
    const Json::Value a = ArenaCopy::synthesize(weak), b = ArenaCopy::synthesize(strong),
                      c = ArenaCopy::synthesize(higher);
    EXPECT_GT(b["attack_power"].asDouble(), a["attack_power"].asDouble());
    const table_scales::Kit& k = table_scales::kitOf(40);
    EXPECT_EQ(a["hp"].asDouble(), std::floor(k.hp));
    EXPECT_EQ(a["atk_max"].asDouble(), std::floor(k.atkMax));
    for (const char* m : {"hp", "atk_min", "atk_max", "def", "acc"}) {
        EXPECT_EQ(b[m].asDouble(), a[m].asDouble()) << m;
        EXPECT_GT(c[m].asDouble(), a[m].asDouble()) << m;
    }
    // It fights with what the story gives: skills its level has opened, none upgraded, and no pets
    // or bonuses; the same whoever it stands for.
    struct Bar {
        int level;
        int middle;
    } bars[] = {{1, 0}, {2, 0}, {3, 4}, {4, 4}, {5, 5}, {20, 5}, {99, 5}};
    for (const Bar& b : bars) {
        CopySource src;
        src.level = b.level;
        SCOPED_TRACE("level " + std::to_string(b.level));
        for (src.userNum = 1; src.userNum <= 20; ++src.userNum) {
            const Json::Value copy = ArenaCopy::synthesize(src);
            ASSERT_EQ(copy["select_skill"].size(), 3u);
            EXPECT_EQ(copy["select_skill"][1].asInt(), b.middle);
            for (Json::ArrayIndex i = 0; i < copy["select_skill"].size(); ++i) {
                EXPECT_LE(table_scales::kSkillOpensAt[copy["select_skill"][i].asInt()], b.level) << copy["select_skill"];
                EXPECT_EQ(copy["select_skill_level"][i].asInt(), 1);
            }
            EXPECT_EQ(copy["select_pet_count"].asInt(), 0);
            for (Json::ArrayIndex k = 0; k < copy["potion_ea"].size(); ++k)
                EXPECT_EQ(copy["potion_ea"][k].asInt(), k == 2 ? 1 : 0) << "potion " << k;
            EXPECT_EQ(copy["skill_atk_dest"].asDouble(), 0);
            EXPECT_EQ(copy["pet_atk_dest"].asDouble(), 0);
            EXPECT_EQ(copy["mp"].asDouble(), 0);
            const table_scales::Kit& k = table_scales::kitOf(b.level);
            EXPECT_DOUBLE_EQ(copy["hp_res"].asDouble(), std::min(k.hpRes, table_scales::kArenaRegenCap));
            EXPECT_DOUBLE_EQ(copy["pen"].asDouble(), k.pen) << "its blows pass no more defence than the kit's";
        }
    }
}

// The stats the battle rolls read as percentage points follow the level alone, up to a hero's
// highest: a power in the millions once put defence past the floor of every blow against it.
TEST(ArenaCopy, TheRollsStatsFollowTheLevelNotThePower) {
    for (int level : {1, 99, 1000}) {
        CopySource weak, strong;
        weak.level = strong.level = level;
        strong.powerMax = 1e7;
        const Json::Value a = ArenaCopy::synthesize(weak), b = ArenaCopy::synthesize(strong);
        for (const char* m : {"def", "def_magic", "crt", "pen", "acc", "dod", "crt_def"}) {
            EXPECT_DOUBLE_EQ(a[m].asDouble(), b[m].asDouble()) << m << " at level " << level;
        }
        EXPECT_LT(b["def"].asDouble(), 90) << "a fighter's blow keeps a tenth at 90 points";
        EXPECT_LT(b["dod"].asDouble(), 80) << "a fighter's blow lands for a fifth of the rolls 20 points short";
    }
}

TEST(ArenaCopy, SanitizeForcesEveryTableIndexIntoRange) {
    struct Case {
        const char* record;
        const char* member;
        const char* expected;
    } cases[] = {
        {R"({"select_skill": [16, -1, 3]})", "select_skill", "[0,0,3]"},
        {R"({"select_skill": [1]})", "select_skill", "[1,0,0]"},
        {R"({"select_skill": "3"})", "select_skill", "[0,0,0]"},
        {R"({"select_skill": [1.5e300, 2, 3]})", "select_skill", "[0,2,3]"},
        {R"({"select_skill_level": [0, 99, 5]})", "select_skill_level", "[1,1,5]"},
        {R"({"select_pet_count": 9, "pet_type": [1,2,3,4,5,6,7], "pet_level": [1,1,1,1,1,1,1]})", "select_pet_count", "5"},
        {R"({"select_pet_count": 3, "pet_type": [1], "pet_level": [1, 2, 3]})", "select_pet_count", "1"},
        {R"({"select_pet_count": 2, "pet_type": [21, 4], "pet_level": [1, 2]})", "pet_type", "[0,4]"},
        {R"({"select_pet_count": -2, "pet_type": [1], "pet_level": [1]})", "pet_type", "[]"},
        {R"({"costume_type": 31})", "costume_type", "0"},
        {R"({"costume_type": 30})", "costume_type", "30"},
        {R"({"spd_potion": 6.0})", "spd_potion", "0.5"},
        {R"({"pet_atk_dest": 250})", "pet_atk_dest", "100.0"},
        {R"({"costume_type": 21, "costume_payment": 1})", "costume_type", "21"},
        {R"({"costume_payment": 7})", "costume_payment", "0"},
        {R"({"potion_level": [1, 2]})", "potion_level", "[1,2,0,0,0,0]"},
        {R"({"hp": -5})", "hp", "0.0"},
        {R"({"hp": "lots"})", "hp", "0.0"},
        {R"({"user_level": 0})", "user_level", "1"},
        {R"({"user_name": 42})", "user_name", "\"\""},
        {R"([1, 2])", "user_name", "\"\""},
        {R"("text")", "select_pet_count", "0"},
    };
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Json::Value out = ArenaCopy::sanitize(parseJson(c.record));
        expectWellFormedCopy(out);
        EXPECT_EQ(Json::writeString(w, out[c.member]), c.expected);
    }
}

TEST(ArenaCopy, RatesAndPotionBonusesAreFractions) {
    // Old records wrote the rate as HP / 100 and bonuses of 6 and more.
    Json::Value out = ArenaCopy::sanitize(parseJson(R"({"hp_res": 12.0, "mp_res": 0.01, "dmg_potion": 7})"));
    EXPECT_DOUBLE_EQ(out["hp_res"].asDouble(), 0.05);
    EXPECT_DOUBLE_EQ(out["mp_res"].asDouble(), 0.01);
    EXPECT_DOUBLE_EQ(out["dmg_potion"].asDouble(), 0.5);
    for (int level : {1, 100, 1000}) {
        CopySource src;
        src.level = level;
        Json::Value c = ArenaCopy::synthesize(src);
        EXPECT_LE(c["hp_res"].asDouble(), table_scales::kArenaRegenCap) << level;
        // A made-up copy's potion has no bonus.
        EXPECT_DOUBLE_EQ(c["acc_potion"].asDouble(), 0) << level;
        EXPECT_EQ(ArenaCopy::sanitize(c), c);
    }
}
