/*
 * Checks a monster built directly at stage 1: its strength by grade, its death and payout, and the
 * frames its armature draws. The fixture sets the stage before a monster is made, because the
 * expected numbers belong to stage 1, and afterwards resets the random queue and the battle clock.
 * The tests make their monsters through one helper and clear the field when done with them.
 */
#include <gtest/gtest.h>

#include "battle/monsters/C_MON_02.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/ShippedFrames.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// The armature monster as the bare fight makes it (no type code does), at stage 1.
class ArmatureMonster : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        dm->setNowStage1(1);
    }
    // The queued draws and the time scale outlive a test, and a death here leaves the scale at
    // 0.4, so both are put back before the base fixture closes.
    void TearDown() override {
        eng::clearQueuedRandom();
        C_BATTLE_CLOCK::setTimeScale(1);
        MonsterFixture::TearDown();
    }
    C_MON_02* armature(int grade) {
        auto* m = new C_MON_02();
        m->setUnit(layer, {440, 210}, {340, 210}, 1, 0, 0, 90, grade, eng::Rect(0, 0, 60, 80), 1.5f, 1.5f, false, 0, 0);
        units->pushBattleUnit(m);
        return m;
    }
};

TEST_F(ArmatureMonster, StrengthGrowsWithTheStageAndTheGradeClampsTo0To3) {
    struct Case {
        int grade, built;
        double hp, attack, gold;
        // Grade 0 has an attack of 8.1 x 0.85 = 6.885; grade 3 doubles it to 13.77 and has 80 x 12
        // = 960 HP. Grade 9 is built as 3 and -2 as 0.
        bool boss;
    } cases[] = {{0, 0, 80, (0.1 + 8) * 0.85, 3, false},
                 {3, 3, 80 * 12, (0.1 + 8) * 0.85 * 2, 15, true},
                 {9, 3, 80 * 12, (0.1 + 8) * 0.85 * 2, 15, true},
                 {-2, 0, 80, (0.1 + 8) * 0.85, 3, false}};
    for (const Case& c : cases) {
        C_MON_02* m = armature(c.grade);
        EXPECT_EQ(m->getGrade(), c.built) << c.grade;
        EXPECT_NEAR(m->getHp(), c.hp, 1e-6) << c.grade;
        EXPECT_NEAR(m->getAtkLarge(), c.attack, 1e-4) << c.grade;
        EXPECT_NEAR(m->getGold(), c.gold, 1e-6) << c.grade;
        EXPECT_EQ(m->getIsBoss(), c.boss);
        EXPECT_TRUE(m->getIsRanged());
        clearField();
    }
}

TEST_F(ArmatureMonster, ItExplodesIntoBattleGoldOnItsOwnClock) {
    C_MON_02* m = armature(1);
    const double gold = dm->getInGameGold();
    // Copied now, since the monster is gone by the time the payout is compared.
    const double carried = m->getGold();
    m->setTouchHit(1e9);
    EXPECT_TRUE(m->isDie());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.4f) << "a boss grade";
    EXPECT_NE(m->getExplosion(), nullptr);
    clearField();  // gone before its coins land
    advance(12);
    EXPECT_NEAR(dm->getInGameGold() - gold, carried, 1e-6);
}

// Its body and both skins (the plain grades' and the boss grade's) are frames of its own sheet.
TEST_F(ArmatureMonster, ItsBodyAndSkinsDrawFromItsSheet) {
    for (int grade : {0, 3}) {
        C_MON_02* m = armature(grade);
        battle_test::expectShippedFrames(m->getArmature(), "armature monster grade " + std::to_string(grade));
        clearField();
    }
}

}  // namespace
}  // namespace monster_test
