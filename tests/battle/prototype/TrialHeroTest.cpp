/*
 * Drives one hero unit through set-up, loading of its art, running, melee hits, skill hits, death
 * and its attack poses. Each test builds fresh heroes through make, which registers them with the
 * fixture's units, and then moves time on either with advance or by calling update1 at 60 ticks a
 * second. Checks read the hero's own getters, its sprite's position and the damage label under
 * that sprite. Random pushes are made repeatable by locking the seed before the hero is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/units/prototype/C_HERO.h"
#include "engine/anim/Armature.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "tests/battle/ShippedFrames.h"
#include "tests/battle/copies/ArenaFixture.h"

namespace battle_test {
namespace {

// A foe whose critical rate a case sets.
class Striker : public Monster {
public:
    // The rate is fixed for the unit's life; the tests pass 0 or 1, so whether a hit is critical
    // is not left to chance.
    Striker(eng::Node* layer, const Spec& s, float crt) : Monster(layer, s), m_crt(crt) {}
    float getCrt() override { return m_crt; }

private:
    float m_crt;
};

class TrialHeroTest : public ArenaFixture {
protected:
    // Starts the hero at (x, 260) with its post at (240, 260). The default x of 200 leaves it 40
    // short of the post; 7 and 40 come back later as getExtra and getReach.
    C_HERO* make(int number = 0, float x = 200, int typeCode = 0) {
        auto* h = new C_HERO();
        h->setUnit(layer, {x, 260}, {240, 260}, number, 0, 0, typeCode, 7, eng::Rect(0, 0, 130, 100), 1.5f, 1.5f,
                   false, 40, 0);
        units->pushBattleUnit(h);
        return h;
    }
    Striker* striker(float crt) {
        StandInUnit::Spec s;
        s.at = {400, 260};
        s.type = 10;
        s.w = 130;
        s.h = 100;
        s.hp = 1e9;
        auto* m = new Striker(layer, s, crt);
        units->pushBattleUnit(m);
        return m;
    }
    // The cast gives null for a child that is not a label, so callers must assert on the result
    // before reading text or colour.
    static eng::Label* damageLabel(C_HERO* h) {
        return dynamic_cast<eng::Label*>(h->getSprite()->getChildByName("damage"));
    }
};

TEST_F(TrialHeroTest, SetUpGivesTheFixedHeroWhateverTheArguments) {
    struct Case {
        int number, typeCode;
        bool invulnerable;
    };
    // Of these, just number 3 is invulnerable. Codes 12 and 99 are passed in to show that set-up
    // still leaves the unit type at 0.
    const Case cases[] = {{3, 0, true}, {0, 0, false}, {4, 12, false}, {2, 99, false}};
    for (const Case& c : cases) {
        C_HERO* h = make(c.number, 200, c.typeCode);
        EXPECT_EQ(h->isGod(), c.invulnerable) << c.number;
        EXPECT_EQ(h->getUnitType(), 0) << "a hero-side code whatever was passed";
        EXPECT_EQ(h->getUnitNum(), c.number);
        EXPECT_EQ(h->getExtra(), 7);
        EXPECT_FLOAT_EQ(h->getReach(), 40);
        EXPECT_DOUBLE_EQ(h->getHp(), 200);
        EXPECT_DOUBLE_EQ(h->getMaxHp(), 200);
        EXPECT_DOUBLE_EQ(h->getMp(), 100);
        EXPECT_DOUBLE_EQ(h->getAtkSmall(), 20);
        EXPECT_DOUBLE_EQ(h->getAtkLarge(), 30);
        ASSERT_NE(h->getArmature(), nullptr) << "the IronVigil armature";
        EXPECT_EQ(h->getArmature()->getParent(), h->getSprite());
        EXPECT_EQ(h->getSprite()->getParent(), layer);
        EXPECT_FLOAT_EQ(h->hpPercent(), 100);
    }
    C_HERO* h = make();
    // The type is forced during set-up alone; a later setter call does take effect.
    h->setUnitType(5);
    EXPECT_EQ(h->getUnitType(), 5);
}

TEST_F(TrialHeroTest, BothSheetsAreLoadedAndTheBonesDrawFromThem) {
    C_HERO* h = make();
    ASSERT_NE(h->getArmature(), nullptr);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    struct Case {
        const char* sheet;
        const char* frame;
    } cases[] = {{"IronVigil0.plist", "iron_vigil_body.png"}, {"IronVigil1.plist", "iron_vigil_glow.png"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(std::string("images/armature/IronVigil/IronVigil0/") + c.sheet))
            << c.sheet;
        EXPECT_NE(frames->getSpriteFrameByName(c.frame), nullptr) << c.frame;
        EXPECT_FALSE(eng::MissingAssets::instance().contains(c.frame)) << c.frame;
    }
    EXPECT_GT(opaqueShare("iron_vigil_body.png"), 0.2) << "the body is a drawn figure, not a soft glow";
}

TEST_F(TrialHeroTest, IdleRunsToThePostAndStaysInRun) {
    // Starting at 100, the hero has 140 to cover to the post at 240.
    C_HERO* h = make(0, 100);
    h->update1(1.0f / 60);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::RUN);
    advance(5);
    EXPECT_NEAR(h->getSprite()->getPositionX(), 240, 0.5);
    // One more tick after arrival shows that reaching the post does not switch the state away from
    // RUN.
    h->update1(1.0f / 60);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::RUN);
}

TEST_F(TrialHeroTest, MeleeHitsTakeDefenceFreeDamageAndCritTriple) {
    struct Case {
        float crt;  // -1: no attacker
        double hpAfter;
        std::string shown;
        bool red;
    };
    // Health starts at 200. A plain hit of 10 leaves 190; a certain critical triples it to 30,
    // leaves 170 and turns the number red.
    const Case cases[] = {{-1, 190, "10", false}, {0, 190, "10", false}, {1.0f, 170, "30", true}};
    for (const Case& c : cases) {
        C_HERO* h = make();
        C_UNIT* attacker = c.crt < 0 ? nullptr : striker(c.crt);
        EXPECT_TRUE(h->setHit(10, attacker, 0));
        EXPECT_DOUBLE_EQ(h->getHp(), c.hpAfter) << c.crt;
        eng::Label* n = damageLabel(h);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getString(), c.shown);
        EXPECT_EQ(n->getColor().r == 255 && n->getColor().g == 0, c.red) << c.crt;
        EXPECT_EQ(h->getUnitState(), C_UNITSTATE::IDLE) << "a melee hit does not change the state";
    }
    C_HERO* h = make();
    // 250 against 200 health must stop at 0 and not go to -50.
    EXPECT_TRUE(h->setHit(250, nullptr, 0));
    EXPECT_DOUBLE_EQ(h->getHp(), 0);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::DIE);
}

TEST_F(TrialHeroTest, SkillHitsPushTheHeroByKind) {
    struct Case {
        int kind;
        float lo, hi;  // where it lands, left of its whole x
    };
    // Kind 2 has a random push, hence a range; kind 7 pushes exactly 50 and the other kinds listed
    // push 20.
    const Case cases[] = {{2, 30, 59}, {7, 50, 50}, {6, 20, 20}, {0, 20, 20}, {13, 20, 20}};
    for (int seed = 0; seed < 2; ++seed)
        for (const Case& c : cases) {
            eng::lockRandomSeed(static_cast<unsigned>(seed + 1));
            // The fraction in the start position tells the kinds apart: kind 2 counts from the
            // whole 200, the others from 200.6. Kind 7 therefore lands at 150.6, while a kind 2
            // push of 30 lands at 170.
            C_HERO* h = make(0, 200.6f);
            EXPECT_TRUE(h->setSkillHit(10, c.kind, 0, 0, nullptr));
            EXPECT_DOUBLE_EQ(h->getHp(), 190);
            EXPECT_EQ(h->getUnitState(), C_UNITSTATE::HIT);
            advance(1.0);
            const float left = (c.kind == 2 ? 200.0f : 200.6f) - h->getSprite()->getPositionX();
            EXPECT_GE(left, c.lo - 0.01f) << c.kind;
            EXPECT_LE(left, c.hi + 0.01f) << c.kind;
            EXPECT_FLOAT_EQ(h->getSprite()->getPositionY(), 260) << "on its own ground line";
            EXPECT_FALSE(h->getIsStun()) << "no stun chance";
            EXPECT_NE(h->getUnitState(), C_UNITSTATE::HIT) << c.kind << ": back to Idle at the end of the push";
        }
}

TEST_F(TrialHeroTest, ALethalSkillHitDiesWithoutAPush) {
    C_HERO* h = make(0, 200);
    // Kind 2 would shift a surviving hero by at least 30, so an unchanged x of 200 proves that
    // death cancels the push.
    EXPECT_TRUE(h->setSkillHit(500, 2, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(h->getHp(), 0);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::DIE);
    advance(0.5);
    EXPECT_FLOAT_EQ(h->getSprite()->getPositionX(), 200);
    // Allows 130 ticks, a little over two seconds, for the death to finish, and stops as soon as
    // isDead holds.
    for (int i = 0; i < 130 && !h->isDead(); ++i) h->update1(1.0f / 60);
    EXPECT_TRUE(h->isDie());
    EXPECT_TRUE(h->isDead());
    EXPECT_FALSE(h->getSprite()->isVisible());
}

TEST_F(TrialHeroTest, AttackAndSkillPosesHoldUntilSomethingElseActs) {
    C_HERO* h = make();
    Striker* foe = striker(0);
    EXPECT_TRUE(h->setAttack(foe));
    EXPECT_NEAR(h->getHitTime(), 0.166, 1e-6);
    EXPECT_NEAR(h->getSoundTime(), 0.1, 1e-6);
    EXPECT_TRUE(h->isAttackPending());
    // Three seconds of ticks, far beyond the 0.166 hit time, so a pose that ended by itself would
    // show.
    for (int i = 0; i < 180; ++i) h->update1(1.0f / 60);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::ATTACK);
    EXPECT_FALSE(h->setAttack(foe)) << "no Attack to Attack";

    C_HERO* caster = make();
    EXPECT_TRUE(caster->setSkillAttack(layer, 0, 1.0f, 0));
    for (int i = 0; i < 180; ++i) caster->update1(1.0f / 60);
    EXPECT_EQ(caster->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    // Both kinds of hit return false in this state, and health must stay at 200 as well.
    EXPECT_FALSE(caster->setHit(10, nullptr, 0));
    EXPECT_FALSE(caster->setSkillHit(10, 2, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(caster->getHp(), 200) << "SkillAttack refuses hits";
}

}  // namespace
}  // namespace battle_test
