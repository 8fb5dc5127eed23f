/*
 * Checks what a blow does to an ordinary monster: whether it lands, how much HP it takes, and the
 * push, stun, poison or sound that comes with it. The tests write the defences under test into row
 * 20 of monster_stat, create a monster from it through target() and strike it directly with the
 * hit methods. Damage is read as the difference in HP, and landed melee blows are counted by the
 * combo counter. Tests that loop over cases either call clearField, which also removes the hero,
 * or keep one hero for all of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// Level 20 is the test's own row: a monster that cannot die of the hits, with the defences
// under test and no critical or instant-kill resistance.
class MonsterHits : public MonsterFixture {
protected:
    // Starts from a neutral row and lays `stats` over it: column 11 is HP, 12 defence, 13 magic
    // defence, 14 dodge. The row is written before the monster is created from it. A hero already
    // present is kept with its settings; otherwise one is put 30 points to the monster's right.
    C_MON_TEST* target(const std::map<int, std::string>& stats, int id = 2, int bossFlag = 0) {
        std::map<int, std::string> cells = {{11, "1000000"}, {12, "0"}, {13, "0"}, {14, "0"},
                                            {15, "0"},       {16, "0"}, {18, "0"}};
        for (const auto& [c, v] : stats) cells[c] = v;
        setRow("monster_stat", 20, cells);
        if (!m_hero) hero(330);
        auto* m = dynamic_cast<C_MON_TEST*>(units->createMon(layer, {300, 90}, {330, 90}, id, 20, 0, 70, bossFlag,
                                                             eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0));
        return m;
    }
};

// The chance grows with accuracy minus dodge: a lead of 0 gives 51 in 1000, about 204 of 4000
// blows, and a lead of 10 gives 101, about 404. Defence minus penetration is the percentage taken
// off: 30 - 10 = 20 leaves 80 of 100, 150 - 20 = 130 leaves the minimum of 1, and 80 - 100 counts
// as zero.
TEST_F(MonsterHits, OneDamagePathForMeleeHits) {
    struct Case {
        const char* what;
        float acc, dodge;      // hero accuracy, monster dodge
        float pen, defence;    // hero penetration, monster defence
        int hits;
        int landedAtLeast, landedAtMost;
        double damageEach;     // of a 100 blow that lands
    } cases[] = {
        {"accuracy equal to dodge lands 51 in 1000", 50, 50, 0, 0, 4000, 180, 230, 100},
        {"ten points more land 101 in 1000", 60, 50, 0, 0, 4000, 370, 440, 100},
        {"a clear lead always lands", 200, 50, 0, 0, 200, 200, 200, 100},
        {"defence 150 against penetration 20 leaves 1", 500, 0, 20, 150, 50, 50, 50, 1},
        {"defence 80 against penetration 100 counts as none", 500, 0, 100, 80, 50, 50, 50, 100},
        {"defence 30 against penetration 10 takes a fifth", 500, 0, 10, 30, 50, 50, 50, 80},
    };
    for (const Case& c : cases) {
        C_MON_TEST* m = target({{12, std::to_string(c.defence)}, {14, std::to_string(c.dodge)}});
        m_hero->setAttack(c.acc, c.pen);
        // The combo counter stands for the number of landed blows below, so it must start from
        // zero in each case.
        dm->resetComboNow();
        const double hp = m->getHp();
        for (int i = 0; i < c.hits; ++i) m->setHit(100, m_hero, 0);
        const int landed = dm->getComboNow();
        EXPECT_GE(landed, c.landedAtLeast) << c.what;
        EXPECT_LE(landed, c.landedAtMost) << c.what;
        // Ties HP to the combo count, so a blow that hurts without counting, or counts without
        // hurting, fails even when the number landed is in range.
        EXPECT_NEAR(hp - m->getHp(), landed * c.damageEach, 1e-6) << c.what;
        clearField();
    }
}

TEST_F(MonsterHits, AnInstantKillTakesATenthOfTheBaseHpFromABossFlaggedMonster) {
    hero(330)->setAttack(500);
    m_hero->setInstantKill(100);
    // 1000 HP becomes 1500 with the flag, and each blow takes 150: 1350 is left after the first
    // and 1200 after the second.
    C_MON_TEST* flagged = target({{11, "1000"}}, 2, 1);
    ASSERT_TRUE(flagged->getIsBoss());
    const double base = flagged->getBaseHp();
    EXPECT_DOUBLE_EQ(base, 1500) << "the boss flag adds half";
    flagged->setHit(100, m_hero, 0);
    EXPECT_DOUBLE_EQ(flagged->getHp(), base * 0.9);
    flagged->setHit(100, m_hero, 0);
    EXPECT_DOUBLE_EQ(flagged->getHp(), base * 0.8) << "a tenth of the base each time, not of what is left";
    EXPECT_FALSE(flagged->isDie());
    // The hero keeps its instant-kill rate from above, so a blow of 1 is enough to take all 1000
    // HP.
    C_MON_TEST* plain = target({{11, "1000"}});
    plain->setHit(1, m_hero, 0);
    EXPECT_TRUE(plain->isDie()) << "an ordinary monster loses all its HP";
}

TEST_F(MonsterHits, TheFrontShieldOfIds87To90) {
    // The setup loads the skeletons of stage type 1; ids 87 and 90, the two ends of the shielded
    // range, need those of type 8.
    selectStage(8, 1);
    cacheStageType(8);
    hero(330)->setAttack(500);
    struct Case {
        bool sameSide;
        double factor;
        const char* sound;
    } cases[] = {{true, 0.75, "sounds/hit_fail.mp3"}, {false, 1.25, "sounds/mon_hit_critical.mp3"}};
    for (int id : {87, 90}) {
        for (const Case& c : cases) {
            C_MON_TEST* m = target({}, id);
            m->getSkeleton()->setScaleX(m->getSkeletonScale());  // facing left
            // The shield is decided by how the two skeletons face. With scales of the same sign a
            // blow of 100 does 75 and the shield shows; with opposite signs it does 125 and the
            // shield stays hidden.
            m_hero->getSkeleton()->setScaleX(c.sameSide ? 1.0f : -1.0f);
            sounds();
            const double hp = m->getHp();
            m->setHit(100, m_hero, 0);
            EXPECT_NEAR(hp - m->getHp(), 100 * c.factor, 1e-6) << id << " " << c.sameSide;
            const std::vector<std::string> played = sounds();
            EXPECT_NE(std::find(played.begin(), played.end(), c.sound), played.end()) << id << " " << c.sameSide;
            EXPECT_EQ(m->getShieldEffect()->isVisible(), c.sameSide);
        }
    }
}

// Works like the melee rule with the magic values, except that surplus penetration adds damage: 80
// - 100 = -20 turns 100 into 120. The hero's accuracy is 0 and every skill is still expected to
// land, so no accuracy roll takes part.
TEST_F(MonsterHits, SkillHitsWeighMagicDefenceAgainstTheTargetsMagicPenetration) {
    struct Case {
        float magicDefence, magicPen;
        double damage;
    } cases[] = {{150, 20, 1}, {80, 100, 120}, {30, 10, 80}};
    for (const Case& c : cases) {
        C_MON_TEST* m = target({{13, std::to_string(c.magicDefence)}});
        m_hero->setAttack(0.0f, 0, c.magicPen);
        const double hp = m->getHp();
        m->setSkillHit(100, 9, 1, 0, nullptr);
        EXPECT_NEAR(hp - m->getHp(), c.damage, 1e-6) << c.magicDefence << " / " << c.magicPen;
        clearField();
    }
}

// The second counts from the last hit that landed. The refused hit at 0.5 s does not restart it,
// so the one at 1.1 s lands although only 0.6 s lie between them.
TEST_F(MonsterHits, SkillProjectilesWithinASecondOfEachOtherHurtOnce) {
    C_MON_TEST* m = target({});
    const double hp = m->getHp();
    EXPECT_TRUE(m->setSkillBulletHit(50, 0));
    advance(0.5);
    EXPECT_FALSE(m->setSkillBulletHit(50, 0));
    EXPECT_DOUBLE_EQ(hp - m->getHp(), 50);
    advance(0.6);
    EXPECT_TRUE(m->setSkillBulletHit(50, 0));
    EXPECT_DOUBLE_EQ(hp - m->getHp(), 100);
}

// Accuracy 0 against dodge 1000 rules out the blow, which leaves the poison as the arrow's sole
// effect.
TEST_F(MonsterHits, APoisonArrowPoisonsEvenWhenItsBlowMisses) {
    C_MON_TEST* m = target({{14, "1000"}});
    m_hero->setAttack(0.0f);
    dm->resetComboNow();
    m->setArrowBulletHit(100, 5, false);
    EXPECT_EQ(dm->getComboNow(), 0) << "the blow missed";
    EXPECT_TRUE(m->isPoisoned());
    EXPECT_TRUE(m->getIsArrowBulletHit());
}

TEST_F(MonsterHits, SkillKnockBacksStayInsideTheOpenRooms) {
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);
    struct Case {
        float x;
        int type;
        float moved;  // after the push
    } cases[] = {{300, 0, -100}, {300, 1, -15}, {300, 3, -30},  {300, 12, -10},
                 {300, 22, -200}, {300, 9, 0},  {930, 0, 0},    {930, 12, -10}};
    for (const Case& c : cases) {
        // The hero stands 30 points to the right, so pushes go left and `moved` is negative. At
        // 930 the push of type 0 does not happen at all, while the ten points of type 12 still do.
        hero(c.x + 30);
        C_MON_TEST* m = target({}, 3);  // ranged: its 2 s Idle keeps it still meanwhile
        m->getSprite()->setPositionX(c.x);
        m->setSkillHit(10, c.type, 1, 0, nullptr);
        // The farthest it is pushed (it may walk back at its next decision).
        float farthest = c.x;
        for (int f = 0; f < 15; ++f) {
            step(1);
            const float x = m->getSprite()->getPositionX();
            // Keeps the largest distance from the start in either direction, so a push the wrong
            // way would be caught as well.
            if (std::fabs(x - c.x) > std::fabs(farthest - c.x)) farthest = x;
        }
        EXPECT_NEAR(farthest, c.x + c.moved, 0.5) << c.x << " type " << c.type;
        clearField();
    }
}

// The power of 1.5 is the stun's length in seconds: still stunned at 1.4 s, idle again at 1.6 s.
TEST_F(MonsterHits, ASkillOfTypeTwoStunsForItsPower) {
    C_MON_TEST* m = target({});
    m->setSkillHit(10, 2, 1.5f, 0, nullptr);
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::STUN);
    advance(1.4);
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::STUN);
    advance(0.2);
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_FALSE(m->getIsStun());
}

}  // namespace
}  // namespace monster_test
