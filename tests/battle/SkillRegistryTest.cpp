#include <gtest/gtest.h>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class SkillRegistry : public BattleFixture {
protected:
    StandInSkill* cast(eng::Vec2 at = {100, 120}) {
        auto* s = new StandInSkill();
        // The skill is set up before it is appended. From then on the registry owns it and frees
        // it, so tests must not delete it.
        s->setSkill(layer, 5, 30.0, at, 1.0f, 1, 0, 0);
        skills->appendSkill(s);
        return s;
    }
};

TEST_F(SkillRegistry, NumbersOutsideTheTablesMakeNothing) {
    for (int n : {18, 19, -1, 23, 99, 101})
        EXPECT_EQ(skills->createSkill(layer, n, {0, 0}, 1, 1, 1, 0, 0), nullptr) << n;
    EXPECT_EQ(skills->createArcherSkill(layer, 18, {0, 0}, 1, 1, 1, 0, 0), nullptr);
    EXPECT_EQ(C_WORLDBOSS_SKILLMGR::getInstance()->createSkill(layer, 6, {0, 0}, 1, 1, 0), nullptr);
    // A refused number must not leave an empty slot behind either.
    EXPECT_TRUE(skills->getSkills().empty());
}

TEST_F(SkillRegistry, DeletingTwiceIsHarmlessAndDeleteAllStartsTheIndicesAgain) {
    StandInSkill* a = cast();
    cast();
    skills->deleteSkill(a);
    skills->deleteSkill(a);
    // The second delete changes nothing: the list still has two slots, with the first one empty,
    // so the other skill keeps index 1.
    ASSERT_EQ(skills->getSkills().size(), 2u);
    EXPECT_EQ(skills->getSkills()[0], nullptr);
    skills->deleteAll();
    EXPECT_TRUE(skills->getSkills().empty());
    StandInSkill* next = cast();
    EXPECT_EQ(skills->getSkills()[0], next);
    step(2);  // the retired skills are freed at the end of the frame
}

TEST_F(SkillRegistry, TimetableStrikesPausesAndResumesWhereItStood) {
    StandInUnit* mon = addMon(100, 120);
    StandInSkill* s = cast({100, 120});
    // The first strike falls between 0.4 and 0.55 s of running time, the second by 1.05 s, and the
    // skill is gone by 1.55 s. The 3 s pause would cover that whole run if paused time counted.
    advance(0.4);
    skills->pauseAll();
    advance(3);
    EXPECT_EQ(mon->hits, 0) << "nothing strikes while paused";
    skills->resumeAll();
    advance(0.15);
    EXPECT_EQ(mon->hits, 1);
    EXPECT_EQ(s->getStrikeCount(), 1);
    advance(0.5);
    EXPECT_EQ(mon->hits, 2);
    advance(0.5);
    EXPECT_EQ(skills->getSkills()[0], nullptr) << "the skill removed itself at the end";
}

TEST_F(SkillRegistry, StopAllKeepsTheEntriesButNothingStrikes) {
    StandInUnit* mon = addMon(100, 120);
    StandInSkill* s = cast({100, 120});
    skills->stopAllSkill();
    // Resuming must not revive stopped skills; this is what sets stopping apart from pausing.
    skills->resumeAll();
    advance(2);
    EXPECT_EQ(mon->hits, 0);
    ASSERT_EQ(skills->getSkills().size(), 1u);
    EXPECT_EQ(skills->getSkills()[0], s);
    EXPECT_FALSE(s->getSprite()->isVisible());
    skills->deleteAll();
    EXPECT_TRUE(skills->getSkills().empty());
}

TEST_F(SkillRegistry, DeleteAllStopsASkillMidway) {
    StandInUnit* mon = addMon(100, 120);
    cast({100, 120});
    // At 0.3 s the first strike is still ahead, so any hit later on would come from a skill that
    // outlived deleteAll.
    advance(0.3);
    skills->deleteAll();
    advance(2);
    EXPECT_EQ(mon->hits, 0);
}

TEST_F(SkillRegistry, TargetModesOtherThanMonstersAndNpcsStrikeNothing) {
    StandInUnit* mon = addMon(100, 120);
    auto* s = new StandInSkill();
    // The seventh argument is the target mode: 1 here, where cast passes 0.
    s->setSkill(layer, 5, 30.0, {100, 120}, 1.0f, 1, 1, 0);
    skills->appendSkill(s);
    advance(1.2);
    EXPECT_EQ(mon->hits, 0);
    // The timetable still ran through both strikes, so it was the target mode that spared the
    // monster, not a skill that never struck.
    EXPECT_EQ(s->getStrikeCount(), 2);
}

TEST_F(SkillRegistry, ReleaseOfHalfSpeedGoesBackToTheNormalSpeed) {
    struct Case {
        float normal, scale, after;
        bool released;
    } cases[] = {
        {1.0f, 0.5f, 1.0f, true},    // nothing recorded: as the game always did
        {1.0f, 0.4f, 0.4f, false},   // only exactly half speed is released
        {2.0f, 0.5f, 2.0f, true},    // at game speed 2 the battle goes back to 2
        {0.5f, 0.5f, 0.5f, false},   // at game speed 0.5 an impact no longer speeds it up
    };
    // This skill is never appended to the registry; it lives on the stack and serves only to call
    // releaseSlowMotion.
    StandInSkill skill;
    for (const Case& c : cases) {
        C_BATTLE_CLOCK::setNormalSpeed(c.normal);
        C_BATTLE_CLOCK::setTimeScale(c.scale);
        EXPECT_EQ(skill.releaseSlowMotion(), c.released) << c.normal << " " << c.scale;
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.after);
    }
    C_BATTLE_CLOCK::setNormalSpeed(2.0f);
    C_BATTLE_CLOCK::setTimeScale(0.1f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f) << "every pause ends at the normal speed";
}

}  // namespace
}  // namespace battle_test
