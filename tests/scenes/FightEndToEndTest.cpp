// The bare fights through the command channel of the real executable and the local servers the
// start script runs: past the title's load, a week or guild boss runs in beside the hero, takes a
// blow into the tower damage, casts its light skill at half HP (summons join), dies with its
// summons in slow motion and pays its purse and experience once the fight is clear.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "tests/scenes/RuvirRoad.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class FightEndToEnd : public testing_support::PlayedGameTest {
protected:
    // The battle section's units of a class.
    std::vector<Json::Value> unitsOf(const std::string& cls) {
        std::vector<Json::Value> out;
        const Json::Value reply = send("dump-json");
        for (const Json::Value& u : reply["dump"]["sections"]["battle"]["units"])
            if (u["class"].asString() == cls) out.push_back(u);
        return out;
    }
    Json::Value gains() { return send("fight gains")["gains"]; }
    void bossRoad(int code, const std::string& cls, const std::string& place = "");
};

// The table boss's road: in beside the hero, a landed blow into HP and the tower damage, half HP
// and row 1's light skill (its summons), the death with them in slow motion, the clear and the
// purse and experience paid.
void FightEndToEnd::bossRoad(int code, const std::string& cls, const std::string& place) {
    send("advance 10");
    const Json::Value before = send("progress")["progress"];
    const Json::Value made = send("fight start " + std::to_string(code) + " 1" + place);
    ASSERT_TRUE(made["ok"].asBool());
    EXPECT_EQ(made["class"].asString(), cls);
    send("advance 4");
    std::vector<Json::Value> boss = unitsOf(cls);
    ASSERT_EQ(boss.size(), 1u);
    // Beside the hero it trades blows: Attack or SkillAttack within a few more seconds.
    std::string state = boss[0]["state"].asString(), seen = state;
    for (int i = 0; i < 20 && state != "Attack" && state != "SkillAttack"; ++i) {
        send("advance 0.25");
        boss = unitsOf(cls);
        ASSERT_EQ(boss.size(), 1u);
        state = boss[0]["state"].asString();
        seen += " " + state;
    }
    EXPECT_TRUE(state == "Attack" || state == "SkillAttack") << seen;

    // A landed blow moves HP and the tower damage alike.
    const double tower = gains()["tower_damage"].asDouble();
    bool landed = false;
    for (int i = 0; i < 60 && !landed; ++i) {
        const Json::Value blow = send("fight hit melee 1000");
        landed = gains()["tower_damage"].asDouble() > tower;
        if (landed) {
            EXPECT_LT(blow["hp"].asDouble(), blow["hp_before"].asDouble()) << "the blow took HP";
        }
    }
    EXPECT_TRUE(landed) << "one in 20 blows lands at the least";

    // To half HP with touches (no roll) during a melee, so the next Idle frame casts the light
    // skill: summons. (An Idle frame that flips for its skill attack first refuses the special
    // skill for good, as the bosses' rule is.)
    for (int i = 0; i < 40 && state != "Attack"; ++i) {
        send("advance 0.25");
        boss = unitsOf(cls);
        ASSERT_EQ(boss.size(), 1u);
        state = boss[0]["state"].asString();
    }
    ASSERT_EQ(state, "Attack");
    boss = unitsOf(cls);
    const double hp = boss[0]["hp"].asDouble(), maxHp = boss[0]["max_hp"].asDouble();
    send("fight hit touch " + std::to_string(hp - maxHp * 0.45));
    int summons = 0;
    for (int i = 0; i < 20 && summons == 0; ++i) {
        send("advance 0.5");
        summons = static_cast<int>(unitsOf("C_MON_SUMMON").size());
    }
    EXPECT_GE(summons, 1);
    EXPECT_LE(summons, 3);
    // The light skill is cast in SkillAttack (2 s) and leaves exactly half the HP.
    boss = unitsOf(cls);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0]["state"].asString(), "SkillAttack");
    EXPECT_DOUBLE_EQ(boss[0]["hp"].asDouble(), maxHp * 0.5);

    // The summons stand before their master in the battle list.
    send("fight hit touch 1e15 @" + std::to_string(summons));
    send("advance 0.5");
    boss = unitsOf(cls);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0]["state"].asString(), "Die");
    for (const Json::Value& s : unitsOf("C_MON_SUMMON")) EXPECT_TRUE(s["die"].asBool()) << "they die with it";
    const Json::Value g = gains();
    EXPECT_NEAR(g["time_scale"].asDouble(), 0.4 * g["normal_speed"].asDouble(), 1e-4);

    EXPECT_TRUE(send("run_until log \"fight clear\" 20")["met"].asBool());
    send("advance 6");
    const Json::Value after = send("progress")["progress"];
    EXPECT_GT(after["currencies"]["gold"].asDouble(), before["currencies"]["gold"].asDouble());
    const int hero = after["hero"].asInt();
    EXPECT_GT(after["heroes"][hero]["exp"].asDouble() + after["heroes"][hero]["level"].asDouble() * 1e9,
              before["heroes"][hero]["exp"].asDouble() + before["heroes"][hero]["level"].asDouble() * 1e9);
    send("screenshot " + dir.file("fight_" + std::to_string(code) + ".png"), true);
    EXPECT_TRUE(send("fight end")["ok"].asBool());
}

