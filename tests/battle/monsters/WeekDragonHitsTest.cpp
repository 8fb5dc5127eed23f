// The Rock Dragon's hits (the blow rolls, instant kills, defence, critical and element, what its
// cast refuses, arrows and poison) and its dash, dash attack and parry knock-back.
#include <gtest/gtest.h>

#include <functional>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER_HOOKS.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// Sends the dragon single hits with known dice and measures the HP lost, then checks the moves
// that shift it about: dash, lunge and knock-back. Most cases write the dragon's row with stats(),
// place a hero, make the dragon and only then hit it, because the row has to be there when the
// dragon is built. Where one roll decides the result, the draws are queued in the order the blow
// uses them. The hooks struct feeds in the hero's element bonus.
struct ElementHooks : C_DATA_MANAGER_HOOKS {
    double percent = 0;
    // All five elements get the same percentage, so the result does not depend on which element a
    // blow is reckoned with.
    C_POWER_INPUT getPowerInput(int) override {
        C_POWER_INPUT s;
        s.ATK_FIRE = s.ATK_TREE = s.ATK_WATER = s.ATK_DARK = s.ATK_LIGHT = percent;
        return s;
    }
};

// Level 20 is the tests' own row: a dragon of 1,000,000 HP (ten times the row's 100,000) with
// no defences or resistances unless a case sets them.
class WeekDragonHits : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        C_SPINE_MGR::getInstance()->deleteAll_WeekDungeon();
        C_SPINE_MGR::getInstance()->loadSpineDataByWeekDungeon();
        eng::lockRandomSeed(17);
    }
    void TearDown() override {
        // The hooks object lives on the stack of the test that set it and is gone by now, so the
        // manager has to forget the pointer before anything else runs.
        dm->setHooks(nullptr);
        // A test that stops early can leave draws in the queue, and those would feed the next
        // test's dice.
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        MonsterFixture::TearDown();
    }
    void stats(const std::map<int, std::string>& cells) {
        // These are the defaults, and a case's cells overwrite them one by one. As the cases use
        // them, column 11 is the HP, 12 the defence, 14 the dodge and 16 the defence against
        // critical damage.
        std::map<int, std::string> row = {{2, "10"},  {3, "10"}, {11, "100000"}, {12, "0"}, {13, "0"}, {14, "0"},
                                          {15, "0"},  {16, "0"}, {18, "0"},      {20, "0"}};
        for (const auto& [c, v] : cells) row[c] = v;
        setRow("monster_stat", 20, row);
    }
    C_MON_WEEK_DRAGON* dragon(int bossFlag = 1) {
        return dynamic_cast<C_MON_WEEK_DRAGON*>(units->createMon(layer, {830, 90}, {830, 90}, 3, 20, 0, 401,
                                                                  bossFlag, eng::Rect(0, 0, 240, 120), 1.5f, 1.5f,
                                                                  false, 0, 0));
    }
};

TEST_F(WeekDragonHits, MeleeBlowsByTheirRolls) {
    ElementHooks hooks;
    dm->setHooks(&hooks);
    // A blow lands when its roll is no higher than (accuracy - dodge) * 10, with 50 as the least:
    // 20 against 5 gives 150. Defence takes off its surplus over penetration in percent, so 30
    // against 10 turns 1000 into 800, and at least 1 gets through. A critical adds its damage less
    // the defence in percent: 150 - 50 doubles the blow.
    struct Case {
        const char* what;
        float acc, dodge;
        bool attacker;
        int roll;  // the miss roll; the instant-kill and critical rolls draw 999
        float pen, def;
        float crt, crtDmg, crtDmgDef;
        double element;
        double taken;  // of a 1000 blow; 0 for a miss
    } cases[] = {
        {"accuracy 20 against dodge 5 lands at 150", 20, 5, true, 150, 0, 0, 0, 0, 0, 0, 1000},
        {"... and misses at 151", 20, 5, true, 151, 0, 0, 0, 0, 0, 0, 0},
        {"5 against 20 is raised to 50", 5, 20, true, 50, 0, 0, 0, 0, 0, 0, 1000},
        {"... and misses at 51", 5, 20, true, 51, 0, 0, 0, 0, 0, 0, 0},
        {"no attacker lands at 0", 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 1000},
        {"... and only at 0", 0, 0, false, 1, 0, 0, 0, 0, 0, 0, 0},
        {"defence 30 against penetration 40 takes nothing off", 100, 0, true, 0, 40, 30, 0, 0, 0, 0, 1000},
        {"defence 30 against penetration 10", 100, 0, true, 0, 10, 30, 0, 0, 0, 0, 800},
        {"defence 150 against 0 leaves 1", 100, 0, true, 0, 0, 150, 0, 0, 0, 0, 1},
        {"critical damage 150 against 50 doubles", 100, 0, true, 0, 0, 0, 100, 150, 50, 0, 2000},
        {"element 20 % on 1000", 100, 0, true, 0, 0, 0, 0, 0, 0, 20, 1200},
    };
    for (const Case& c : cases) {
        stats({{12, std::to_string(c.def)}, {14, std::to_string(c.dodge)}, {16, std::to_string(c.crtDmgDef)}});
        hooks.percent = c.element;
        TestHero* h = hero(300);
        h->setAttack(c.acc, c.pen);
        h->setCritical(c.crt, c.crtDmg);
        C_MON_WEEK_DRAGON* d = dragon();
        ASSERT_DOUBLE_EQ(d->getHp(), 1000000) << "ten times the row's HP";
        // The critical roll beats any threshold of rate 100; rate 0 never crits.
        eng::queueRandom({c.roll, 999, c.crt > 0 ? 0 : 999});
        d->setHit(1000, c.attacker ? h : nullptr, 0);
        // Draws that the blow did not use must not reach the next case, where they would be taken
        // for its miss roll.
        eng::clearQueuedRandom();
        EXPECT_NEAR(1000000 - d->getHp(), c.taken, 1e-6) << c.what;
        clearField();
    }
}

