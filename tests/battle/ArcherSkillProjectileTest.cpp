// The archer skills' own projectiles: the exploding arrow, the piercing shot, the mine, the
// cloud-leaving shot and the cloud.
#include <gtest/gtest.h>

#include "battle/effects/C_ARCHER_SKILL_BULLET_02_2.h"
#include "battle/effects/C_BULLET.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

class ArcherSkillProjectiles : public HeroFixture {
protected:
    C_BULLET* shoot(int type, int kind, eng::Vec2 at, float direction, float atk = 10) {
        C_BULLET* b = bullets->createBullet(type, atk, 0, kind);
        b->getSprite()->setPosition(at);
        layer->addChild(b->getSprite());
        b->setRadian(direction);
        b->setSpeed(800);
        return b;
    }
    int alive(int type) const {
        int n = 0;
        for (C_BULLET* b : bullets->getBullets()) n += b && b->getFactoryType() == type && !b->isDie();
        return n;
    }
};

TEST_F(ArcherSkillProjectiles, AnExplodingArrowBlastsWhereItEndsOnTheGroundOrInTheAir) {
    struct Case {
        eng::Vec2 from;
        float direction;
        eng::Vec2 monster;
    };
    // Down into the ground beside a small monster it never touches (it lands at (135, 95)); and
    // flying 2 s, then bursting in the air (at x 1700) just short of another.
    for (const Case& c : {Case{{100, 130}, -45, {150, 78}}, Case{{100, 200}, 0, {1712, 201}}}) {
        Monster* m = monster(c.monster.x, c.monster.y, false, 4, 4);
        shoot(2001, 1003, c.from, c.direction);
        seconds(2.2);
        EXPECT_EQ(m->lastKind, -1) << "no arrow strike " << c.monster.x;
        EXPECT_GE(m->hits, 1) << "the blast is a skill hit";
        units->deleteAll();
        bullets->deleteAll();
    }
}

TEST_F(ArcherSkillProjectiles, ThePiercingShotStrikesEachOfARowOnce) {
    std::vector<Monster*> row;
    for (int i = 0; i < 22; ++i) row.push_back(monster(200 + 30 * i, 100, false, 10, 60));
    shoot(20022, 2002, {150, 125}, 0);
    seconds(1.5);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(row[static_cast<size_t>(i)]->arrows, i < 20 ? 1 : 0) << i;
    EXPECT_EQ(row[0]->lastKind, 2002);
}

TEST_F(ArcherSkillProjectiles, AMineLiesUntilAMonsterComesOrItsTimeRunsOut) {
    auto* mine = static_cast<C_ARCHER_SKILL_BULLET_02_2*>(shoot(20021, 1003, {300, 200}, -90));
    seconds(0.3);
    EXPECT_TRUE(mine->isLanded());
    EXPECT_EQ(mine->getSkeletonAnimation()->getCurrentAnimation(0), "02_archer_skill_02_arrow_idle");
    Monster* walker = monster(500, 60, false, 20, 40);
    seconds(1);
    EXPECT_EQ(walker->arrows, 0);
    walker->getSprite()->setPositionX(mine->getSprite()->getPositionX() + 5);
    frame(2);
    EXPECT_EQ(walker->arrows, 1);
    EXPECT_TRUE(mine->isDie());

    C_BULLET* lonely = shoot(20021, 1003, {800, 200}, -90);
    seconds(4.5);
    EXPECT_FALSE(lonely->isDie());
    seconds(0.6);
    EXPECT_TRUE(lonely->isDie()) << "5 s are out";
}

TEST_F(ArcherSkillProjectiles, AShotLeavesACloudWhereItStrikesButNotWhenItExpires) {
    Monster* m = monster(400, 100, false, 20, 60);
    shoot(2004, 1001, {300, 125}, 0, 50);
    for (int i = 0; i < 30 && alive(20041) == 0; ++i) frame();
    ASSERT_EQ(alive(20041), 1);
    C_BULLET* cloud = nullptr;
    for (C_BULLET* b : bullets->getBullets())
        if (b && b->getFactoryType() == 20041) cloud = b;
    EXPECT_FLOAT_EQ(cloud->getSprite()->getPositionY(), 125);
    EXPECT_NEAR(cloud->getSprite()->getPositionX(), m->getSprite()->getPositionX(), 15);
    // It strikes about every half second with a fifth of the attack, for 5 s.
    const int hits = m->hits;
    const double damage = m->damage;
    seconds(5.2);
    EXPECT_NEAR(m->hits - hits, 10, 1);
    EXPECT_DOUBLE_EQ((m->damage - damage) / (m->hits - hits), 10);
    EXPECT_EQ(alive(20041), 0);

    bullets->deleteAll();
    shoot(2004, 1001, {100, 300}, 90);  // upward: neither a monster nor the ground for 2 s
    seconds(3.2);
    EXPECT_EQ(alive(20041), 0);
    for (C_BULLET* b : bullets->getBullets()) EXPECT_TRUE(!b || b->getFactoryType() != 20041);
}

}  // namespace
}  // namespace battle_test