TEST_F(FightEndToEnd, AWeekBossFightsSummonsDiesAndPays) { bossRoad(26, "C_MON_BOSS_WEEK"); }

// The guild boss's box (120 wide) at its post, w/2 + 40, never reaches the test fight's hero, who
// stands still at w/2 - 60 (in the guild fight the hero runs at it): it comes in beside him.
TEST_F(FightEndToEnd, AGuildBossFightsSummonsDiesAndPays) { bossRoad(27, "C_MON_BOSS_GUILD", " at 200 260"); }

TEST_F(FightEndToEnd, AnEliteFieldMobRainsCoinsInSlowMotion) {
    send("advance 10");
    const double gold = gains()["gold"].asDouble();
    const Json::Value made = send("fight start 10 5 12 1");
    ASSERT_TRUE(made["ok"].asBool());
    EXPECT_EQ(made["class"].asString(), "C_MON_01");
    EXPECT_EQ(made["level"].asInt(), 12);
    send("advance 1");
    send("fight hit touch 1e15");
    EXPECT_NEAR(gains()["time_scale"].asDouble(), 0.4, 1e-4) << "an elite's death";
    EXPECT_TRUE(send("run_until log \"fight clear\" 20")["met"].asBool());
    send("advance 6");
    const Json::Value g = gains();
    EXPECT_GT(g["gold"].asDouble(), gold) << "the coins landed";
    EXPECT_NEAR(g["time_scale"].asDouble(), g["normal_speed"].asDouble(), 1e-4);
    EXPECT_TRUE(send("fight end")["ok"].asBool());
}

TEST_F(FightEndToEnd, TheTowerBossCountsTheHpItLosesAsTowerDamage) {
    send("advance 10");
    const Json::Value made = send("fight start 60 1");
    ASSERT_TRUE(made["ok"].asBool());
    EXPECT_EQ(made["class"].asString(), "C_MON_TOWER_BOSS");
    const double hp = made["hp"].asDouble();
    send("advance 1");
    const double before = gains()["tower_damage"].asDouble();
    send("fight hit touch 1e15");
    EXPECT_NEAR(gains()["tower_damage"].asDouble() - before, hp, 1e-6) << "what it had, not the blow";
    EXPECT_NEAR(gains()["time_scale"].asDouble(), gains()["normal_speed"].asDouble(), 1e-4) << "no slow motion";
    EXPECT_TRUE(send("run_until log \"fight clear\" 20")["met"].asBool());
    EXPECT_TRUE(send("fight end")["ok"].asBool());
}

