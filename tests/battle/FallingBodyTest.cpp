/*
 * Drops raid and world boss skill bodies onto a point and checks when they strike, whom they hit
 * and how they treat the battle's time scale. A skill made at time scale 1 halves it and holds
 * that slow motion until its first strike or until it is ended early. The time scale is shared by
 * all effects, so the tests set it back to 1 between cases. Times passed to advance are real
 * seconds: the half second of game time before kind 1's strike takes a whole one at half speed.
 * Each manager shakes its own layer, which shows which family struck.
 */
#include <gtest/gtest.h>

#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

// A hero that records what struck it.
class StruckHero : public StandInUnit {
public:
    using StandInUnit::StandInUnit;
    // Records the arguments, then hands the hit on to the base class so that it is still handled
    // as usual.
    bool setSkillHit(double d, int type, float power, int flag, eng::Sprite* s) override {
        lastType = type;
        lastPower = power;
        return StandInUnit::setSkillHit(d, type, power, flag, s);
    }
    int lastType = -1;
    float lastPower = 0;
};

class FallingBody : public BattleFixture {
protected:
    // The base setup runs first, since the new layers are added to its scene. The two families get
    // separate layers so that a shake on the wrong one can be seen.
    void SetUp() override {
        BattleFixture::SetUp();
        raid = C_RAID_SKILLMGR::init();
        for (eng::Layer** l : {&raidShake, &worldShake}) {
            *l = eng::Layer::create();
            scene->addChild(*l);
        }
        raid->setShakeLayer(raidShake);
        C_WORLDBOSS_SKILLMGR::getInstance()->setShakeLayer(worldShake);
    }
    // The raid's effects are deleted before their manager is released, and both before the base
    // teardown takes the battle apart.
    void TearDown() override {
        raid->deleteAll();
        C_RAID_SKILLMGR::release();
        BattleFixture::TearDown();
    }
    StruckHero* struckHero(eng::Vec2 at) {
        StandInUnit::Spec s;
        s.type = 0;
        s.at = at;
        auto* h = new StruckHero(layer, s);
        units->pushBattleUnit(h);
        return h;
    }
    C_RAID_SKILLMGR* raid = nullptr;
    eng::Layer* raidShake = nullptr;
    eng::Layer* worldShake = nullptr;
};

TEST_F(FallingBody, EveryKindStrikesWithItsTypeAndPower) {
    struct Case {
        int type;
        int hitType;
        float power;
        float cool;
    } cases[] = {{1, 1, 1, 8}, {2, 2, 1, 8}, {3, 3, 1, 8}, {4, 11, 1, 8}, {5, 4, 5, 15}};
    for (const Case& c : cases) {
        // A grid of heroes over the landing ground: whoever stands inside the body is struck.
        std::vector<StruckHero*> grid;
        // Thirteen by thirteen heroes, 20 px apart, so the body meets some of them wherever it
        // lands around (400, 120).
        for (int x = 280; x <= 520; x += 20)
            for (int y = 60; y <= 300; y += 20) grid.push_back(struckHero({float(x), float(y)}));
        C_RAID_SKILL* s = raid->createSkill(layer, c.type, {400, 120}, 30, 0, 0);
        ASSERT_NE(s, nullptr) << c.type;
        EXPECT_FLOAT_EQ(s->getCoolTime(), c.cool);
        // Long enough for the strike even though the fall runs at half speed.
        advance(1.6);
        EXPECT_EQ(s->getStrikeCount(), 1) << c.type;
        int struck = 0;
        for (StruckHero* h : grid) {
            if (h->hits == 0) continue;
            ++struck;
            EXPECT_EQ(h->lastType, c.hitType) << c.type;
            EXPECT_FLOAT_EQ(h->lastPower, c.power) << c.type;
            EXPECT_EQ(h->lastFlag, 1) << "the raid's strikes pass monster id 1";
        }
        // Without a single hero struck, the loop above would have checked nothing.
        EXPECT_GT(struck, 0) << c.type;
        EXPECT_GT(raidShake->getNumberOfRunningActions(), 0u);
        raid->deleteAll();
        units->deleteAll();
        // The next kind must start from time scale 1 to fall under the same conditions.
        C_BATTLE_CLOCK::setTimeScale(1);
    }
    // Kinds run from 1 to 5; anything outside gives null and adds nothing to the list.
    for (int none : {0, 6, -1}) EXPECT_EQ(raid->createSkill(layer, none, {400, 120}, 30, 0, 0), nullptr);
    EXPECT_TRUE(raid->getSkills().empty());
    EXPECT_EQ(C_WORLDBOSS_SKILLMGR::getInstance()->createSkill(layer, 6, {400, 120}, 30, 0, 0), nullptr);
}

