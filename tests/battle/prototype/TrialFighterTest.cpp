/*
 * Tests the two trial fighters, the player's hero and its double, side by side: mostly tables of
 * rows that build a fresh fighter, force its fields, act once and compare the result. Dice are
 * fixed by queueing random numbers just before a blow, and time is stepped either by update1() on
 * one unit or by advance() on the whole field. The data manager, battle clock and random queue are
 * shared by all the tests, so a test that changes swing mode or speed has to put it back. Fighters
 * and foes are handed to the unit manager, and deleteAll() clears them between rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/effects/C_SKILL.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/prototype/C_HERO_01.h"
#include "battle/units/prototype/C_HERO_COPY.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/battle/copies/ArenaFixture.h"
#include "tests/state/StoreFixture.h"

namespace battle_test {
namespace {

// Re-declares inherited members as public so that tests can set and read them directly. The object
// is still a T and runs its real code, and it converts to C_TRIAL_FIGHTER* wherever both kinds
// share a loop. T must have every member named here or the template does not compile.
template <class T>
class OpenTrial : public T {
public:
    using T::m_dAtkLarge;
    using T::m_dAtkLargeBase;
    using T::m_dAtkMagic;
    using T::m_dAtkSmall;
    using T::m_dAtkSmallBase;
    using T::m_dHp;
    using T::m_dHpBase;
    using T::m_dMaxHp;
    using T::m_dMp;
    using T::m_dSkillMp;
    using T::m_fAcc;
    using T::m_fDef;
    using T::m_fDefMagic;
    using T::m_fDod;
    using T::m_fStateTime;
    using T::m_fStateTimer;
    using T::m_isBoss;
};
using Hero = OpenTrial<C_HERO_01>;
using Copy = OpenTrial<C_HERO_COPY>;

// A foe with an instant-kill chance.
class Killer : public Monster {
public:
    Killer(eng::Node* layer, const Spec& s, float die) : Monster(layer, s) { m_fDie = die; }
};

// Supplies the fighters and foes for the tests. Pointers from make() and killer() belong to the
// unit manager once pushed and must not be used after units->deleteAll().
class TrialFighterTest : public ArenaFixture {
protected:
    void TearDown() override {
        // The time scale is static and a hero's death changes it, so it goes back to 1 here even
        // when a test stops early on a failed assertion.
        C_BATTLE_CLOCK::setTimeScale(1);
        ArenaFixture::TearDown();
    }
    // With stock false the fighter keeps the stats setUnit() gave it, which is what the tests that
    // compare against the data manager need.
    template <class T>
    T* make(float x = 200, bool stock = true) {
        auto* u = new T();
        u->setUnit(layer, {x, 260}, {400, 260}, 0, 0, 0, 0, 0, eng::Rect(0, 0, 130, 100), 1.5f, 1.5f, false, 0, 0);
        units->pushBattleUnit(u);
        // The test store's character has no HP of its own.
        if (stock) u->m_dHp = u->m_dMaxHp = u->m_dHpBase = 5000;
        return u;
    }
    Killer* killer(float x, float acc, float die = 0, float crt = 0) {
        StandInUnit::Spec s;
        s.at = {x, 260};
        s.type = 10;
        s.w = 130;
        s.h = 100;
        // Large enough that no blow in these tests kills the foe, so the damage dealt can be read
        // as 1e9 less its HP.
        s.hp = 1e9;
        auto* m = new Killer(layer, s, die);
        m->setAttackerStats(acc, 0, crt, 0);
        units->pushBattleUnit(m);
        return m;
    }
    // Casts are counted as a difference around an action, since the skill list may still hold
    // those of earlier rows.
    int castCount() const { return static_cast<int>(skills->getSkills().size()); }
};

TEST_F(TrialFighterTest, BothTakeTheSelectedCharactersStatsAndDifferAsTheirTableSays) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const int c = dm->getCharacterType();
    Hero* h = make<Hero>(200, false);
    Copy* k = make<Copy>(200, false);
    for (C_TRIAL_FIGHTER* u : {static_cast<C_TRIAL_FIGHTER*>(h), static_cast<C_TRIAL_FIGHTER*>(k)}) {
        EXPECT_DOUBLE_EQ(u->getHp(), dm->getHp(c));
        EXPECT_DOUBLE_EQ(u->getMp(), dm->getMp(c));
        EXPECT_DOUBLE_EQ(u->getAtkSmall(), dm->getATK_Min(c));
        EXPECT_DOUBLE_EQ(u->getAtkLarge(), dm->getATK_Max(c));
        EXPECT_FLOAT_EQ(u->getAcc(), static_cast<float>(dm->getACC(c)));
        EXPECT_TRUE(u->isSmall());
        EXPECT_EQ(u->getUnitType(), 0);
        ASSERT_NE(u->getSkeleton(), nullptr) << "the costume skeleton";
        EXPECT_NE(u->getHitEffect(), nullptr);
        EXPECT_FALSE(u->getHitEffect()->isVisible());
        // Both recover 2 % of their HP, and only the hero adds the character's own rate: with 1000
        // HP and a rate of 0.03 the hero gets 50 and the double 20.
        EXPECT_FLOAT_EQ(u->getHpRevival(), static_cast<float>(u->getHp() * (0.02 + (u == h ? dm->getHP_RES(c) : 0))));
    }
    struct Row {
        const char* what;
        double hero, copy;
    };
    // The hero's skill costs and cooldowns are read from the data manager, while the double's are
    // fixed numbers that hold whichever character is selected.
    const Row rows[] = {
        {"boss flag", 1, 0},
        {"stun chance", 100, 0},
        {"skeleton scale", 0.1, 0.15},
        {"skeleton red", 255, 0},
        {"hp bar", -1, 100},
        {"stun seconds", 3, 3},
        {"die seconds", 1, 1},
        {"attack seconds", 0.5, 0.5},
        {"skill 0 mp", dm->getSkillNeedMp(c, 0), 20},
        {"skill 7 mp", dm->getSkillNeedMp(c, 7), 50},
        {"skill 12 mp", dm->getSkillNeedMp(c, 12), 100},
        {"skill 7 cool", dm->getSkillCooltimeValue(c, 7), 18},
        {"skill 15 cool", dm->getSkillCooltimeValue(c, 15), 15},
    };
    // Generic because Hero and Copy open their protected members separately; a shared
    // C_TRIAL_FIGHTER pointer could not reach m_isBoss or m_fStateTime.
    auto read = [](auto* u, const std::string& what) -> double {
        if (what == "boss flag") return u->m_isBoss;
        if (what == "stun chance") return u->getStunChance();
        if (what == "skeleton scale") return u->getSkeleton()->getScale();
        if (what == "skeleton red") return u->getSkeleton()->getColor().r;
        if (what == "hp bar") return u->hpPercent();
        if (what == "stun seconds") return u->m_fStateTime[C_UNITSTATE::STUN];
        if (what == "die seconds") return u->m_fStateTime[C_UNITSTATE::DIE];
        if (what == "attack seconds") return u->m_fStateTime[C_UNITSTATE::ATTACK];
        if (what == "skill 0 mp") return u->getSkillMp(0);
        if (what == "skill 7 mp") return u->getSkillMp(7);
        if (what == "skill 12 mp") return u->getSkillMp(12);
        if (what == "skill 7 cool") return u->getSkillCool(7);
        // The last label has no test of its own, so a misspelt one would also end up here and read
        // skill 15's cooldown.
        return u->getSkillCool(15);
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(read(h, r.what), r.hero, 1e-5) << "hero " << r.what;
        EXPECT_NEAR(read(k, r.what), r.copy, 1e-5) << "copy " << r.what;
    }
}

TEST_F(TrialFighterTest, BothKeepTheSelectedCharactersElementAttacksByProperty) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const int c = dm->getCharacterType();
    C_DATA_MANAGER_TestAccess::setElementAttacks(dm, c, 12, 34, 56, 78, 90);
    Hero* h = make<Hero>(200, false);
    Copy* k = make<Copy>(200, false);
    // The store is zeroed after the fighters are made, so the figures below can only come from
    // what each fighter took over at creation.
    C_DATA_MANAGER_TestAccess::setElementAttacks(dm, c, 0, 0, 0, 0, 0);
    struct Row {
        int property;  // 1 fire, 2 tree, 3 water, 4 dark, 5 light
        float attack;
    } rows[] = {{1, 34}, {2, 12}, {3, 56}, {4, 90}, {5, 78}, {0, 0}, {6, 0}};
    // The property numbers do not follow the argument order above: property 1 reads the second
    // value, 34, and property 2 the first, 12. Numbers outside 1 to 5 give 0.
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(h->getElementAttack(r.property), r.attack) << "hero, property " << r.property;
        EXPECT_FLOAT_EQ(k->getElementAttack(r.property), r.attack) << "copy, property " << r.property;
    }
}

TEST_F(TrialFighterTest, MeleeBlowsLandByTheirThresholdsAndFloors) {
    struct Row {
        bool copy;
        float acc, dod;  // acc < 0: no attacker
        int roll;
        float def;
        double taken;  // -1: a miss
    };
    // The first pair shows the truncation: 50 less 10, times 10, gives 400, so roll 400 lands and
    // 401 misses. Unrounded, 40.7 would give 407 and let 401 land. For the double, 0 less 50 is
    // negative and is raised to 100.
    const Row rows[] = {
        {false, 50.9f, 10.2f, 400, 0, 1000},  // whole accuracy less whole dodge, x 10
        {false, 50.9f, 10.2f, 401, 0, -1},
        {false, -1, 0, 0, 0, 1000},           // no attacker: only the roll 0
        {false, -1, 0, 1, 0, -1},
        {false, 100, 0, 0, 30, 700},
        {false, 100, 0, 0, 200, 10},          // at least 1 %
        {true, 0, 50, 100, 0, 1000},          // the double's threshold is at least 100
        {true, 0, 50, 101, 0, -1},
        {true, -1, 0, 1, 0, -1},
        {true, 100, 0, 0, 200, 0},            // no floor
    };
    for (const Row& r : rows) {
        C_TRIAL_FIGHTER* u = nullptr;
        if (r.copy) {
            Copy* k = make<Copy>();
            k->m_fDod = r.dod;
            k->m_fDef = r.def;
            k->m_dHp = k->m_dMaxHp = 1e6;
            u = k;
        } else {
            Hero* h = make<Hero>();
            h->m_fDod = r.dod;
            h->m_fDef = r.def;
            h->m_dHp = h->m_dMaxHp = 1e6;
            u = h;
        }
        C_UNIT* a = r.acc < 0 ? nullptr : killer(400, r.acc);
        // A blow may leave queued numbers unused, so the queue is emptied before the next row's
        // roll goes in first. The 999s keep later chance rolls from succeeding.
        eng::clearQueuedRandom();
        eng::queueRandom({r.roll, 999, 999});
        // setHit() returns true for a miss as well, so only the HP tells whether the blow landed.
        ASSERT_TRUE(u->setHit(1000, a, 0));
        EXPECT_NEAR(1e6 - u->getHp(), r.taken < 0 ? 0 : r.taken, 1e-6) << r.copy << " roll " << r.roll;
        units->deleteAll();
    }
    // Over every roll, a double whose dodge beats the accuracy is still hit 101 times in 1000.
    Copy* k = make<Copy>();
    k->m_fDod = 90;
    k->m_dHp = k->m_dMaxHp = 1e9;
    C_UNIT* a = killer(400, 10);
    int landed = 0;
    // Accuracy 10 less dodge 90 is far below zero, so the threshold is the floor of 100. The
    // comparison includes it, and rolls 0 to 100 make 101 hits.
    for (int roll = 0; roll < 1000; ++roll) {
        const double before = k->getHp();
        eng::clearQueuedRandom();
        eng::queueRandom({roll, 999, 999});
        k->setHit(10, a, 0);
        if (k->getHp() < before) ++landed;
    }
    EXPECT_EQ(landed, 101);
}

TEST_F(TrialFighterTest, AnInstantKillEndsTheDoubleOrTakesATenthOfABoss) {
    struct Row {
        bool boss;
        double hpAfter;
        bool dies;
    };
    // The boss loses a tenth of 8000, not of the 5000 it has left, and the ordinary 10 damage is
    // not taken on top: 5000 less 800 is 4200.
    const Row rows[] = {{false, 0, true}, {true, 5000 - 800, false}};
    for (const Row& r : rows) {
        Copy* k = make<Copy>();
        k->m_isBoss = r.boss;
        k->m_dHp = 5000;
        k->m_dHpBase = k->m_dMaxHp = 8000;
        // Accuracy 100 puts the hit threshold at 1000, above any roll queued here, so the blow
        // cannot miss.
        C_UNIT* a = killer(400, 100, 100);
        eng::clearQueuedRandom();
        eng::queueRandom({0, 999});
        ASSERT_TRUE(k->setHit(10, a, 0));
        EXPECT_DOUBLE_EQ(k->getHp(), r.hpAfter) << r.boss;
        EXPECT_EQ(k->getUnitState() == C_UNITSTATE::DIE, r.dies);
        if (r.dies) {
            EXPECT_FALSE(k->getSprite()->isVisible());
            EXPECT_NE(layer->getChildByName("smoke"), nullptr) << "a puff of smoke";
        }
        units->deleteAll();
    }
    // Without an attacker there is no roll to kill.
    Copy* k = make<Copy>();
    const double hp = k->getHp();
    eng::clearQueuedRandom();
    // Roll 0 is the only one that lands without an attacker, so the blow must cost some HP but not
    // end the double.
    eng::queueRandom({0});
    k->setHit(1, nullptr, 0);
    EXPECT_LT(k->getHp(), hp);
    EXPECT_GT(k->getHp(), 0);
}

TEST_F(TrialFighterTest, OnlyTheDoubleIsThrownBySkillHitsAndShowsItsBar) {
    struct Row {
        bool copy;
        float x;
        int kind;
        float landsAt;
    };
    const Row rows[] = {
        {true, 200, 0, 190}, {true, 200, 5, 190}, {true, 40, 2, 40},  // at x 50 or less it stays
        {true, 200, 6, 200}, {true, 200, 13, 200},                    // kinds 6 and up: no throw
        {false, 200, 0, 200}, {false, 200, 2, 200},                   // the hero is never thrown
    };
    for (const Row& r : rows) {
        C_TRIAL_FIGHTER* u = r.copy ? static_cast<C_TRIAL_FIGHTER*>(make<Copy>(r.x)) : make<Hero>(r.x);
        // Only the double gets a magic defence: 1000 is halved to 500, which leaves 4500 of 5000,
        // the 90 % its bar must show. The hero takes the full 1000.
        if (r.copy) static_cast<Copy*>(u)->m_fDefMagic = 50;
        ASSERT_TRUE(u->setSkillHit(1000, r.kind, 0, 0, nullptr));
        EXPECT_NEAR(u->getHp(), r.copy ? 4500 : 4000, 1e-6) << "magic defence 50 halves the double's";
        EXPECT_EQ(u->getAnimationName(), "hit");
        if (r.copy) {
            EXPECT_NEAR(u->hpPercent(), 90, 1e-3);
        }
        // The throw moves the sprite over time, so the position is read only after half a second
        // of frames. Kinds 0 and 5 shift it 10 to the left.
        advance(0.5);
        EXPECT_FLOAT_EQ(u->getSprite()->getPositionX(), r.landsAt) << r.copy << " kind " << r.kind;
        units->deleteAll();
    }
}

TEST_F(TrialFighterTest, SkillCastsSpendWhatTheMpCoversAndSkillThreeKeepsTheState) {
    struct Row {
        int skill;
        double mp;  // before the cast; the cost is 50
        int casts;
        C_UNITSTATE::E_STATE state;
        double mpAfter;
    };
    const Row rows[] = {
        {3, 100, 1, C_UNITSTATE::IDLE, 50},
        {0, 100, 3, C_UNITSTATE::SKILL_ATTACK, 50},
        {0, 40, 3, C_UNITSTATE::SKILL_ATTACK, 40},  // too little MP: it casts all the same
        {11, 100, 15, C_UNITSTATE::SKILL_ATTACK, 50},
        {14, 100, 20, C_UNITSTATE::SKILL_ATTACK, 50},
        {16, 100, 0, C_UNITSTATE::IDLE, 100},
    };
    for (const Row& r : rows) {
        Hero* h = make<Hero>();
        // A flat cost for every skill makes the rows independent of the character's own table: 100
        // MP becomes 50 wherever the cost is taken.
        for (double& cost : h->m_dSkillMp) cost = 50;
        h->m_dMp = r.mp;
        h->m_dAtkMagic = 1000;
        const int before = castCount();
        // The return value is true for skill 16 too, though it casts nothing, spends nothing and
        // leaves the fighter idle; it does not prove that a cast happened.
        EXPECT_TRUE(h->setSkillAttack(layer, r.skill, 1.0f, 0));
        EXPECT_EQ(castCount() - before, r.casts) << r.skill;
        EXPECT_EQ(h->getUnitState(), r.state) << r.skill;
        EXPECT_DOUBLE_EQ(h->getMp(), r.mpAfter) << r.skill;
        units->deleteAll();
    }
    // Skill 12 with nobody to aim at: five casts of a fifth of the magic attack, whatever the swing.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    Hero* h = make<Hero>();
    h->m_dAtkMagic = 1000;
    const int before = castCount();
    ASSERT_TRUE(h->setSkillAttack(layer, 12, 1.0f, 0));
    ASSERT_EQ(castCount() - before, 5);
    // New casts are expected at the end of the list, so those from index before onwards belong to
    // this call. Each carries 1000 / 5 = 200.
    for (int i = before; i < castCount(); ++i) {
        EXPECT_FLOAT_EQ(skills->getSkills()[static_cast<size_t>(i)]->getAtk(), 200);
        EXPECT_EQ(skills->getSkills()[static_cast<size_t>(i)]->getType(), 12);
    }
    (void)dm;
    // The double only answers whether it could.
    Copy* k = make<Copy>();
    const int n = castCount();
    EXPECT_TRUE(k->setSkillAttack(layer, 0, 1.0f, 0));
    EXPECT_EQ(castCount(), n);
    EXPECT_EQ(k->getUnitState(), C_UNITSTATE::IDLE);
}

TEST_F(TrialFighterTest, APotionBoostRunsOutAndItsStatKeepsFallingBackToTheBase) {
    Hero* h = make<Hero>();
    h->m_dAtkLarge = h->m_dAtkLargeBase = 100;
    h->setPotion(5);
    EXPECT_TRUE(h->isPowerUp());
    EXPECT_GT(h->getAtkLarge(), h->m_dAtkLargeBase);
    // The bound of 6000 frames, 100 s at 60 a second, only stops the loop from hanging should the
    // boost never run out.
    for (int i = 0; i < 6000 && h->isPowerUp(); ++i) h->update1(1.0f / 60);
    EXPECT_FALSE(h->isPowerUp()) << "the timer ran out";
    EXPECT_DOUBLE_EQ(h->getAtkLarge(), h->m_dAtkLargeBase);
    // The large attack is raised by hand with no boost running; one update must pull it back to
    // the base. A lasting change therefore has to go into the base field as well.
    h->m_dAtkLarge = h->m_dAtkLargeBase + 500;
    h->update1(1.0f / 60);
    EXPECT_DOUBLE_EQ(h->getAtkLarge(), h->m_dAtkLargeBase) << "every frame at 0";
    // The speed potion never takes the swing interval to 0 or below.
    h->setPotion(4);
    EXPECT_TRUE(h->isSpeedUp());
    EXPECT_GE(h->getAttackSpeed(), 0.05f);
    EXPECT_LT(h->getAttackSpeed(), 1.0f);
}

TEST_F(TrialFighterTest, ABlowLandsAtAFifthOfTheSwingAndTheSwingEndsAtHalf) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setSwingModeOn(false);
    Hero* h = make<Hero>(200);
    Killer* foe = killer(210, 0);
    // The spent power boost puts the blows back to their bases every frame.
    h->m_dAtkSmall = h->m_dAtkLarge = h->m_dAtkSmallBase = h->m_dAtkLargeBase = 40;
    ASSERT_TRUE(h->setAttack(foe));
    EXPECT_NEAR(h->getHitTime(), 0.175, 1e-6);
    EXPECT_NEAR(h->getSoundTime(), 0.1, 1e-6);
    int frames = 0;
    // The hit time of 0.175 s still has 0.005 left after 17 steps of 0.01, so the 18th step is the
    // one that lands the blow.
    while (h->isAttackPending() && frames < 100) {
        h->update1(1.0f / 100);
        ++frames;
    }
    EXPECT_EQ(frames, 18) << "the hit timer goes below 0 on the 18th hundredth";
    EXPECT_NEAR(1e9 - foe->getHp(), 40, 1e-6);
    // The count carries on from the loop above, so 51 is measured from setAttack(): the
    // half-second swing ends on the first step that takes its timer below 0.
    while (h->getUnitState() == C_UNITSTATE::ATTACK && frames < 100) {
        h->update1(1.0f / 100);
        ++frames;
    }
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::IDLE);
    units->deleteAll();

    // In swing mode the hero's blows take the gauge; the double's never do.
    struct Row {
        bool copy;
        double blow;
    };
    dm->setSwingModeOn(true);
    dm->setSwingGagePoint(1.5f);
    // The gauge of 1.5 turns the hero's 40 into 60, while the double's blow stays at 40.
    for (const Row& r : {Row{false, 60}, Row{true, 40}}) {
        C_TRIAL_FIGHTER* u = r.copy ? static_cast<C_TRIAL_FIGHTER*>(make<Copy>(200)) : make<Hero>(200);
        Killer* k = killer(210, 0);
        if (r.copy) {
            static_cast<Copy*>(u)->m_dAtkSmall = static_cast<Copy*>(u)->m_dAtkLarge = 40;
        } else {
            Hero* h2 = static_cast<Hero*>(u);
            // The hero needs its bases set as well, or the first update would put the attack back
            // before the blow lands.
            h2->m_dAtkSmall = h2->m_dAtkLarge = h2->m_dAtkSmallBase = h2->m_dAtkLargeBase = 40;
        }
        ASSERT_TRUE(u->setAttack(k));
        // Twenty steps pass the landing on the 18th but stay short of the swing's end, so exactly
        // one blow is measured.
        for (int i = 0; i < 20; ++i) u->update1(1.0f / 100);
        EXPECT_NEAR(1e9 - k->getHp(), r.blow, 1e-3) << r.copy;
        units->deleteAll();
    }
    // The swing settings live in the data manager singleton and would otherwise carry over into
    // later tests.
    dm->setSwingModeOn(false);
    dm->setSwingGagePoint(1.0f);
}

TEST_F(TrialFighterTest, HitsInStunSkillAttackAndDeath) {
    // A skill hit in a stun restarts the timer: the stun ends 1.0 s after it.
    Hero* h = make<Hero>();
    ASSERT_TRUE(h->setStun());
    EXPECT_TRUE(h->getIsStun());
    // One second of the 3 s stun passes before the skill hit. Without the restart about 200 more
    // steps would remain; with it the stun ends after about 101, give or take one for float
    // rounding.
    for (int i = 0; i < 100; ++i) h->update1(1.0f / 100);
    EXPECT_TRUE(h->setSkillHit(1, 2, 0, 0, nullptr));
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::STUN);
    EXPECT_EQ(h->getAnimationName(), "hit");
    int frames = 0;
    while (h->getUnitState() == C_UNITSTATE::STUN && frames < 500) {
        h->update1(1.0f / 100);
        ++frames;
    }
    EXPECT_NEAR(frames, 101, 1);

    // In SkillAttack only the touch gets through.
    Hero* caster = make<Hero>();
    ASSERT_TRUE(caster->setSkillAttack(layer, 0, 1.0f, 0));
    const double hp = caster->getHp();
    EXPECT_FALSE(caster->setHit(10, nullptr, 0));
    EXPECT_FALSE(caster->setSkillHit(10, 2, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(caster->getHp(), hp);
    // Defence is cleared so that the touch takes its full 10 and the HP can be compared exactly.
    caster->m_fDef = 0;
    EXPECT_TRUE(caster->setTouchHit(10));
    EXPECT_DOUBLE_EQ(caster->getHp(), hp - 10);

    // The hero's death plays at half speed and gives the battle its own speed back.
    C_BATTLE_CLOCK::setNormalSpeed(2.0f);
    C_BATTLE_CLOCK::setTimeScale(2.0f);
    Hero* dying = make<Hero>();
    dying->m_fDefMagic = 0;
    // One point more than the fighter has, with magic defence at 0, is sure to kill, and the HP
    // must stop at 0 instead of going to -1.
    EXPECT_TRUE(dying->setSkillHit(dying->getHp() + 1, 0, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(dying->getHp(), 0);
    // The slow motion is 0.5 outright, not half of the current 2.0, which would be 1.0.
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.5f);
    // Dying lasts 1 s, about 60 of these steps. update1() is given its step directly, so the
    // slowed clock does not stretch the loop.
    for (int i = 0; i < 120 && !dying->isDead(); ++i) dying->update1(1.0f / 60);
    EXPECT_TRUE(dying->isDead());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f);
    // TearDown() restores only the time scale, so the normal speed has to be reset here.
    C_BATTLE_CLOCK::resetNormalSpeed();
}

}  // namespace
}  // namespace battle_test
