/*
 * Puts single monsters through timed or direct actions and checks what they do: how long they
 * idle, what a bomber leaves behind, which shots an id fires, whom a summoner calls and whom a
 * healer heals. The tests place a hero first and then build the monster with waveMonster. They
 * either let time pass with advance or call setBulletAttack or setAttack directly, then read the
 * results from the fixture's shared bullet, skill and unit managers. Ids outside the default stage
 * type need selectStage and cacheStageType before the monster is built.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_MON_SKILL.h"
#include "engine/actions/Actions.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class MonsterBehaviour : public MonsterFixture {
protected:
    // Copies the bullets from index from to the end. This works because the caller notes the list
    // size just before firing, so whatever lies past that index is new. It relies on shots being
    // appended and on nothing being removed in between, and from must not exceed the current size.
    std::vector<C_BULLET*> newShots(size_t from) {
        const auto& all = bullets->getBullets();
        return std::vector<C_BULLET*>(all.begin() + static_cast<long>(from), all.end());
    }
};

// The row's 2 s wait is multiplied by 1, 0.5 and 0.2 for difficulties 0, 1 and 2, which gives the
// 2.0, 1.0 and 0.4 s in the table. The first assertion pins the row value, so a data change fails
// there and not in the derived times.
TEST_F(MonsterBehaviour, ARangedMonsterWaitsItsRowTimeScaledByTheStageDifficulty) {
    ASSERT_EQ(dm->getXmlGameDouble("monster_list_dark", 3, 21), 2.0);
    struct Case {
        int difficulty;
        float idle;
    } cases[] = {{0, 2.0f}, {1, 1.0f}, {2, 0.4f}};
    for (const Case& c : cases) {
        dm->setStageDifficulty(1, c.difficulty);
        // At x 2000 the hero stands 1700 px from the monster, so the end of the idle must lead to
        // walking and not to an attack.
        hero(2000);
        C_MON_TEST* m = waveMonster(3, 1, {300, 90});
        ASSERT_TRUE(m->getIsRanged());
        EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::IDLE), c.idle) << c.difficulty;
        // The two advances bracket the change of state: 0.05 s before the wait ends the monster
        // must still idle, and 0.05 s after it must walk.
        advance(c.idle - 0.05);
        EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE) << c.difficulty;
        advance(0.1);
        EXPECT_EQ(m->getUnitState(), C_UNITSTATE::WALK) << "out of range it walks after " << c.idle;
        clearField();
    }
}

TEST_F(MonsterBehaviour, ABomberLaysItsBlastAheadAndDiesAtOnce) {
    // Id 19 belongs to stage type 2, since (19 - 1) / 12 + 1 is 2, so that type's skeletons have
    // to be cached before the monster is built.
    selectStage(2, 1);
    cacheStageType(2);
    ASSERT_EQ(dm->getXmlGameInt("monster_list_dark", 19, 23), 1) << "id 19 blows itself up";
    TestHero* h = hero(330);
    C_MON_TEST* m = waveMonster(19, 4, {300, 90});
    advance(1.6);
    ASSERT_EQ(m->getUnitState(), C_UNITSTATE::DIE);
    EXPECT_TRUE(m->isDie());
    ASSERT_EQ(monSkills->getSkills().size(), 1u);
    C_MON_SKILL* blast = monSkills->getSkills()[0];
    EXPECT_EQ(blast->className(), "C_MON_SKILL_01");
    EXPECT_EQ(blast->getHitType(), 2);
    EXPECT_EQ(blast->getMonsterId(), 1);
    // The product is cast to float before the comparison because the double check tolerates almost
    // no difference. A product left in double precision could miss a value that was rounded to
    // float.
    EXPECT_DOUBLE_EQ(blast->getAtk(), static_cast<float>(m->getAtkMagic() * 5));
    EXPECT_EQ(blast->getSprite()->getContentSize(), eng::Size(120, 60));
    EXPECT_FLOAT_EQ(blast->getSprite()->getPositionX(), 350) << "50 px ahead of a bomber facing right";
    EXPECT_EQ(h->hits, 0);
    advance(4.0);
    EXPECT_EQ(h->hits, 1) << "the blast lands after its own 3 s delay and the 1 s approach";
}

// Fires each id's shot once with a target and once without, and compares the number, type, attack,
// start and movement of the new bullets. Bullets from earlier cases stay in the list, so every
// count is taken relative to a size read just beforehand.
TEST_F(MonsterBehaviour, ShotPatternsByMonsterId) {
    struct Case {
        int id;
        int type;       // factory type
        int count;
        float speed;    // 0: moved by an action (straight shot or lob)
        float dx, dy;   // start from the hit box's bottom centre (facing right), dy over half the height
        float spread;   // degrees between the first shots
    } cases[] = {
        {3, 1, 1, 0, 20, 0, 0},    {9, 1, 1, 0, 20, 0, 0},     {50, 3, 1, 400, 40, 7, 0},
        {52, 4, 1, 200, 40, 0, 0}, {61, 3, 1, 300, 20, 7, 0},  {77, 3, 1, 300, 20, 20, 0},
        {21, 3, 1, 300, 20, 0, 0}, {129, 3, 2, 300, 20, -3, 10}, {141, 3, 3, 300, 10, 7, 10},
        {2, 1, 1, 0, 0, 0, 0},
    };
    TestHero* h = hero(600, 90);
    for (const Case& c : cases) {
        C_MON_TEST* m = waveMonster(c.id, 1, {300, 90});
        m->getSkeleton()->setScaleX(-m->getSkeletonScale());  // facing the hero on its right
        const size_t before = bullets->getBullets().size();
        m->setBulletAttack(c.id);
        const std::vector<C_BULLET*> shots = newShots(before);
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.count)) << c.id;
        const eng::Size box = m->getSprite()->getContentSize();
        // A dx of 20 is a marker for half the width of the hit box and not a distance in pixels.
        // The other values, 0, 10 and 40, are used as they stand.
        const float frontDx = c.dx == 20 ? box.width / 2 : c.dx;
        for (C_BULLET* b : shots) {
            EXPECT_EQ(b->getFactoryType(), c.type) << c.id;
            EXPECT_EQ(b->getBulletType(), c.id) << c.id;
            EXPECT_FLOAT_EQ(b->getAtk(), static_cast<float>(m->getAtkSmall())) << c.id;
            EXPECT_FLOAT_EQ(b->getSprite()->getPositionX(), 300 + frontDx) << c.id;
            EXPECT_FLOAT_EQ(b->getSprite()->getPositionY(), 90 + box.height / 2 + c.dy) << c.id;
            if (c.speed > 0) {
                EXPECT_FLOAT_EQ(b->getSpeed(), c.speed) << c.id;
                // The angle is in degrees despite the getter's name, hence the conversion. A
                // cosine within 0.05 of 1 allows about 18 degrees either way, which leaves room
                // for the 10 degree fans.
                EXPECT_NEAR(std::cos(b->getRadian() * M_PI / 180), 1, 0.05) << c.id << " flies towards the hero";
            } else {
                EXPECT_EQ(b->getSprite()->getNumberOfRunningActions(), 1u) << c.id;
            }
        }
        if (c.count > 1) {
            EXPECT_NEAR(std::fabs(shots[1]->getRadian() - shots[0]->getRadian()), c.spread, 1e-3);
        }
        m->setTargetUnit(nullptr);
        const size_t none = bullets->getBullets().size();
        m->setBulletAttack(c.id);
        // Without a target id 3 still fires its one shot, while the other ids in the table,
        // including 2 and 9 with their action-driven shots, add nothing.
        EXPECT_EQ(bullets->getBullets().size() - none, c.id == 3 ? 1u : 0u) << c.id << ": aimed shots need a target";
    }
    EXPECT_EQ(h->hits, 0);
}

// Summoner 44 and the 38 it calls both fall in stage type 4, so caching that one type covers both
// skeletons. The count skips null entries in the unit list.
TEST_F(MonsterBehaviour, ASummonerCallsItsGroupsMonsterAtItsInterval) {
    selectStage(4, 1);
    cacheStageType(4);
    ASSERT_EQ(dm->getXmlGameInt("monster_list_dark", 44, 25), 38);
    hero(330);
    waveMonster(44, 7, {300, 90});
    auto summoned = [&] {
        int n = 0;
        for (C_UNIT* u : units->getUnitList())
            if (u && u->getUnitNum() == 38) ++n;
        return n;
    };
    // The first summon has to fall between 7.9 s and 10.9 s, and the second check also makes sure
    // that only one monster has come by then.
    advance(7.9);
    EXPECT_EQ(summoned(), 0);
    advance(3.0);
    ASSERT_EQ(summoned(), 1);
    // The summoned monster is expected at the front of the list although it was built last. The
    // level check shows that it takes over the summoner's level 7. The cast further down is valid
    // only while this entry really is a C_MON_TEST.
    C_UNIT* first = units->getUnitList().front();
    EXPECT_EQ(first->getLevel(), 7);
    EXPECT_EQ(first->getUnitType(), 70);
    EXPECT_EQ(static_cast<C_MON_TEST*>(first)->getHomePosition(), eng::Vec2(330, 90));
}

TEST_F(MonsterBehaviour, AHealerHealsItsNeighboursThenWaitsFiveSeconds) {
    selectStage(7, 1);
    cacheStageType(7);
    hero(320);
    C_MON_TEST* healer = waveMonster(78, 5, {300, 90});
    C_MON_TEST* friendMon = waveMonster(74, 5, {250, 90});
    // Both monsters drop to half their HP, and the heal adds a tenth of the maximum to each, so
    // both end at 0.6. The healer counts among those it heals.
    healer->setPoisonHit(healer->getMaxHp() * 0.5);
    friendMon->setPoisonHit(friendMon->getMaxHp() * 0.5);
    healer->setAttack(m_hero);
    EXPECT_TRUE(healer->isHealLocked());
    EXPECT_NEAR(healer->getHp(), healer->getMaxHp() * 0.6, 1e-6);
    EXPECT_NEAR(friendMon->getHp(), friendMon->getMaxHp() * 0.6, 1e-6);
    advance(1.1);
    // Going back to idle lets the healer start a second attack. Only the heal lock, still held
    // after 1.1 s, keeps its HP at 0.6.
    healer->setIdle();
    healer->setAttack(m_hero);
    EXPECT_NEAR(healer->getHp(), healer->getMaxHp() * 0.6, 1e-6) << "locked";
    advance(5.0);
    EXPECT_FALSE(healer->isHealLocked());
}

}  // namespace
}  // namespace monster_test
