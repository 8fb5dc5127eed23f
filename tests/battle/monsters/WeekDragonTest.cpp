/*
 * Drives one boss monster through the unit manager's own factory and checks its stats, skill pose,
 * damage handling, death and drawing. The fixture reloads the week-dungeon skeleton group before
 * each test, and each test puts a hero on the field before it makes a dragon. Expected figures
 * come either from the loaded monster_stat table or from a row the test writes itself. Time moves
 * only through advance(), so the checks before and after such a call show what is immediate and
 * what needs frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class WeekDragon : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        // The skeleton manager is a singleton, so the group is emptied first and every test starts
        // from a fresh load instead of what an earlier test left.
        C_SPINE_MGR::getInstance()->deleteAll_WeekDungeon();
        C_SPINE_MGR::getInstance()->loadSpineDataByWeekDungeon();
    }
    // As the day dungeon's boss sequence makes it.
    C_MON_WEEK_DRAGON* dragon(int level, int bossFlag = 1) {
        // The cast yields null when the factory builds another type for 401, which is why callers
        // assert on the pointer before they use it.
        return dynamic_cast<C_MON_WEEK_DRAGON*>(units->createMon(layer, {830, 90}, {830, 90}, 3, level, 0, 401,
                                                                  bossFlag, eng::Rect(0, 0, 240, 120), 1.5f, 1.5f,
                                                                  false, 0, 0));
    }
};

TEST_F(WeekDragon, ItStandsWithTheBossStatsOfItsLevelAndCountsAsAnEnemy) {
    hero(300);
    struct Case {
        int bossFlag;
        double hpFactor, attackFactor;
    } cases[] = {{1, 10, 3}, {0, 1, 1}};
    for (const Case& c : cases) {
        C_MON_WEEK_DRAGON* d = dragon(12, c.bossFlag);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getUnitType(), 401);
        EXPECT_EQ(d->getUnitNum(), 3);
        // The level picks the table row and the boss flag multiplies it: a table HP of 100 stands
        // as 1000 with flag 1 and as 100 with flag 0.
        EXPECT_DOUBLE_EQ(d->getHp(), dm->getXmlGameDouble("monster_stat", 12, 11) * c.hpFactor);
        EXPECT_DOUBLE_EQ(d->getMaxHp(), d->getHp());
        EXPECT_DOUBLE_EQ(d->getAtkSmall(), dm->getXmlGameInt("monster_stat", 12, 2) * c.attackFactor);
        EXPECT_FLOAT_EQ(d->getDef(), static_cast<float>(dm->getXmlGameDouble("monster_stat", 12, 12)));
        EXPECT_TRUE(d->getIsRanged());
        EXPECT_FLOAT_EQ(d->getRange(), 800);
        EXPECT_EQ(d->getSprite()->getContentSize(), eng::Size(200, 150));
        EXPECT_NE(d->getSkeleton()->getSkeletonData(), nullptr) << "from the week-dungeon group";
        EXPECT_EQ(d->getSkeleton()->getCurrentAnimation(0), "skill_attack_01");
        EXPECT_EQ(units->getMon(), d);
        EXPECT_EQ(units->getMonCount(), 1);
        advance(3);
        EXPECT_EQ(d->getSprite()->getPosition(), eng::Vec2(830, 90)) << "it never walks";
        // The field is emptied and the hero put back so that the next case again finds exactly one
        // monster.
        clearField();
        hero(300);
    }
}

TEST_F(WeekDragon, TheSkillPoseAndItsRefusals) {
    hero(300);
    C_MON_WEEK_DRAGON* d = dragon(12);
    sounds();
    EXPECT_TRUE(d->setSkillAttack());
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    EXPECT_EQ(d->getSkeleton()->getCurrentAnimation(0), "skill_attack_02");
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "sounds/skill_03.mp3"), played.end());
    const double hp = d->getHp();
    d->setHit(100, m_hero, 0);
    EXPECT_DOUBLE_EQ(d->getHp(), hp) << "a blow during the pose is refused";
    advance(2.1);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE);
    d->setDie();
    EXPECT_FALSE(d->setSkillAttack()) << "no pose once dying";
}

TEST_F(WeekDragon, HitsLandByTheBlowRulesAndTheDeathEndsInTheSweep) {
    // Column 11 is the HP before the boss factor, so 100 here becomes the 1000 asserted below; 12
    // and 13 are the two defences.
    setRow("monster_stat", 20, {{11, "100"}, {12, "150"}, {13, "20"}, {14, "0"}, {15, "0"}, {16, "0"}, {18, "0"}});
    hero(300)->setAttack(500);
    C_MON_WEEK_DRAGON* d = dragon(20);
    ASSERT_DOUBLE_EQ(d->getHp(), 1000);
    d->setHit(500, m_hero, 0);
    EXPECT_DOUBLE_EQ(d->getHp(), 999) << "defence 150 leaves 1";
    d->setSkillHit(100, 0, 0, 0, nullptr);
    EXPECT_NEAR(d->getHp(), 919, 1e-4) << "magic defence 20 (a single-precision factor)";
    // The full 19 comes off, 919 to 900; magic defence 20 would have let only 15.2 through. The
    // refused second projectile must leave the HP there.
    EXPECT_TRUE(d->setSkillBulletHit(19, 0));
    EXPECT_FALSE(d->setSkillBulletHit(19, 0)) << "one skill projectile a second";
    EXPECT_NEAR(d->getHp(), 900, 1e-4);
    const int kills = dm->getDeadMonEa();
    d->setTouchHit(5000);
    EXPECT_TRUE(d->isDie());
    // The monster count drops as soon as dying starts, while isDead() turns true only after the
    // death step has run, and the unit stays in the list until deleteDeadUnit().
    EXPECT_EQ(units->getMonCount(), 0);
    advance(5.1);  // the Die step's 2 s run at 0.4 x speed
    EXPECT_TRUE(d->isDead());
    EXPECT_EQ(dm->getDeadMonEa(), kills + 1);
    units->deleteDeadUnit();
    EXPECT_EQ(units->getUnitList().size(), 1u) << "only the hero is left";
}

// The dragon is one figure in its week's colour: the body carries the whole drawing and the rig's
// part slots (neck, head, more body) draw nothing, where they hung as loose shapes beside it.
TEST_F(WeekDragon, ItIsDrawnWholeByItsBodyInItsWeeksColour) {
    hero(300);
    const char* colours[] = {"Green", "Blue", "Red", "Light", "Dark"};
    for (int week = 0; week < 5; ++week) {
        SCOPED_TRACE(colours[week]);
        // The week is set before the dragon is made, because the skeleton is inspected straight
        // after creation with no frame in between.
        dm->setBossWeekNum(week);
        C_MON_WEEK_DRAGON* d = dragon(12);
        ASSERT_NE(d, nullptr);
        eng::SkeletonNode* look = d->getSkeleton();
        EXPECT_EQ(look->getAttachment("body"), std::string(colours[week]) + "body");
        EXPECT_EQ(look->getSlotColor("body").a, 255);
        for (const char* part : {"body2", "body3", "body4", "body5", "body6", "body7", "neck", "neck_02", "mouth", "head"})
            EXPECT_EQ(look->getSlotColor(part).a, 0) << part << " draws beside the body";
        clearField();
        hero(300);
    }
}

}  // namespace
}  // namespace monster_test
