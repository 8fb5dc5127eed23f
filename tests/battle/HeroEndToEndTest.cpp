// The attack button's road through the harness's in-process dump, on a battle layer laid out
// like stage 1-1's: the hero built by the registry as the stage scene builds it, one monster
// ahead, the scene's per-frame order, the game speed recorded as the battle's normal speed.
#include <gtest/gtest.h>

#include <functional>

#include "battle/units/BattleDump.h"
#include "engine/harness/SceneDump.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

class HeroEndToEnd : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        installBattleDump();
        dm->setSelectStageType(1);
        dm->setSelectStageNum(1);
        // A level-1 warrior with the level table's stats, as a new player starts stage 1-1.
        if (dm->getLevel(0) < 1) dm->addLevel(0, 1 - dm->getLevel(0));
        dm->setStateAll(0);
    }
    // What the stage scene does at set-up and on the attack button.
    C_UNIT* buildHero() {
        return units->createHero(layer, {100, 120}, {175, 120}, 0, 0, 0, dm->getCharacterType(), 0,
                                 eng::Rect(0, 0, 10, 30), 1.5f, 1.5f, false, 0, 0);
    }
    static void tapAttack(C_UNIT* hero) {
        hero->setAttack(nullptr);
        hero->setAttackCount(1);
    }
    static Json::Value dump() { return eng::SceneDump::instance().toJson(); }
    static Json::Value battle() { return dump()["sections"]["battle"]; }
    // The skeleton node of the hero's look in the dumped tree.
    static Json::Value heroSkeleton(const Json::Value& node) {
        if (node.isObject() &&
            node["extra"]["skeleton"].asString().find("character_01/character.json") != std::string::npos)
            return node;
        for (const Json::Value& c : node["children"]) {
            Json::Value found = heroSkeleton(c);
            if (!found.isNull()) return found;
        }
        return Json::Value();
    }
};

TEST_F(HeroEndToEnd, TheAttackButtonPlaysTheFirstStepAndLowersAMonstersHp) {
    C_UNIT* hero = buildHero();
    Monster* m = monster(135);
    frame();
    tapAttack(hero);
    const Json::Value skeleton = heroSkeleton(dump()["scene"]);
    ASSERT_FALSE(skeleton.isNull());
    EXPECT_EQ(skeleton["extra"]["track0"].asString(), "sin_attack_01 once");
    const Json::Value units = battle()["units"];
    bool heroInAttack = false;
    for (const Json::Value& u : units) heroInAttack |= u["type"].asInt() == 0 && u["state"].asString() == "Attack";
    EXPECT_TRUE(heroInAttack);
    const double before = m->getHp();
    seconds(0.2);
    double after = before;
    const Json::Value now = battle();
    for (const Json::Value& u : now["units"])
        if (u["type"].asInt() == 70) after = u["hp"].asDouble();
    EXPECT_LT(after, before);
}

TEST_F(HeroEndToEnd, AtGameSpeedTwoTheHitPauseComesBackToTwo) {
    dm->setIsStopMotion(true);
    dm->setGameSpeed(2.0f);
    C_BATTLE_CLOCK::setNormalSpeed(dm->getGameSpeed());
    C_BATTLE_CLOCK::setTimeScale(dm->getGameSpeed());
    C_UNIT* hero = buildHero();
    monster(135);
    frame();
    tapAttack(hero);
    std::vector<float> scales;
    for (int i = 0; i < 20; ++i) {
        frame();
        scales.push_back(battle()["time_scale"].asFloat());
    }
    ASSERT_NE(std::find(scales.begin(), scales.end(), 0.1f), scales.end()) << "the pause shows";
    EXPECT_FLOAT_EQ(scales.back(), 2.0f) << "a few frames after the hit the battle runs at 2 again";
    EXPECT_FLOAT_EQ(battle()["normal_speed"].asFloat(), 2.0f);
}

}  // namespace
}  // namespace battle_test
