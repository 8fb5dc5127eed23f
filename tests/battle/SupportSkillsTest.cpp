/*
 * Casts the three support skills and checks what they leave on the field: a double of a fighter,
 * healed units with their glow, or a raised defence. The double and the guard take effect at the
 * strike, so those tests step frames until the strike count rises and then wait out the duration
 * read from the data manager. The healing light is checked straight after its cast. Where a test
 * loops over modes, skills and units are deleted after each pass so that the next starts on an
 * empty field.
 */
#include <gtest/gtest.h>

#include "battle/effects/C_SKILL_07.h"
#include "battle/effects/C_SKILL_09.h"
#include "battle/effects/C_SKILL_10.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class SupportSkills : public BattleFixture {
protected:
    // Serves C_SKILL_09 and C_SKILL_10, whose setSkill takes the same arguments. C_SKILL_07 takes
    // one fewer, so its tests cast it by hand.
    template <class Skill>
    Skill* cast(int mode, double attack = 1000) {
        auto* s = new Skill();
        skills->appendSkill(s);
        s->setSkill(layer, 9, attack, eng::Vec2(200, 120), 0, 0, mode, 1);
        return s;
    }
    // Whether any skill is still kept in the registry.
    bool kept() const {
        // Null slots do not count, as a removed skill may leave one behind.
        for (C_SKILL* k : skills->getSkills())
            if (k) return true;
        return false;
    }
};

// Each mode makes a double of its own unit type, 50 px left of the beam in modes 1 and 2 and 50 px
// right of it in modes 4 and 5.
TEST_F(SupportSkills, TheMirrorCallLeavesADoubleOfItsModeThatDiesAtTheRemoval) {
    struct Case {
        int mode, type;
        float dx;  // from the beam's foot
    } cases[] = {{1, 1, -50}, {2, 3, -50}, {4, 51, 50}, {5, 41, 50}};
    for (const Case& c : cases) {
        addHero(200);
        auto* s = new C_SKILL_07();
        skills->appendSkill(s);
        s->setSkill(layer, 7, 1000, eng::Vec2(200, 120), 0, c.mode, 1);
        for (int i = 0; i < 120 && s->getStrikeCount() == 0; ++i) step(1);
        ASSERT_EQ(s->getStrikeCount(), 1) << c.mode;
        C_UNIT* copy = nullptr;
        for (C_UNIT* u : units->getUnitList())
            if (u && u->getUnitType() == c.type) copy = u;
        // This failure does not end the test, so the remaining modes still run; the field has to
        // be emptied here because the continue skips the cleanup below.
        if (!copy) {
            ADD_FAILURE() << "mode " << c.mode << " made no type " << c.type;
            skills->deleteAll();
            units->deleteAll();
            continue;
        }
        EXPECT_FLOAT_EQ(copy->getSprite()->getPositionX(), s->getSprite()->getPositionX() + c.dx) << c.mode;
        // Modes 1 and 2 take their duration from the ordinary skill values, modes 4 and 5 from the
        // arena ones. The extra 0.2 s carries the clock past the removal.
        const double seconds = c.mode <= 2 ? dm->getSkillEffectValue(0, 6) : dm->getPvpSkillEffectValue(0, 6, 1);
        advance(seconds + 0.2);
        // The double must be looked at before units->deleteAll, which ends the registry's hold on
        // it.
        EXPECT_TRUE(copy->isDie()) << "mode " << c.mode << ": the removal lets it die";
        EXPECT_FALSE(kept());
        skills->deleteAll();
        units->deleteAll();
    }
}

TEST_F(SupportSkills, TheArchersDoubleKeepsItsPostLeftOfTheCentreAndRunsThere) {
    addHero(200);
    auto* s = new C_SKILL_07();
    skills->appendSkill(s);
    s->setSkill(layer, 7, 1000, eng::Vec2(100, 120), 0, 1, 1);
    for (int i = 0; i < 120 && s->getStrikeCount() == 0; ++i) step(1);
    ASSERT_EQ(s->getStrikeCount(), 1);
    C_UNIT* copy = nullptr;
    for (C_UNIT* u : units->getUnitList())
        if (u && u->getUnitType() == 1) copy = u;
    ASSERT_NE(copy, nullptr);
    const float W = eng::Director::getInstance()->getWinSize().width;
    EXPECT_FLOAT_EQ(copy->getMoveTarget().x, W / 2 - 60);
    EXPECT_FLOAT_EQ(copy->getMoveTarget().y, 120);
    const float from = copy->getSprite()->getPositionX();
    // If the double started at or beyond its post, the loop below would end at once and show no
    // running.
    ASSERT_LT(from, W / 2 - 60) << "the beam falls left of the post";
    // The loop stops 1 px short of the post, which is the tolerance of the check after it; 6000
    // frames bound it if the double never arrives.
    for (int i = 0; i < 6000 && copy->getSprite()->getPositionX() < W / 2 - 61; ++i) step(1);
    EXPECT_NEAR(copy->getSprite()->getPositionX(), W / 2 - 60, 1) << "it ran to its post";
    skills->deleteAll();
    units->deleteAll();
}