TEST_F(FightEndToEnd, TheArmatureMonsterExplodesOnItsOwnClock) {
    send("advance 10");
    const Json::Value made = send("fight start armature 3");
    ASSERT_TRUE(made["ok"].asBool());
    EXPECT_EQ(made["class"].asString(), "C_MON_02");
    EXPECT_TRUE(made["boss"].asBool());
    send("advance 2");
    send("fight hit touch 1e15");
    EXPECT_NEAR(gains()["time_scale"].asDouble(), 0.4, 1e-4);
    EXPECT_TRUE(send("run_until log \"fight clear\" 20")["met"].asBool());
    EXPECT_NEAR(gains()["time_scale"].asDouble(), 1.0, 1e-4);
    EXPECT_TRUE(send("fight end")["ok"].asBool());
}

TEST_F(FightEndToEnd, TheRedRockDragonFansItsBulletsHatchesMinionsAndDiesWithThem) {
    send("advance 10");
    ASSERT_TRUE(send("fight start 401 3 20 1 at 830 90 week=2 difficulty=1")["ok"].asBool());
    send("advance 1");
    std::vector<Json::Value> dragon = unitsOf("C_MON_WEEK_DRAGON");
    ASSERT_EQ(dragon.size(), 1u);
    EXPECT_DOUBLE_EQ(dragon[0]["position"][0].asDouble(), 830);
    EXPECT_DOUBLE_EQ(dragon[0]["position"][1].asDouble(), 90);
    // Its attacks and skills over half a minute: the red fan of kind 403, and at a rock drop the
    // shells of kind 410, each hatching a minion on the ground line.
    bool fan = false;
    int minions = 0;
    std::string seen;
    for (int i = 0; i < 120 && (!fan || minions == 0); ++i) {
        send("advance 0.25");
        int red = 0;
        const Json::Value dump = send("dump-json");
        for (const Json::Value& b : dump["dump"]["sections"]["battle"]["projectiles"])
            if (b["type"].asInt() == 403) ++red;
            else seen += " " + b["type"].asString();
        fan = fan || red >= 8;
        minions = static_cast<int>(unitsOf("C_MON_WEEK_DRAGON_MINI").size());
    }
    EXPECT_TRUE(fan) << "eight bullets at once; seen:" << seen.substr(0, 200);
    ASSERT_GE(minions, 1) << "a rock drop within thirty seconds";
    for (const Json::Value& m : unitsOf("C_MON_WEEK_DRAGON_MINI")) EXPECT_LE(m["position"][1].asDouble(), 100);

    // The dragon's place among the live monsters (the newest stand first).
    int index = 0;
    std::string order;
    const Json::Value before = send("dump-json");
    for (const Json::Value& u : before["dump"]["sections"]["battle"]["units"]) {
        order += " " + u["class"].asString() + (u["die"].asBool() ? "(die)" : "");
        if (u["class"].asString() == "C_MON_WEEK_DRAGON") break;
        if (u["type"].asInt() >= 10 && !u["die"].asBool() && !u["dead"].asBool()) ++index;
    }
    EXPECT_EQ(send("fight hit touch 1e15 @" + std::to_string(index))["class"].asString(), "C_MON_WEEK_DRAGON")
        << order;
    dragon = unitsOf("C_MON_WEEK_DRAGON");
    ASSERT_EQ(dragon.size(), 1u);
    EXPECT_EQ(dragon[0]["state"].asString(), "Die");
    for (const Json::Value& m : unitsOf("C_MON_WEEK_DRAGON_MINI")) EXPECT_TRUE(m["die"].asBool());
    const Json::Value g = gains();
    EXPECT_NEAR(g["time_scale"].asDouble(), 0.4 * g["normal_speed"].asDouble(), 1e-6) << "slow motion";
    int coins = 0;
    const Json::Value after = send("dump-json");
    for (const Json::Value& p : after["dump"]["sections"]["battle"]["pickups"])
        if (p["class"].asString() == "C_GOODS_01") ++coins;
    EXPECT_GE(coins, 50);
    send("advance 6");
    EXPECT_NEAR(gains()["time_scale"].asDouble(), gains()["normal_speed"].asDouble(), 1e-6);
}