// The copy bosses cast their bodies at y 120 (raid boss 2's kind 2 at 110) while they and the
// hero stand at y 260: only kind 1's body, eight times its frame, reaches up to that line; the
// others (four and five times theirs, or set 30 below the point, or swung out behind the caster)
// strike below it and never reach a hero standing there.
TEST_F(FallingBody, OnlyKindOneReachesTheCopyBossesLineFromTheirCastHeight) {
    const struct {
        int type;
        float y;
        bool reaches;
    } cases[] = {{1, 120, true}, {2, 110, false}, {2, 120, false}, {3, 120, false}, {4, 120, false}, {5, 120, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<StruckHero*> line;
        for (int x = 200; x <= 600; x += 10) line.push_back(struckHero({float(x), 260}));
        C_RAID_SKILL* s = raid->createSkill(layer, c.type, {400, c.y}, 30, 0, 0);
        ASSERT_NE(s, nullptr);
        advance(1.6);
        // A body that had not struck yet would look the same as one that misses the line, so the
        // strike is required before the hits are counted.
        ASSERT_EQ(s->getStrikeCount(), 1);
        int struck = 0;
        for (StruckHero* h : line) struck += h->hits > 0 ? 1 : 0;
        EXPECT_EQ(struck > 0, c.reaches) << struck << " struck on the line";
        raid->deleteAll();
        units->deleteAll();
        C_BATTLE_CLOCK::setTimeScale(1);
    }
}

// The body starts above the screen, up to 50 px left of its point, and falls straight down. After
// 0.9 s only 0.45 s of game time has passed; after 1.05 s it is 0.525 s, just past the strike at
// 0.5 s.
TEST_F(FallingBody, KindOneDropsOntoItsPointAtHalfSpeed) {
    const float top = eng::Director::getInstance()->getWinSize().height;
    for (bool world : {false, true}) {
        C_FALLING_EFFECT* s = nullptr;
        if (world)
            s = C_WORLDBOSS_SKILLMGR::getInstance()->createSkill(layer, 1, {400, 120}, 30, 0, 0);
        else
            s = raid->createSkill(layer, 1, {400, 120}, 30, 0, 0);
        const float h = s->getSprite()->getContentSize().height;
        EXPECT_FLOAT_EQ(s->getSprite()->getPositionY(), top + (world ? 400 : 350)) << "the world boss's starts higher";
        const float x = s->getSprite()->getPositionX();
        EXPECT_GT(x, 350);
        EXPECT_LE(x, 400);
        advance(0.9);
        EXPECT_EQ(s->getStrikeCount(), 0) << "half a second of game time is a second at half speed";
        advance(0.15);
        EXPECT_EQ(s->getStrikeCount(), 1);
        EXPECT_FLOAT_EQ(s->getSprite()->getPositionY(), 120 + h / 2 + 70) << world;
        EXPECT_FLOAT_EQ(s->getSprite()->getPositionX(), x);
        EXPECT_GT((world ? worldShake : raidShake)->getNumberOfRunningActions(), 0u) << "its own family's layer";
        EXPECT_EQ((world ? raidShake : worldShake)->getNumberOfRunningActions(), 0u);
        // The raid runs first. Its shake is stopped here so that the world boss pass can expect
        // the raid's layer to be still.
        raidShake->stopAllActions();
    }
}

// Only the effect that lowered the scale from 1 holds the slow motion. Its strike at about 1 s
// restores full speed, so the second body, 0.1 s younger, covers the rest of its fall at normal
// pace and leaves the scale alone when it strikes.
TEST_F(FallingBody, TheSlowMotionStartsFromOneAndEndsAtTheFirstStrike) {
    C_RAID_SKILL* first = raid->createSkill(layer, 1, {400, 120}, 30, 0, 0);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.5f);
    advance(0.1);
    C_RAID_SKILL* second = raid->createSkill(layer, 1, {400, 120}, 30, 0, 0);
    EXPECT_TRUE(first->holdsSlowMotion());
    EXPECT_FALSE(second->holdsSlowMotion()) << "created at half speed it changes nothing";
    advance(0.95);
    EXPECT_EQ(first->getStrikeCount(), 1);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
    advance(0.2);
    EXPECT_EQ(second->getStrikeCount(), 1);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
}

