#include <gtest/gtest.h>

#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_MON_SKILL_02.h"
#include "battle/effects/C_MON_SKILL_03.h"
#include "battle/effects/C_MON_WEEK_DRAGON_SKILL_01.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

// Adds the layer that the strikes shake, which has to be handed to the skill registry before a
// skill is laid for the shake to be seen there.
class MonsterSkillKinds : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        shakeLayer = eng::Layer::create();
        scene->addChild(shakeLayer);
        monSkills->setShakeLayer(shakeLayer);
    }
    // Lays a 120 by 100 rectangle with no delay before its one-second lead. The monster id and the
    // hit type together choose the strike pattern. The pointer is not to be used once
    // monSkills->deleteAll() has run.
    C_MON_SKILL* lay(int id, int hitType, float damage, bool facingRight = false, eng::Vec2 at = {300, 90}) {
        return monSkills->createSkill(layer, hitType, at, damage, 0, 0, true, 120, 100, 0, id, facingRight);
    }
    eng::Layer* shakeLayer = nullptr;
};

// The strike count and the damage of each hit are separate expectations: id 36 with type 1 turns
// 200 into 20 hits of 10, while id 12 with type 0 turns 600 into 5 hits of 100. A row with 0
// strikes still has to vibrate and shake once.
TEST_F(MonsterSkillKinds, BossStrikesSplitTheirDamageOverTheirHits) {
    struct Case {
        int id, hitType;
        float damage;
        int strikes;
        double each;
        // Covers the gaps, not the hits: 20 hits at 0.1 s have 19 gaps, hence 1.9.
        double spanSeconds;  // from the first strike to the last
    } cases[] = {
        {36, 1, 200, 20, 10, 1.9}, {12, 0, 600, 5, 100, 0.4}, {35, 3, 300, 3, 100, 0.2},
        {36, 2, 500, 5, 100, 0.75}, {24, 1, 300, 3, 100, 0.2}, {48, 1, 90, 1, 90, 0},
        {12, 2, 90, 1, 90, 0},      {60, 0, 90, 0, 0, 0},      {60, 2, 90, 1, 90, 0},
        {48, 3, 90, 0, 0, 0},       {132, 1, 90, 1, 90, 0},    {108, 1, 90, 0, 0, 0},
    };
    for (const Case& c : cases) {
        StandInUnit* hero = addHero(300, 120);
        eng::Device::clearRecords();
        C_MON_SKILL* s = lay(c.id, c.hitType, c.damage);
        advance(0.99);
        EXPECT_EQ(s->getStrikeCount(), 0) << c.id << "/" << c.hitType;
        advance(0.02);
        EXPECT_EQ(s->getStrikeCount(), c.strikes > 0 ? 1 : 0) << c.id << "/" << c.hitType;
        EXPECT_EQ(eng::Device::vibrations().size(), 1u) << "every strike vibrates, hit or not";
        EXPECT_GT(shakeLayer->getNumberOfRunningActions(), 0u) << c.id;
        advance(c.spanSeconds + 0.05);
        EXPECT_EQ(s->getStrikeCount(), c.strikes) << c.id << "/" << c.hitType;
        if (c.strikes > 0) {
            EXPECT_NEAR(s->getAtk(), c.each, 1e-4) << c.id << "/" << c.hitType;
        }
        // These two patterns change their area between hits, so a hero standing still need not
        // take every one, and the damage total is not compared.
        const bool moves = (c.id == 36 && c.hitType == 2) || (c.id == 24 && c.hitType == 1);
        if (!moves) {
            EXPECT_NEAR(hero->damage, c.strikes * c.each, 1e-3) << c.id << "/" << c.hitType;
        }
        monSkills->deleteAll();
        units->deleteAll();
    }
}

