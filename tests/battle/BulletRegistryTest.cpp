/*
 * Drives the bullet list through creation, the per-frame pass, parrying and clearing, using a
 * projectile whose behaviour the tests switch by flags. The list is indexed by position: a deleted
 * shot leaves a null entry, so indexes stay valid until deleteAll empties it. Code that walks the
 * list therefore has to test for null. Shots may add or delete entries while update1 is walking
 * the list, and the tests fix what happens in that same frame.
 */
#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

// A projectile that counts its frames and can spawn another or end itself from its update.
class CountingBullet : public C_BULLET {
public:
    CountingBullet(eng::Node* layer, int kind, eng::Vec2 at, bool boss = false) {
        m_nBulletType = kind;
        m_isBossBullet = boss;
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 4, 4));
        m_pSprite->setPosition(at);
        layer->addChild(m_pSprite);
    }
    int update1(float) override {
        ++frames;
        if (spawn) {
            // Cleared first so that the parent spawns one child and not another on each later
            // frame.
            spawn = false;
            child = new CountingBullet(m_pSprite->getParent(), 0, m_pSprite->getPosition());
            C_BULLETMGR::getInstance()->appendBullet(child);
        }
        if (endNow) {
            C_BULLETMGR::getInstance()->deleteBullet(this);
            // The bullet has just been deleted, so it returns at once and touches nothing more.
            return 0;
        }
        return 1;
    }
    int frames = 0;
    bool spawn = false;
    bool endNow = false;
    CountingBullet* child = nullptr;
};

class BulletRegistry : public BattleFixture {
protected:
    CountingBullet* add(int kind, eng::Vec2 at = {0, 0}, bool boss = false) {
        auto* b = new CountingBullet(layer, kind, at, boss);
        bullets->appendBullet(b);
        return b;
    }
};

// The child is appended while the pass is running. A loop that read the list's size once at the
// start would leave its count at 0.
TEST_F(BulletRegistry, AShotCreatedDuringThePassIsUpdatedInThatFrame) {
    CountingBullet* parent = add(0);
    parent->spawn = true;
    bullets->update1(1.0f / 60);
    ASSERT_NE(parent->child, nullptr);
    EXPECT_EQ(parent->child->frames, 1);
}

TEST_F(BulletRegistry, ASelfDeletingShotLeavesANullEntryAndIsFreedAfterThePass) {
    CountingBullet* b = add(0);
    add(0);
    b->endNow = true;
    bullets->update1(1.0f / 60);
    EXPECT_EQ(bullets->getBullets()[0], nullptr);
    EXPECT_EQ(bullets->getBullets().size(), 2u);
    // Reading b here depends on the deletion clearing the entry at once but freeing the object
    // later; freeing it inside the pass would make this a read of dead memory.
    EXPECT_EQ(b->frames, 1) << "still readable until the frame ends";
    step(1);
}

TEST_F(BulletRegistry, MonsterClearKeepsArrowsAndHazards) {
    struct Case {
        int kind;
        bool kept;
    } cases[] = {{0, false}, {3, false}, {99, false}, {57, false}, {1000, true}, {1002, true},
                 {1080, true}, {2002, true}, {1110, true}, {1081, false}};
    for (const Case& c : cases) add(c.kind);
    const size_t n = bullets->getBullets().size();
    // The kinds kept are no plain range: 1080 and 1110 stay while 1081 between them goes.
    bullets->deleteMonBulletAll();
    ASSERT_EQ(bullets->getBullets().size(), n) << "the list keeps its length";
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(bullets->getBullets()[i] != nullptr, cases[i].kept) << cases[i].kind;
}

// The parry point is the hero's position moved 30 px along x, from (100, 120) to (130, 120). The
// distance must be strictly below 10 px, and a parried shot is removed, leaving its null entry at
// index 0.
TEST_F(BulletRegistry, OnlyABossShotCloserThanTenPixelsIsParried) {
    eng::Sprite* hero = spriteAt({100, 120});
    add(1081, {130, 129}, true);   // 9 px from (130, 120)
    EXPECT_TRUE(bullets->isParringBullet(hero, 30));
    EXPECT_EQ(bullets->getBullets()[0], nullptr);
    add(1081, {130, 130}, true);   // exactly 10 px
    // This shot lies exactly on the parry point, so only its missing boss flag keeps it from being
    // parried.
    add(3, {130, 120}, false);     // not a boss shot
    EXPECT_FALSE(bullets->isParringBullet(hero, 30));
}

TEST_F(BulletRegistry, StopAllHidesButKeepsAndDeleteAllStartsAtZero) {
    add(0);
    add(1001);
    bullets->stopAllAction();
    ASSERT_EQ(bullets->getBullets().size(), 2u);
    EXPECT_FALSE(bullets->getBullets()[1]->getSprite()->isVisible());
    bullets->deleteAll();
    EXPECT_TRUE(bullets->getBullets().empty());
    CountingBullet* next = add(0);
    // Index 0 shows that deleteAll emptied the list instead of leaving null entries behind.
    EXPECT_EQ(bullets->getBullets()[0], next);
}

TEST_F(BulletRegistry, TypesWithoutAClassMakeNothing) {
    for (int type : {-1, 5, 106, 999, 1002})
        EXPECT_EQ(bullets->createBullet(type, 1, 0, 0), nullptr) << type;
}

}  // namespace
}  // namespace battle_test