TEST_F(FallingBody, AtGameSpeedTwoNothingTouchesTheTimeScale) {
    C_BATTLE_CLOCK::setNormalSpeed(2);
    C_BATTLE_CLOCK::setTimeScale(2);
    C_RAID_SKILL* s = raid->createSkill(layer, 1, {400, 120}, 30, 0, 0);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f);
    // At double speed 0.3 s is 0.6 s of game time, enough for the strike.
    advance(0.3);
    EXPECT_EQ(s->getStrikeCount(), 1);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f);
}

TEST_F(FallingBody, AnEffectEndedBeforeItsStrikeGivesTheNormalSpeedBack) {
    struct Case {
        bool stop;        // stopAllSkill, else deleteAll
        bool world;
        float normal;     // the battle's recorded speed
        // A value other than 0.5 means something else has set the scale since, and ending the
        // effect must leave it: 0.3 stays 0.3. Otherwise the recorded normal speed comes back,
        // which in the last row is itself 0.5.
        float meanwhile;  // the time scale when it is ended (0.5 = still the half speed)
        float after;
    } cases[] = {{true, false, 1, 0.5f, 1},   {false, false, 1, 0.5f, 1}, {true, true, 1, 0.5f, 1},
                 {false, true, 1, 0.5f, 1},   {true, false, 1, 0.3f, 0.3f}, {false, false, 0.5f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        C_BATTLE_CLOCK::setNormalSpeed(c.normal);
        // The effect takes hold of the slow motion only if the scale is 1 when it is created, so
        // this has to come before createSkill.
        C_BATTLE_CLOCK::setTimeScale(1);
        C_WORLDBOSS_SKILLMGR* world = C_WORLDBOSS_SKILLMGR::getInstance();
        C_FALLING_EFFECT* s = nullptr;
        if (c.world)
            s = world->createSkill(layer, 2, {400, 120}, 30, 1, 0);
        else
            s = raid->createSkill(layer, 2, {400, 120}, 30, 1, 0);
        ASSERT_TRUE(s->holdsSlowMotion());
        C_BATTLE_CLOCK::setTimeScale(c.meanwhile);
        if (c.world) {
            if (c.stop) world->stopAllSkill();
            else world->deleteAll();
        } else {
            if (c.stop) raid->stopAllSkill();
            else raid->deleteAll();
        }
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.after) << c.stop << c.world << c.normal << c.meanwhile;
        // Two seconds outlast any fall, so a strike still pending after the stop would show up as
        // a changed scale.
        advance(2);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.after) << "no strike comes later";
        raid->deleteAll();
        world->deleteAll();
    }
}

TEST_F(FallingBody, BatterySavingDropsTheTrails) {
    for (bool saving : {false, true}) {
        dm->setIsBatterySaving(saving);
        for (int type = 1; type <= 5; ++type) {
            C_RAID_SKILL* s = raid->createSkill(layer, type, {400, 120}, 30, 0, 0);
            const bool trail = s->getSprite()->getChildrenCount() > 0;
            // Trails are children of the effect's sprite. Kinds 1 to 4 have one unless battery
            // saving is on; kind 5 has none in either mode.
            EXPECT_EQ(trail, !saving && type <= 4) << type << " saving " << saving;
        }
        raid->deleteAll();
        C_BATTLE_CLOCK::setTimeScale(1);
    }
}

}  // namespace
}  // namespace battle_test