// The raid's Ruvir group: sealed behind its stone, released when the stone falls, a hand lost
// to each crystal, handless at last it casts its body skill under its bar, takes blows and dies
// with the field.
TEST_F(FightEndToEnd, TheRuvirIsReleasedLosesItsHandsAndDiesWithTheField) {
    send("advance 10");
    scenes_test::playRuvirRoad([this](const std::string& line) { return send(line); }, dir.file("dump.json"),
                               dir.file("ruvir.png"));
}

TEST_F(FightEndToEnd, TheTrialHeroesJoinAFightAndRunToTheMiddle) {
    send("advance 10");
    EXPECT_FALSE(send("fight add C_HERO", true)["ok"].asBool()) << "no fight runs yet";
    EXPECT_FALSE(send("fight start C_HERO type=1000", true)["ok"].asBool());
    EXPECT_FALSE(send("fight start C_HERO 1 2", true)["ok"].asBool()) << "one unit number";
    const Json::Value made = send("fight start C_HERO 3 at 100 260");
    ASSERT_TRUE(made["ok"].asBool());
    EXPECT_EQ(made["class"].asString(), "C_HERO");
    EXPECT_EQ(made["type"].asInt(), 0);
    EXPECT_TRUE(made["invulnerable"].asBool());
    EXPECT_DOUBLE_EQ(made["hp"].asDouble(), 200);
    const Json::Value second = send("fight add C_HERO type=7");
    EXPECT_EQ(second["type"].asInt(), 7);
    EXPECT_FALSE(second["invulnerable"].asBool());
    send("advance 5");
    std::vector<Json::Value> heroes = unitsOf("C_HERO");
    ASSERT_EQ(heroes.size(), 2u);
    for (const Json::Value& h : heroes) {
        EXPECT_EQ(h["state"].asString(), "Run") << "it stays in Run at its post";
        EXPECT_DOUBLE_EQ(h["position"][1].asDouble(), 260);
    }
    EXPECT_NEAR(heroes[0]["position"][0].asDouble(), heroes[1]["position"][0].asDouble(), 0.5) << "both at the middle";
    // The skeleton hero and its double join the same fight; the hero takes scene orders.
    const Json::Value hero = send("fight add C_HERO_01");
    EXPECT_EQ(hero["class"].asString(), "C_HERO_01");
    EXPECT_EQ(hero["type"].asInt(), 0);
    EXPECT_EQ(send("fight add C_HERO_COPY type=3")["class"].asString(), "C_HERO_COPY");
    const Json::Value cast = send("fight cast C_HERO_01 3");
    EXPECT_TRUE(cast["done"].asBool());
    EXPECT_NE(cast["state"].asString(), "SkillAttack") << "skill 3 keeps the state";
    EXPECT_TRUE(send("fight potion C_HERO_01 4")["ok"].asBool());
    send("advance 1");
    EXPECT_EQ(unitsOf("C_HERO_01").size(), 1u);
    EXPECT_EQ(unitsOf("C_HERO_COPY").size(), 1u);
    EXPECT_TRUE(send("fight end")["ok"].asBool());
}