TEST_F(MonsterSkillKinds, RushingStrikesMoveTheirAreaTheWayTheCasterFaces) {
    for (bool right : {true, false}) {
        C_MON_SKILL* s = lay(36, 2, 500, right);
        advance(1.01);
        // Read after the first strike, so that the 280 px is only the travel between the first hit
        // and the last.
        const float x0 = s->getSprite()->getPositionX();
        advance(0.8);
        EXPECT_FLOAT_EQ(s->getSprite()->getPositionX() - x0, right ? 280 : -280);
        monSkills->deleteAll();
    }
    C_MON_SKILL* grows = lay(24, 1, 300, true);
    advance(1.01);
    const float h0 = grows->getSprite()->getContentSize().height;
    advance(0.3);
    // Three hits leave two growth steps after the first, 2 * 40 = 80.
    EXPECT_FLOAT_EQ(grows->getSprite()->getContentSize().height, h0 + 80) << "40 px taller before each further hit";
}

// The hero stands 220 px from where the second area is laid, so reaching x = 520 can only come
// from following. The first area has to be laid while the unit list holds no hero.
TEST_F(MonsterSkillKinds, TheSixthBossesAreaFollowsTheHeroWhenThereIsOne) {
    C_MON_SKILL* alone = lay(72, 0, 50);
    advance(1.01);
    EXPECT_FLOAT_EQ(alone->getSprite()->getPositionX(), 300) << "no hero: it strikes where it was laid";
    monSkills->deleteAll();
    addHero(520, 90);
    C_MON_SKILL* chasing = lay(72, 0, 50);
    advance(1.01);
    EXPECT_FLOAT_EQ(chasing->getSprite()->getPositionX(), 520);
    EXPECT_FLOAT_EQ(chasing->getSprite()->getPositionY(), 90);
}

TEST_F(MonsterSkillKinds, OnlyTheWeekDragonsWarningShows) {
    C_MON_SKILL* boss = lay(24, 0, 10);
    C_MON_SKILL* dragon = lay(400, 0, 10);
    ASSERT_NE(dynamic_cast<C_MON_WEEK_DRAGON_SKILL_01*>(dragon), nullptr);
    EXPECT_FALSE(boss->getAlertSkeleton()->isVisible());
    EXPECT_TRUE(dragon->getAlertSkeleton()->isVisible());
    advance(1.01);
    EXPECT_FALSE(dragon->getAlertSkeleton()->isVisible()) << "hidden at the strike";
    EXPECT_EQ(dragon->getStrikeCount(), 1);
    ASSERT_NE(dragon->getSkeleton(), nullptr);
    EXPECT_EQ(dragon->getSkeleton()->getCurrentAnimation(0), "Green");
    monSkills->deleteAll();
    dm->setBossWeekNum(5);
    C_MON_SKILL* unknown = lay(400, 0, 10);
    advance(1.01);
    EXPECT_EQ(unknown->getStrikeCount(), 1) << "a dungeon without a colour still strikes";
    EXPECT_EQ(unknown->getSkeleton()->getCurrentAnimation(0), "");
}

// The time scale is static and shared by the whole battle, so each round sets its own start value.
// From 1.0 it drops to 0.5 and must be back at 1.0 after the strike; from 0.8 it is neither
// lowered nor raised to 1.0 afterwards.
TEST_F(MonsterSkillKinds, AFallingBodyHalvesTheSpeedOnlyFromExactlyOne) {
    struct Case {
        float scale;
        float during, after;
    } cases[] = {{1.0f, 0.5f, 1.0f}, {0.8f, 0.8f, 0.8f}};
    for (const Case& c : cases) {
        C_BATTLE_CLOCK::setTimeScale(c.scale);
        // Built by hand instead of through createSkill, so it has to be set up and then appended
        // to the registry before the clock runs.
        auto* body = new C_MON_SKILL_03();
        body->setSkill(layer, 7, 1, 40, {300, 90}, 0, 0, true, 0, 0, 0, false);
        monSkills->appendSkill(body);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.during);
        advance(1.1);
        EXPECT_EQ(body->getStrikeCount(), 1);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.after);
        monSkills->deleteAll();
    }
}

}  // namespace
}  // namespace battle_test