TEST_F(WeekDragonHits, TenInstantKillsFinishAnUntouchedBoss) {
    stats({});
    TestHero* h = hero(300);
    // Accuracy 100 against dodge 0 gives a chance of 1000 in 1000, so no blow in this loop can
    // miss.
    h->setAttack(100);
    h->setInstantKill(100);
    C_MON_WEEK_DRAGON* d = dragon();
    for (int i = 1; i <= 10; ++i) {
        d->setHit(1, h, 0);
        // On this boss an instant kill takes a tenth of its full HP instead of all of it. The
        // blow's own damage of 1 is not added, or the 1e-3 tolerance would fail.
        EXPECT_NEAR(d->getHp(), 1000000 - i * 100000.0, 1e-3) << i;
        EXPECT_EQ(d->isDie(), i == 10) << i;
    }
}

TEST_F(WeekDragonHits, ItsCastRefusesBlowsAndSkillsButNotTouchesPoisonOrSkillProjectiles) {
    stats({});
    hero(300)->setAttack(100);
    C_MON_WEEK_DRAGON* d = dragon();
    // The cast is what blocks the blows, so the dragon has to be in it before the first hit.
    ASSERT_TRUE(d->setSkillAttack());
    double hp = d->getHp();
    EXPECT_FALSE(d->setHit(100, m_hero, 0));
    EXPECT_FALSE(d->setSkillHit(100, 0, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(d->getHp(), hp);
    d->setTouchHit(10);
    d->setPoisonHit(20);
    EXPECT_TRUE(d->setSkillBulletHit(30, 0));
    // 10 from the touch, 20 from the poison and 30 from the projectile. The two refused hits add
    // nothing.
    EXPECT_DOUBLE_EQ(hp - d->getHp(), 60);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::SKILL_ATTACK) << "none of them breaks the cast";
    hp = d->getHp();
    // Skill projectiles share a lock of one second. The try at 0.9 s fails and the one at 1.1 s
    // lands, so only 30 is lost over both.
    advance(0.9);
    EXPECT_FALSE(d->setSkillBulletHit(30, 0)) << "a second skill projectile within the second";
    advance(0.2);
    EXPECT_TRUE(d->setSkillBulletHit(30, 0)) << "past the second";
    EXPECT_DOUBLE_EQ(hp - d->getHp(), 30);
}

TEST_F(WeekDragonHits, EveryKindOfHitCutsTheBossBar) {
    // A tenth of its HP off leaves half of the top fifth: the purple bar at 50 %.
    struct Case {
        const char* what;
        std::function<void(C_MON_WEEK_DRAGON*)> hit;
    } cases[] = {
        {"a blow", [](C_MON_WEEK_DRAGON* d) { d->setHit(100000, d->getTargetUnit(), 0); }},
        {"an arrow", [](C_MON_WEEK_DRAGON* d) { d->setArrowBulletHit(100000, 0, true); }},
        {"a hero skill", [](C_MON_WEEK_DRAGON* d) { d->setSkillHit(100000, 0, 0, 0, nullptr); }},
        {"a touch", [](C_MON_WEEK_DRAGON* d) { d->setTouchHit(100000); }},
        {"poison", [](C_MON_WEEK_DRAGON* d) { d->setPoisonHit(100000); }},
        {"a skill projectile", [](C_MON_WEEK_DRAGON* d) { d->setSkillBulletHit(100000, 0); }},
    };
    for (const Case& c : cases) {
        stats({});
        hero(300)->setAttack(100);
        C_MON_WEEK_DRAGON* d = dragon();
        // 100 s is far longer than a case lasts, so no cast of the dragon's own gets in the way.
        d->setSkillTimer(100);
        c.hit(d);
        ASSERT_DOUBLE_EQ(d->getHp(), 900000) << c.what;
        advance(0.05);
        // 900,000 of 1,000,000 is 90 %, and (90 - 80) / 20 leaves the top bar at 50 %.
        EXPECT_NEAR(d->getBossBar(4)->getPercentage(), 50, 1e-3) << c.what;
        clearField();
    }
}

TEST_F(WeekDragonHits, ASkillProjectilesNumberClimbsNoHigherThanTheWindowsTop) {
    // Its box ends 30 under the window's top: the number's climb of 80 would carry it off.
    eng::Director::getInstance()->getView().setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
    stats({});
    hero(300)->setAttack(100);
    C_MON_WEEK_DRAGON* d = dragon();
    ASSERT_TRUE(d->setSkillBulletHit(30, 0));
    eng::Label* number = nullptr;
    // The damage number is not handed out, so it is looked up among the sprite's children as the
    // label with z order 1000.
    for (eng::Node* child : d->getSprite()->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(child); l && child->getLocalZOrder() == 1000) number = l;
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "30");
    advance(0.65);
    // The label moves inside the dragon's sprite, so its position is turned into window
    // coordinates before it is compared with the window's height of 270.
    const float top = d->getSprite()->convertToWorldSpace(number->getPosition()).y + 28;
    EXPECT_LE(top, 270.01f) << "its top at the end of the climb";
    // The lower bound shows that the climb is shortened to fit and not left out.
    EXPECT_GT(top, 260) << "it still climbs to the top";
}