TEST_F(FightEndToEnd, TheEffectUnitPaysItsCoinsAndExperienceAndTheIceLanceStrikes) {
    send("advance 10");
    EXPECT_FALSE(send("fight start C_EFFECT_UNIT 0", true)["ok"].asBool()) << "rows start at 1";
    EXPECT_FALSE(send("fight start C_EFFECT_UNIT 1 1 type=5", true)["ok"].asBool()) << "a hero-side code";
    const Json::Value made = send("fight start C_EFFECT_UNIT 1 1 at 300 90");
    ASSERT_TRUE(made["ok"].asBool());
    EXPECT_EQ(made["class"].asString(), "C_EFFECT_UNIT");
    EXPECT_EQ(made["type"].asInt(), 20);
    EXPECT_FALSE(made["boss"].asBool());
    EXPECT_GT(made["coins"].asDouble(), 0);
    send("advance 1");
    std::vector<Json::Value> unit = unitsOf("C_EFFECT_UNIT");
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_DOUBLE_EQ(unit[0]["position"][0].asDouble(), 300);
    EXPECT_DOUBLE_EQ(unit[0]["position"][1].asDouble(), 90);
    EXPECT_EQ(unit[0]["state"].asString(), "Idle");
    const Json::Value before = gains();
    bool dead = false;
    for (int i = 0; i < 100 && !dead; ++i) dead = send("fight hit melee 1000")["die"].asBool();
    ASSERT_TRUE(dead) << "3,000 HP against blows of 1,000";
    EXPECT_GT(gains()["in_game_exp"].asDouble(), before["in_game_exp"].asDouble()) << "experience at once";
    EXPECT_TRUE(send("run_until log \"fight clear\" 20")["met"].asBool());
    send("advance 6");
    EXPECT_GT(gains()["in_game_gold"].asDouble(), before["in_game_gold"].asDouble()) << "its coins were collected";

    // The ice lance, cast by the hero, lands on a monster standing by it.
    ASSERT_TRUE(send("fight add 70 1 1 at 180 90")["ok"].asBool());
    EXPECT_FALSE(send("fight cast C_SKILL_12 7", true)["ok"].asBool()) << "modes are 0 and 1";
    // Its box (60 x 60) lands up to 75 px either side of the hero: a few casts reach the monster.
    const double hp = unitsOf("C_MON_TEST").at(0)["hp"].asDouble();
    double now = hp;
    for (int i = 0; i < 20 && now >= hp; ++i) {
        const Json::Value lance = send("fight cast C_SKILL_12 1");
        ASSERT_TRUE(lance["ok"].asBool());
        EXPECT_GT(lance["attack"].asDouble(), 0);
        send("advance 1");
        std::vector<Json::Value> struck = unitsOf("C_MON_TEST");
        ASSERT_EQ(struck.size(), 1u);
        now = struck[0]["hp"].asDouble();
    }
    EXPECT_LT(now, hp) << "the monster in its box lost HP";
    EXPECT_TRUE(send("fight end")["ok"].asBool());
}

TEST_F(FightEndToEnd, RefusalsSayWhy) {
    send("advance 10");
    EXPECT_FALSE(send("fight add 26", true)["ok"].asBool()) << "no fight yet";
    EXPECT_FALSE(send("fight start 99", true)["ok"].asBool()) << "a code without a class";
    EXPECT_FALSE(send("fight start 26 0", true)["ok"].asBool());
    EXPECT_FALSE(send("fight hit melee 10", true)["ok"].asBool()) << "no monster";
    ASSERT_TRUE(send("fight start 26 1")["ok"].asBool());
    EXPECT_FALSE(send("fight start 26 1", true)["ok"].asBool()) << "one fight at a time";
    EXPECT_FALSE(send("fight hit kick 10", true)["ok"].asBool());
    EXPECT_TRUE(send("fight add 14 3 5")["ok"].asBool());
    EXPECT_TRUE(send("fight hit skill 3 10 @1")["ok"].asBool());
    EXPECT_FALSE(send("fight end", true)["ok"].asBool()) << "it shows from the next frame";
    send("advance 0.1");
    EXPECT_TRUE(send("fight end")["ok"].asBool());
    EXPECT_FALSE(send("fight end", true)["ok"].asBool());
}

}  // namespace