TEST_F(SupportSkills, TheHealingLightHealsOnlyItsCastersSide) {
    struct Case {
        int mode;
        bool heroHealed, monsterHealed;
    } cases[] = {{1, true, false}, {0, false, true}, {2, false, false}};
    // Without an arena opponent's copy its values read 0: the monsters then gain nothing either.
    const bool copyValue = dm->getPvpSkillEffectValue(0, 3, 1) > 0;
    for (const Case& c : cases) {
        StandInUnit* hero = addHero(200);
        StandInUnit* mon = addMon(260);
        // Both start far down so that a heal shows as any rise above 10.
        hero->setHpNow(10);
        mon->setHpNow(10);
        // The very large attack drives the heal towards the maximum, which gives the cap check
        // below something to catch.
        cast<C_SKILL_09>(c.mode, 1000000);
        EXPECT_EQ(hero->getHp() > 10, c.heroHealed) << "mode " << c.mode;
        // In mode 0 a rise is expected only when the arena value is above 0; in modes 1 and 2 the
        // monster must stay at 10 whatever that value is.
        EXPECT_EQ(mon->getHp() > 10, c.monsterHealed && (c.mode != 0 || copyValue)) << "mode " << c.mode;
        EXPECT_LE(hero->getHp(), hero->getMaxHp()) << "capped at the maximum";
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f) << "no slow motion";
        skills->deleteAll();
        units->deleteAll();
    }
}

// The red glow and its sparkles go on the healed side's fighters: on the hero as drawn, on each
// arena opponent (ranked, endless, mirror) turned over to face it.
TEST_F(SupportSkills, TheHealingLightGlowsOnItsSidesFightersFacingTheirWay) {
    dm->setIsBatterySaving(false);
    const struct {
        int mode, type;
        // A negative x scale mirrors the glow, while its size stays 0.2 in both directions.
        float scaleX;
    } cases[] = {{1, 0, 0.2f}, {0, 15, -0.2f}, {0, 50, -0.2f}, {0, 40, -0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " type " << c.type);
        StandInUnit* u = addHero(200, 120, c.type);
        cast<C_SKILL_09>(c.mode);
        eng::SkeletonNode* glow = nullptr;
        eng::ParticleSystem* sparkles = nullptr;
        for (eng::Node* child : u->getSprite()->getChildren()) {
            // The unit's own skeleton may be among the children too, so it is ruled out by
            // pointer; what remains is the glow.
            if (auto* k = dynamic_cast<eng::SkeletonNode*>(child); k && k != u->getSkeleton()) glow = k;
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) sparkles = p;
        }
        ASSERT_NE(glow, nullptr);
        EXPECT_FLOAT_EQ(glow->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(glow->getScaleY(), 0.2f);
        ASSERT_NE(sparkles, nullptr);
        EXPECT_FLOAT_EQ(sparkles->getSpeed(), 0.1f);
        EXPECT_FLOAT_EQ(sparkles->getScale(), 0.5f);
        skills->deleteAll();
        units->deleteAll();
    }
}

TEST_F(SupportSkills, TheGuardRaisesDefenceByAHundredUntilItsRemovalGivesBackTheBase) {
    StandInUnit* hero = addHero(200);
    // The first value is the base defence, 20, which the guard must lift to 120 and later restore.
    hero->setStats(20, 10, 10, 1);
    C_SKILL_10* s = cast<C_SKILL_10>(1);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.5f) << "the beam falls in slow motion";
    for (int i = 0; i < 120 && s->getStrikeCount() == 0; ++i) step(1);
    ASSERT_EQ(s->getStrikeCount(), 1);
    EXPECT_FLOAT_EQ(hero->getDef(), 120);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
    hero->addDef(7);  // something else moves it meanwhile
    const double seconds = dm->getSkillEffectValue(0, 9);
    advance(seconds + 0.2);
    // The removal sets the base value instead of taking 100 off again: 20 + 100 + 7 is 127, and
    // subtracting would leave 27.
    EXPECT_FLOAT_EQ(hero->getDef(), 20) << "back to its base value";
    EXPECT_FALSE(kept()) << "removed from the registry";
}

TEST_F(SupportSkills, AGuardInAnUnknownModeDoesNothingAtAll) {
    StandInUnit* hero = addHero(200);
    hero->setStats(20, 10, 10, 1);
    C_SKILL_10* s = cast<C_SKILL_10>(3);
    EXPECT_EQ(s->getSprite(), nullptr);
    // The removal is called directly, and the skill must stay registered since an unknown mode
    // never started anything to undo.
    s->setDelete();
    EXPECT_TRUE(kept()) << "its removal does nothing either";
    EXPECT_FLOAT_EQ(hero->getDef(), 20);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
}

}  // namespace
}  // namespace battle_test