TEST_F(WeekDragonHits, ArrowsStunOrPoisonIt) {
    stats({});
    TestHero* h = hero(300);
    h->setAttack(100);
    h->setPoisonDamage(10);
    C_MON_WEEK_DRAGON* d = dragon();
    d->setIdle();
    // Kind 2002 stuns for 2 s. The samples at 1.9 s and 2.1 s lie on either side of its end, and
    // the stun flag must go with the state.
    d->setArrowBulletHit(100, 2002, true);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::STUN);
    EXPECT_FLOAT_EQ(d->getStateDuration(C_UNITSTATE::STUN), 2);
    EXPECT_LT(d->getHp(), 1000000) << "the blow lands with its target as the attacker";
    advance(1.9);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::STUN);
    advance(0.2);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_FALSE(d->getIsStun());

    clearField();
    h = hero(300);
    h->setAttack(0.0f);
    h->setPoisonDamage(10);
    d = dragon();
    d->setSkillTimer(100);
    d->setTargetUnit(h);
    d->setArrowBulletHit(0, 5, true);
    EXPECT_TRUE(d->isPoisoned());
    // The HP is noted after the arrow, and its blow carries no damage, so what is lost from here
    // on is the poison's. At 10 a tick, 40 to 50 means four or five ticks.
    const double hp = d->getHp();
    advance(7);
    EXPECT_GE(hp - d->getHp(), 40) << "a tick a second";
    EXPECT_LE(hp - d->getHp(), 50) << "five seconds of poison tick at most five times";
}

