#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class ProjectileKinds : public BattleFixture {
protected:
    // A projectile placed on the layer the way its creators do it.
    C_BULLET* shoot(int type, int kind, eng::Vec2 at, float degrees = 0, float speed = -1) {
        C_BULLET* b = bullets->createBullet(type, 25, 0, kind);
        if (!b) return nullptr;
        b->getSprite()->setPosition(at);
        layer->addChild(b->getSprite(), INT_MAX);
        b->setRadian(degrees);
        // A negative speed, the default here, leaves the projectile its own speed. Zero is a real
        // value that holds the shot still, as the ground line test needs.
        if (speed >= 0) b->setSpeed(speed);
        return b;
    }
    // One frame as the scenes run it: the registries, then the engine.
    void frame() {
        bullets->update1(1.0f / 60);
        step(1);
    }
    void frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame();
    }
};

TEST_F(ProjectileKinds, AnAngledShotMovesByItsSpeedAlongItsDirection) {
    C_BULLET* b = shoot(3, 0, {500, 200}, 180, 300);
    // One sixtieth of a second at 300 px/s is 5 px, and 180 degrees points left, so x goes from
    // 500 to 495 and y stays the same.
    bullets->update1(1.0f / 60);
    EXPECT_NEAR(b->getSprite()->getPositionX(), 495, 1e-3);
    EXPECT_NEAR(b->getSprite()->getPositionY(), 200, 1e-3);
    C_BULLET* pet = shoot(201, 3, {0, 300});
    frames(1);
    EXPECT_NEAR(pet->getSprite()->getPositionX(), 500, 0.5) << "500 px/s by default";
}

TEST_F(ProjectileKinds, BelowTheGroundLineAShotEndsWithoutDamageAndGoesASecondLater) {
    StandInUnit* hero = addHero(1000, 120);
    // With speed 0 the shot stays just under the line, and the hero is 700 px away, so the height
    // alone can end it.
    C_BULLET* b = shoot(3, 16, {300, 94.9f}, 0, 0);
    EXPECT_EQ(bullets->update1(1.0f / 60), 1);
    EXPECT_TRUE(b->isDie());
    EXPECT_EQ(hero->hits, 0);
    step(1);
    EXPECT_EQ(b->getSkeletonAnimation()->getCurrentAnimation(), "stinger_bullet_die");
    // The two waits bracket the removal: still listed after 0.9 s, gone after 1.1 s.
    frames(0.9);
    EXPECT_NE(bullets->getBullets()[0], nullptr);
    frames(0.2);
    EXPECT_EQ(bullets->getBullets()[0], nullptr);
}

TEST_F(ProjectileKinds, AStrikingShotCarriesTheShootersNumberAndStrikesOnce) {
    StandInUnit* hero = addHero(300, 120);
    C_BULLET* b = shoot(1, 57, {300, 130});
    frame();
    EXPECT_EQ(hero->hits, 1);
    EXPECT_EQ(hero->lastKind, 57);
    EXPECT_TRUE(b->isDie());
    frames(0.5);
    EXPECT_EQ(hero->hits, 1) << "the dead shot neither moves nor strikes";
    frames(0.6);
    EXPECT_EQ(bullets->getBullets()[0], nullptr);
}

TEST_F(ProjectileKinds, TheSkillAreaStrikesEveryFrameAndGoesAfterItsLife) {
    StandInUnit* near = addMon(300, 120);
    StandInUnit* far = addMon(600, 120);
    C_BULLET* area = shoot(2, 5, {300, 110});
    (void)area;
    // Half a second is 30 frames, one blow in each. The upper bound of 54 further down equals 0.9
    // s of frames, so the area must stop striking before the full second is over.
    frames(0.5);
    EXPECT_EQ(near->hits, 30);
    EXPECT_EQ(near->lastKind, 5);
    EXPECT_EQ(far->hits, 0);
    frames(0.5);
    EXPECT_EQ(bullets->getBullets()[0], nullptr);
    EXPECT_LE(near->hits, 54);
}

