/*
 * Follows the common life of a monster's area skill: it is created for an id, waits its delay plus
 * one second, strikes the heroes in its area, shakes and vibrates, then leaves its place in the
 * registry. The later tests interrupt that wait by stopping, deleting or pausing, and check what
 * still happens. Time passes only through advance(), so the checks sit shortly before and after
 * the moment a strike is due.
 */
#include <gtest/gtest.h>

#include "battle/effects/C_MON_SKILL_01.h"
#include "battle/effects/C_MON_SKILL_02.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class MonsterSkill : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        shakeLayer = eng::Layer::create();
        scene->addChild(shakeLayer);
        monSkills->setShakeLayer(shakeLayer);
    }
    // The position is the middle of the bottom edge: at (300, 90) the 120 by 60 area covers x 240
    // to 360 and y 90 to 150. The default id 7 gets the plain area kind.
    C_MON_SKILL* rect(float delay, eng::Vec2 at = {300, 90}, int id = 7) {
        return monSkills->createSkill(layer, 2, at, 50, delay, 0, true, 120, 60, 0, id, false);
    }
    eng::Layer* shakeLayer = nullptr;
};

// Zero, negative and unlisted ids fall back to the plain kind instead of failing. The first table
// compares the exact class name, while the cast below also accepts classes derived from
// C_MON_SKILL_02.
TEST_F(MonsterSkill, EveryIdMakesAnAreaOfItsKind) {
    struct Case {
        int id;
        const char* kind;
    } cases[] = {{0, "C_MON_SKILL_01"},   {-3, "C_MON_SKILL_01"},  {7, "C_MON_SKILL_01"},
                 {9999, "C_MON_SKILL_01"}, {400, "C_MON_WEEK_DRAGON_SKILL_01"}};
    for (const Case& c : cases) {
        C_MON_SKILL* s = rect(0, {300, 90}, c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->className(), c.kind) << c.id;
        EXPECT_FLOAT_EQ(s->getCoolTime(), 8.0f);
    }
    for (int id : {12, 24, 35, 36, 48, 60, 71, 72, 84, 96, 107, 108, 119, 120, 132})
        EXPECT_NE(dynamic_cast<C_MON_SKILL_02*>(rect(0, {300, 90}, id)), nullptr) << id;
}

// Edges and corners belong to the area: x = 240 and y = 150 are struck, 239 and 151 are not. The
// same heroes serve both delays, so hits and vibrations are cleared before each round.
TEST_F(MonsterSkill, ARectangleStrikesItsAreaAfterTheDelayAndASecond) {
    struct Spot {
        eng::Vec2 at;
        bool struck;
    } spots[] = {{{240, 90}, true}, {{360, 150}, true}, {{300, 120}, true},
                 {{239, 120}, false}, {{361, 120}, false}, {{300, 151}, false}, {{300, 89}, false}};
    std::vector<StandInUnit*> heroes;
    for (const Spot& s : spots) heroes.push_back(addHero(s.at.x, s.at.y));
    for (float delay : {0.0f, 0.3f}) {
        for (StandInUnit* h : heroes) h->hits = 0;
        eng::Device::clearRecords();
        C_MON_SKILL* skill = rect(delay);
        advance(delay + 0.95);
        EXPECT_EQ(skill->getStrikeCount(), 0) << delay;
        advance(0.1);
        EXPECT_EQ(skill->getStrikeCount(), 1) << delay;
        for (size_t i = 0; i < heroes.size(); ++i)
            EXPECT_EQ(heroes[i]->hits, spots[i].struck ? 1 : 0) << spots[i].at.x << "," << spots[i].at.y;
        EXPECT_EQ(eng::Device::vibrations().size(), 1u);
        EXPECT_EQ(heroes[0]->lastFlag, 7) << "the monster id goes with the strike";
    }
}

// With size 100 the sprite's centre is raised by half of it, 90 + 50 = 140, so the circle's lowest
// point rests on the given position.
TEST_F(MonsterSkill, ACircleLiesOnThePositionAndRemovesItself) {
    C_MON_SKILL* s = monSkills->createSkill(layer, 0, {300, 90}, 10, 0, 1, false, 0, 0, 100, 5, false);
    EXPECT_EQ(s->getSprite()->getPosition(), eng::Vec2(300, 140));
    advance(1.1);
    EXPECT_NE(shakeLayer->getNumberOfRunningActions(), 0u);
    advance(2.5);
    // The finished skill leaves a null in its slot rather than shortening the list, so code that
    // walks getSkills() must check each entry.
    EXPECT_EQ(monSkills->getSkills()[0], nullptr);
    EXPECT_EQ(shakeLayer->getPosition(), eng::Vec2(0, 0));
}

// The hero stands on the bottom edge of a 200 by 200 area, which a rectangle includes, so it is
// hit mode 2 that spares it.
TEST_F(MonsterSkill, OtherHitModesStrikeNobodyButStillShake) {
    StandInUnit* hero = addHero(0, 0);
    C_MON_SKILL* s = monSkills->createSkill(layer, 0, {0, 0}, 10, 0, 2, true, 200, 200, 0, 5, false);
    advance(1.1);
    EXPECT_EQ(hero->hits, 0);
    EXPECT_EQ(eng::Device::vibrations().size(), 1u);
    (void)s;
}

// Stopping is final, unlike pausing. The skill's own removal is cancelled along with the strike,
// which is why its entry is still there after 5 seconds.
TEST_F(MonsterSkill, AfterStopAllNothingStrikesEvenAfterResume) {
    StandInUnit* hero = addHero(300, 120);
    rect(0);
    advance(0.5);
    monSkills->stopAllSkill();
    monSkills->resumeAll();
    advance(5);
    EXPECT_EQ(hero->hits, 0);
    EXPECT_EQ(monSkills->getSkills().size(), 1u);
    EXPECT_NE(monSkills->getSkills()[0], nullptr) << "stopped effects stay listed";
}

TEST_F(MonsterSkill, DeleteAllBeforeTheStrikeMeansNoStrikeVibrationOrShake) {
    StandInUnit* hero = addHero(300, 120);
    rect(0);
    advance(0.5);
    monSkills->deleteAll();
    advance(5);
    EXPECT_EQ(hero->hits, 0);
    EXPECT_TRUE(eng::Device::vibrations().empty());
    EXPECT_EQ(shakeLayer->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(monSkills->getSkills().empty());
    // A second call on the empty list must be harmless.
    monSkills->deleteAll();
}

// The wait keeps its progress: 0.5 s before the pause and 0.6 s after it make 1.1 s, past the
// one-second mark, while the 2 s between do not count.
TEST_F(MonsterSkill, PauseHoldsThePendingStrike) {
    StandInUnit* hero = addHero(300, 120);
    rect(0);
    advance(0.5);
    monSkills->pauseAll();
    advance(2);
    EXPECT_EQ(hero->hits, 0);
    monSkills->resumeAll();
    advance(0.6);
    EXPECT_EQ(hero->hits, 1);
}

}  // namespace
}  // namespace battle_test