TEST_F(WeekDragonHits, ADashEndsInADashAttackOrTheGroundStrikes) {
    stats({});
    // Column 33 is the length of the dash: 200 px from x 830 ends at 630. At 0.45 s of 0.5 s about
    // 180 px are done, which the tolerance of 25 allows for.
    setRow("monster_list_weekdungeon", 3, {{31, "1"}, {32, "0.5"}, {33, "200"}}, 40);
    hero(100);
    C_MON_WEEK_DRAGON* d = dragon();
    d->setSkillTimer(100);
    d->setIdle();
    ASSERT_TRUE(d->setDash());
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::DASH);
    advance(0.45);
    EXPECT_NEAR(d->getSprite()->getPositionX(), 630, 25) << "200 px ahead in 0.5 s";
    advance(0.1);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE) << "the hero stayed out of reach";
    clearField();

    // A hero in reach: the dash attack, with its lunge, parry window and plain bullet.
    TestHero* h = hero(700);
    d = dragon();
    d->setSkillTimer(100);
    d->setIdle();
    bullets->deleteAll();
    ASSERT_TRUE(d->setDash());
    // The reach is tested while the dash runs, so a hero this close turns it into the attack
    // within the first few frames.
    advance(0.02);
    ASSERT_EQ(d->getUnitState(), C_UNITSTATE::DASH_ATTACK);
    EXPECT_FLOAT_EQ(d->getStateDuration(C_UNITSTATE::DASH_ATTACK), 0.75f);
    const float x = d->getSprite()->getPositionX();
    // With an attack of 0.75 s the parry window opens at 0.3 of it and closes at 0.7, and the
    // bullet leaves at half. The samples come at 0.2 s, 0.25 s, 0.4 s and 0.55 s.
    advance(0.2);
    EXPECT_FALSE(d->isParring());
    advance(0.05);
    EXPECT_TRUE(d->isParring()) << "open from 0.225 s";
    EXPECT_TRUE(bullets->getBullets().empty());
    advance(0.15);
    ASSERT_EQ(bullets->getBullets().size(), 1u) << "the bullet at 0.375 s";
    // The dash attack fires kind 1, not the week's kind of the basic attack.
    EXPECT_EQ(bullets->getBullets()[0]->getFactoryType(), 1);
    advance(0.15);
    EXPECT_FALSE(d->isParring()) << "closed at 0.525 s";
    EXPECT_NEAR(d->getSprite()->getPositionX(), x - 30, 1) << "the lunge toward the hero";
    advance(0.3);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE);
    (void)h;
    clearField();

    // With the skill timer out the dash ends in the ground strikes and a new timer.
    hero(700);
    d = dragon();
    d->setSkillTimer(-1);
    d->setSkillPattern(1);
    d->setIdle();
    ASSERT_TRUE(d->setDash());
    // A single update is called by hand, so the state and the fresh timer are read before any
    // later frame can change them.
    d->updateDashState(0.01f);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    EXPECT_GE(d->getSkillTimer(), 2.0f);
    EXPECT_LE(d->getSkillTimer(), 9.9f);
}

TEST_F(WeekDragonHits, AParryPushesItAwayFromTheHeroForASecond) {
    stats({});
    struct Case {
        float heroX;
        float dx;
    } cases[] = {{300, 50}, {1200, -50}};
    for (const Case& c : cases) {
        hero(c.heroX);
        C_MON_WEEK_DRAGON* d = dragon();
        d->setTargetUnit(m_hero);
        d->setSkillTimer(100);
        d->setIdle();
        ASSERT_TRUE(d->setParring());
        advance(0.3);
        EXPECT_NEAR(d->getSprite()->getPositionX(), 830 + c.dx, 0.5) << c.heroX;
        // The push itself is over by 0.3 s, but the state is held for about a second. Without that
        // hold the dragon could start its next attack during the knock-back.
        EXPECT_EQ(d->getUnitState(), C_UNITSTATE::PARRING) << "Idle is refused while the knock-back lasts";
        advance(0.8);
        EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE) << c.heroX;
        clearField();
    }
}

// Every knock-back pushes it one step off its stand at x 830 and no further, however many come:
// piled up, a run of skill projectiles drove it past the reach of a hero whose walk stops at x 760.
TEST_F(WeekDragonHits, KnockBacksNeverPileUpPastOneStepFromItsStand) {
    stats({});
    hero(300);
    C_MON_WEEK_DRAGON* d = dragon();
    d->setTargetUnit(m_hero);
    d->setSkillTimer(100);
    d->setIdle();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(d->setSkillBulletHit(10, 0)) << i;
        // 1.1 s gets past the one-second lock on skill projectiles. A shorter wait would have the
        // next one refused.
        advance(1.1);
        EXPECT_NEAR(d->getSprite()->getPositionX(), 850, 0.5) << "after skill projectile " << i + 1;
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d->setParring()) << i;
        advance(1.1);
        // The step of 50 is measured from the stand at 830 and not from where the dragon is. After
        // the projectiles left it at 850, a piled-up parry would show 900 here.
        EXPECT_NEAR(d->getSprite()->getPositionX(), 880, 0.5) << "after parry " << i + 1;
    }
}

TEST_F(WeekDragonHits, ItShootsFromAfarWhateverItsRowSays) {
    stats({});
    // Column 17 says whether a unit is ranged and 18 how far it reaches. The dragon ignores both,
    // so a row marked as melee with a reach of 50 still gives a ranged unit with 800.
    setRow("monster_list_weekdungeon", 3, {{17, "0"}, {18, "50"}, {31, "1"}, {32, "0.5"}}, 40);
    hero(300);
    C_MON_WEEK_DRAGON* d = dragon();
    EXPECT_TRUE(d->getIsRanged());
    EXPECT_FLOAT_EQ(d->getRange(), 800);
}

}  // namespace
}  // namespace monster_test