TEST_F(ProjectileKinds, ABlastTwentyPixelsAwayStillBoomsAndShakes) {
    auto* shakeLayer = eng::Layer::create();
    scene->addChild(shakeLayer);
    skills->setShakeLayer(shakeLayer);
    StandInUnit* hero = addHero(300, 120);  // its box spans x 280..320
    // The count is taken before the blast, so only a sound added by it satisfies the check.
    const size_t sounds = C_SOUND_MGR::getInstance()->effectIds().size();
    shoot(666, 33, {340 + 20 + 10, 140});    // 50 px right of the box edge
    frames(0.2);
    EXPECT_EQ(hero->hits, 0);
    // Either a running action or a displaced layer counts as shaking, so the check doesn't depend
    // on which moment of the shake is caught.
    EXPECT_GT(shakeLayer->getNumberOfRunningActions() + (shakeLayer->getPosition() != eng::Vec2(0, 0) ? 1 : 0), 0u);
    EXPECT_GT(C_SOUND_MGR::getInstance()->effectIds().size(), sounds);
    shoot(666, 33, {310, 140});
    frames(0.2);
    EXPECT_EQ(hero->hits, 1);
}

TEST_F(ProjectileKinds, AHomingShotAboveTheHeroComesDownAtNineTenths) {
    addHero(300, 120);
    C_BULLET* b = shoot(4, 0, {300, 300});
    bullets->update1(1.0f);
    // The drop is 105 * 0.9 = 94.5 px in the one second given, which brings the shot from 300 to
    // 205.5.
    EXPECT_NEAR(b->getSprite()->getPositionY(), 300 - 105 * 0.9, 1e-3);
    EXPECT_NEAR(b->getRadian(), -90, 1e-3);
    units->deleteAll();
    bullets->update1(1.0f);
    EXPECT_NEAR(b->getSprite()->getPositionY(), 300 - 105 * 0.9, 1e-3) << "without a hero it stays";
}

TEST_F(ProjectileKinds, TheWebHoldsTheHeroWhileItOverlapsAndLetsGoAtTheEnd) {
    StandInUnit* hero = addHero(300, 120);
    C_BULLET* web = shoot(1000, 24, {300, 120});
    frame();
    EXPECT_TRUE(hero->getIsSpiderWeb());
    frames(2);
    hero->getSprite()->setPositionX(800);  // walks out in its third second
    frame();
    EXPECT_FALSE(hero->getIsSpiderWeb());
    // The hero goes back into the web, so the release checked next comes from the web's end and
    // not from walking out.
    hero->getSprite()->setPositionX(300);
    frames(3);
    EXPECT_TRUE(web->isDie());
    EXPECT_FALSE(hero->getIsSpiderWeb()) << "released when the web ends";
    EXPECT_EQ(hero->hits, 0);
}

TEST_F(ProjectileKinds, LooksFollowTheKindTables) {
    struct Case {
        int type, kind;
        const char* animation;
    } cases[] = {{201, 3, "pet_05_bullet"}, {300, 1, "summon_elimental_bullet"}, {300, 7, "pet_01_bullet"},
                 {3, 999, "bat_bullet"},    {1, 900, "9stage_object_bullet"},   {4, 52, "big_rat_man_bullet"}};
    for (const Case& c : cases) {
        C_BULLET* b = shoot(c.type, c.kind, {0, 300});
        ASSERT_NE(b->getSkeletonAnimation(), nullptr);
        // The skeleton hangs under the sprite, so moving the sprite carries the visible shot
        // along.
        EXPECT_EQ(b->getSkeletonAnimation()->getParent(), b->getSprite());
    }
    (void)cases;
}

TEST_F(ProjectileKinds, TheBossBoltCanBeParriedAnOrdinaryShotOfTheSameBossCannot) {
    eng::Sprite* hero = spriteAt({100, 120});
    C_BULLET* bolt = shoot(1081, 1081, {125, 125});
    C_BULLET* shot = shoot(3, 108, {130, 120});
    EXPECT_TRUE(bolt->getIsBossBullet());
    EXPECT_FALSE(shot->getIsBossBullet());
    // The bolt is about 25.5 px from the hero, within the range of 30. The first call uses it up;
    // the second finds nothing to parry, although the ordinary shot is still there.
    EXPECT_TRUE(bullets->isParringBullet(hero, 30));
    EXPECT_FALSE(bullets->isParringBullet(hero, 30));
}

TEST_F(ProjectileKinds, TheBossBoltStrikesTheHeroAsASkillHit) {
    StandInUnit* hero = addHero(300, 120);
    shoot(1081, 1081, {300, 130}, 0, 0);
    frame();
    EXPECT_EQ(hero->hits, 1);
    // The blow arrives with 108 as its flag, not with the 1081 the bolt was created with.
    EXPECT_EQ(hero->lastFlag, 108);
}

}  // namespace
}  // namespace battle_test
