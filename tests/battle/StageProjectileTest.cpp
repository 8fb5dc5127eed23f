/*
 * Sets stage hazards against a hero that also counts spike blows and stuns, and checks who is
 * struck, how often, and when the hazard leaves the registry. The fixture schedules the bullet
 * registry's update on the scene, so advancing time moves hazards, their timers and their sprite
 * actions together. A hazard is created and placed first and given its motion afterwards, since
 * many of them travel by an action or speed that the test supplies. Tests that loop over cases
 * clear bullets and units after each one, so no case strikes another's hero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/effects/C_BULLET.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

// A hero that also counts the spike trap's fixed blows and its stuns.
class TrapHero : public StandInUnit {
public:
    using StandInUnit::StandInUnit;
    // Spike blows are counted apart from ordinary hits, so a test can tell which of the two ways a
    // hazard struck.
    bool setThornHit(double d) override {
        ++thorns;
        thornDamage += d;
        return true;
    }
    bool setStun1(float seconds) override {
        stunned = seconds;
        return true;
    }
    // Sets the state directly instead of going through setDash.
    void dash() { changeState(C_UNITSTATE::DASH); }
    int thorns = 0;
    double thornDamage = 0;
    float stunned = 0;
};

class StageProjectile : public BattleFixture {
protected:
    void SetUp() override {
        // The base fixture must come first, because the scene and the skills registry used below
        // come from it. TearDown goes the other way round and unschedules while the scene still
        // exists.
        BattleFixture::SetUp();
        scene->schedule([](float dt) { C_BULLETMGR::getInstance()->update1(dt); }, "shots");
        shake = eng::Layer::create();
        scene->addChild(shake);
        skills->setShakeLayer(shake);
    }
    void TearDown() override {
        scene->unschedule("shots");
        BattleFixture::TearDown();
    }
    TrapHero* trapHero(eng::Vec2 at) {
        StandInUnit::Spec s;
        s.type = 0;
        s.at = at;
        auto* h = new TrapHero(layer, s);
        // The registry takes the hero over, so units->deleteAll ends its life and the pointer must
        // not be used after that.
        units->pushBattleUnit(h);
        return h;
    }
    C_BULLET* shot(int type, eng::Vec2 at, float atk = 40, int kind = 7) {
        // The defaults, attack 40 and kind 7, are the values later checks look for on the struck
        // hero and on dropped bombs.
        C_BULLET* b = bullets->createBullet(type, atk, 0, kind);
        EXPECT_NE(b, nullptr) << type;
        if (!b) return nullptr;
        b->getSprite()->setPosition(at);
        layer->addChild(b->getSprite());
        return b;
    }
    // Compares addresses without following the pointer, so it can be asked about a projectile that
    // has already been removed.
    bool listed(C_BULLET* b) const {
        const auto& all = bullets->getBullets();
        return std::find(all.begin(), all.end(), b) != all.end();
    }
    eng::Layer* shake = nullptr;
};

TEST_F(StageProjectile, EachHazardStrikesItsWayAndEnds) {
    struct Case {
        const char* what;
        int type;
        eng::Vec2 at;
        // Left null for hazards that stay where they are placed.
        std::function<void(C_BULLET*)> motion;
        eng::Vec2 hero;
        double seconds;      // how long the test watches
        int blows;           // setBulletHit calls on the hero
        bool gone;           // removed from the registry by the end
        float stun = 0;      // seconds the blow stuns the hero
    } cases[] = {
        {"a rolling stone strikes once and bursts", 101, {400, 100},
         [](C_BULLET* b) { b->getSprite()->runAction(eng::MoveBy::create(2, {-200, 0})); }, {300, 90}, 2.5, 1, true},
        {"an untouched rolling stone lasts 20 s", 101, {400, 100}, nullptr, {100, 90}, 20.1, 0, true},
        {"the object shot flies by its angle", 103, {300, 200},
         [](C_BULLET* b) {
             // Straight down at 200 px/s, the shot covers the 80 px from 200 to the hero's height
             // of 120 in 0.4 s.
             b->setRadian(-90);
             b->setSpeed(200);
         },
         {300, 120}, 1.5, 1, true},
        {"an object shot below the ground line ends", 103, {600, 120},
         [](C_BULLET* b) {
             // The hero is 500 px to the left, so only the ground line can end this shot.
             b->setRadian(-90);
             b->setSpeed(200);
         },
         {100, 90}, 1.5, 0, true},
        {"a falling stone stuns and strikes in the air", 108, {300, 340},
         [](C_BULLET* b) { b->getSprite()->runAction(eng::MoveBy::create(2, {0, -280})); }, {300, 150}, 3.5, 1,
         true, 1},
        {"a falling stone that misses ends at the ground", 108, {500, 340},
         [](C_BULLET* b) { b->getSprite()->runAction(eng::MoveBy::create(2, {0, -280})); }, {300, 150}, 3.5, 0,
         true},
        {"the delayed pillar strikes a hero in its box at 1.5 s", 112, {300, 100}, nullptr, {300, 120}, 2.6, 1,
         true, 2},
        {"the trigger blast goes off under the hero", 105, {300, 100}, nullptr, {300, 90}, 1.2, 1, true},
        {"the flame trap burns while active", 111, {300, 120}, nullptr, {300, 120}, 8.2, 30, false},
        {"the week dragon's green shot", 401, {200, 150},
         [](C_BULLET* b) {
             // Flying right at 300 px/s, it covers the 100 px to the hero in a third of a second.
             b->setRadian(0);
             b->setSpeed(300);
         },
         {300, 120}, 1.5, 1, true},
        {"the week dragon's dark shot homes on the hero", 405, {500, 300},
         [](C_BULLET* b) { b->setSpeed(150); }, {300, 120}, 4, 1, true},
        {"the week dragon's egg stuns, strikes and hatches nothing without the dragon", 410, {300, 340},
         [](C_BULLET* b) { b->getSprite()->runAction(eng::MoveBy::create(2, {0, -280})); }, {300, 150}, 3.5, 1,
         true, 1},
    };
    for (const Case& c : cases) {
        TrapHero* h = trapHero(c.hero);
        C_BULLET* b = shot(c.type, c.at);
        if (c.motion) c.motion(b);
        advance(c.seconds);
        // The flame trap's count depends on how its ticks fall on frames, so a range is accepted.
        // The 30 in its table row only marks that blows are expected.
        if (c.type == 111) {
            // Every 0.1 s of its 3 s: about thirty.
            EXPECT_GE(h->hits, 25) << c.what;
            EXPECT_LE(h->hits, 31) << c.what;
        } else {
            EXPECT_EQ(h->hits, c.blows) << c.what;
        }
        // lastKind says something only after a blow, so rows without one skip this check.
        if (c.blows) {
            EXPECT_EQ(h->lastKind, 7) << c.what;
        }
        EXPECT_EQ(!listed(b), c.gone) << c.what;
        EXPECT_FLOAT_EQ(h->stunned, c.stun) << c.what;
        bullets->deleteAll();
        units->deleteAll();
    }
}

TEST_F(StageProjectile, RadiusTestsMissADashingHeroWhileBoxTestsDoNot) {
    // Types 101 and 108 measure a radius and miss the dashing hero; 105 and 112 test the box and
    // strike it.
    struct Case {
        int type;
        bool strikes;
    } cases[] = {{101, false}, {108, false}, {105, true}, {112, true}};
    for (const Case& c : cases) {
        TrapHero* h = trapHero({300, 90});
        h->dash();
        C_BULLET* b = shot(c.type, {300, 100});
        (void)b;
        // Long enough for type 112, which strikes only after 1.5 s.
        advance(1.6);
        EXPECT_EQ(h->hits > 0, c.strikes) << c.type;
        bullets->deleteAll();
        units->deleteAll();
    }
}

TEST_F(StageProjectile, TheSpikeTrapWarnsThenStrikesEveryTenthOfASecondWhileActive) {
    TrapHero* h = trapHero({300, 120});
    C_BULLET* trap = shot(102, {300, 120});
    advance(3.0);
    EXPECT_EQ(h->thorns, 0) << "idle at least 3.1 s";
    // This brings the total to 6.1 s, time enough for the idle phase to end and at least one blow
    // to land.
    advance(3.1);
    EXPECT_GE(h->thorns, 1);
    EXPECT_LE(h->thorns, 11) << "at most one blow each 0.1 s of its 1 s";
    EXPECT_EQ(h->thornDamage, h->thorns * 100.0) << "the spikes' own 100, not the trap's attack";
    EXPECT_EQ(h->hits, 0);
    // One huge time step uses up the trap's life without running thousands of frames.
    trap->update1(1000);
    const int thorns = h->thorns;
    advance(10);
    EXPECT_EQ(h->thorns, thorns) << "after its long life it freezes where it is";
    EXPECT_TRUE(listed(trap)) << "and only deleteAll removes it";
}

TEST_F(StageProjectile, TheTriggerBlastAlsoHurtsTheMonstersBesideIt) {
    StandInUnit* mon = addMon(320, 100);
    trapHero({300, 90});
    shot(105, {300, 100});
    step(2);
    EXPECT_EQ(mon->hits, 1);
    // The monster gets 0 as the kind, not the 7 the shot was made with.
    EXPECT_EQ(mon->lastKind, 0);
    bullets->deleteAll();
    mon->hits = 0;
    C_BULLET* late = shot(105, {300, 100});
    // With hero and monster gone nothing can trigger the blast, so only the end of its life can
    // set it off.
    units->deleteAll();
    late->update1(1000);
    EXPECT_TRUE(late->isDie()) << "its life ends in a harmless blast";
    EXPECT_GT(shake->getNumberOfRunningActions(), 0u);
}

TEST_F(StageProjectile, TheBombCarrierDropsABombEverySecond) {
    TrapHero* h = trapHero({800, 90});
    C_BULLET* carrier = shot(1051, {1100, 240});
    // The carrier flies left at 110 px/s, so its bombs fall from about x 990, 880 and 770 after
    // one, two and three seconds. The third is the closest to the hero at 800, 30 px away.
    carrier->getSprite()->runAction(eng::MoveBy::create(10, {-1100, 0}));
    auto bombs = [&] {
        int n = 0;
        for (C_BULLET* b : bullets->getBullets())
            if (b && b->getFactoryType() == 1052) {
                ++n;
                EXPECT_EQ(b->getBulletType(), 7) << "a bomb carries the carrier's values";
                EXPECT_FLOAT_EQ(b->getAtk(), 40);
            }
        return n;
    };
    advance(3.05);
    EXPECT_EQ(bombs(), 3);
    // The total is now 11.15 s: 10 s of flight, one more second before removal, and a little
    // margin.
    advance(8.1);
    EXPECT_FALSE(listed(carrier)) << "gone a second after its 10 s";
    EXPECT_GE(h->hits, 1) << "one of its bombs fell within 80 px of the hero";
}

}  // namespace
}  // namespace battle_test
