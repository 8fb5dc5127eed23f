// How the heroes take blows: the accuracy roll, defence and penetration, skill and projectile
// damage, the boss reactions, knock-back, stun, the revival card, and the slow motions that
// always come back to the battle's normal speed.
#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_SKILL.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

// Sends blows at a hero through its separate hit methods and reads back HP, state, position and
// game speed. Stats are written straight into the hero first, and the accuracy roll is predicted
// by reseeding the random generator. Pushes, stuns and blinding need a boss on the layer before
// the hit, and pushes, revival and slow motions also need frames to run their course.
// HeroTimeScale repeats the slow-motion tests at normal speeds 1 and 2, to catch a return to a
// fixed 1.0.
class HeroHits : public HeroFixture {
protected:
    // The roll setHit will draw first under seed s.
    static int firstRoll(unsigned s) {
        // Seeds, peeks at the first number and seeds again, so the next draw repeats it. Nothing
        // else may draw a random number between this call and setHit, or the prediction is off.
        eng::lockRandomSeed(s);
        const int r = eng::crand() % 1000;
        eng::lockRandomSeed(s);
        return r;
    }
};

TEST_F(HeroHits, TheAccuracyRollAgainstDodge) {
    struct Case {
        bool attacker;
        float acc, dod;
        int landsUpTo;  // rolls 0..landsUpTo land
    };
    // A roll from 0 to 999 lands up to (accuracy - dodge) x 10: (100 - 10) x 10 = 900, while 50
    // against 60 gives -100 and no roll can land. Without an attacker the limit is 0.
    const Case cases[] = {{true, 100, 10, 900}, {true, 50, 60, -100}, {false, 0, 0, 0}};
    for (const Case& c : cases) {
        int landed = 0, expected = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            Warrior* w = warrior();
            // A blow of 100 cannot kill a hero with a million HP, so any loss of HP means that the
            // roll landed.
            w->m_dHp = w->m_dMaxHp = 1e6;
            w->m_fDod = c.dod;
            w->m_fDef = 0;
            Monster* m = monster(120);
            m->setAttackerStats(c.acc, 0, 0, 0);
            // Drawn after both units are built, so that nothing in their set-up can use up the
            // seeded number.
            const int r = firstRoll(seed);
            expected += r <= c.landsUpTo;
            w->setHit(100, c.attacker ? m : nullptr, 0);
            landed += w->m_dHp < 1e6;
        }
        EXPECT_EQ(landed, expected) << "accuracy " << c.acc << " dodge " << c.dod;
    }
}

TEST_F(HeroHits, DamageAfterDefenceAndPenetration) {
    struct Case {
        float def, pen;
        double hit, expected;
    };
    // (1 - d %) of the blow, never below 1 % of it; d = defence - penetration, not below 0.
    const Case cases[] = {{20, 0, 100, 80}, {20, 30, 100, 100}, {150, 10, 100, 1}, {300, 0, 1000, 10}};
    // Penetration 30 against defence 20 stops at 0 and the full 100 goes through. 150 - 10 = 140
    // would leave less than nothing, so 1 % of the blow remains: 1 of 100, and 10 of 1000 in the
    // last case.
    for (const Case& c : cases) {
        Warrior* w = warrior();
        w->m_dHp = w->m_dMaxHp = 1e6;
        w->m_fDef = c.def;
        w->m_fDod = 0;
        Monster* m = monster(120);
        // Accuracy 1000 against dodge 0 puts the limit at 10000, above any roll, so chance plays
        // no part in this test.
        m->setAttackerStats(1000, c.pen, 0, 0);
        w->setHit(c.hit, m, 0);
        EXPECT_NEAR(1e6 - w->m_dHp, c.expected, 1e-6) << "defence " << c.def << " penetration " << c.pen;
    }
}

TEST_F(HeroHits, SkillAndProjectileDamageNeverGoesBelowOne) {
    Warrior* w = warrior();
    w->m_dHp = w->m_dMaxHp = 1000;
    w->m_fDefMagic = 250;
    EXPECT_TRUE(w->setSkillHit(100, 0, 0, 11, nullptr));
    EXPECT_DOUBLE_EQ(w->m_dHp, 999) << "magic defence above 100: one point";
    w->setBulletHit(100, 0);
    // A projectile meets the same floor: 999 - 1 = 998.
    EXPECT_DOUBLE_EQ(w->m_dHp, 998);
    w->m_fDefMagic = 30;
    w->setSkillHit(100, 0, 0, 11, nullptr);
    // Below 100 the magic defence works as a percentage: 30 % off 100 leaves 70.
    EXPECT_NEAR(w->m_dHp, 998 - 70, 1e-4);
}

TEST_F(HeroHits, WithoutABossSkillHitsOnlyDamage) {
    Warrior* w = warrior(300);
    w->m_dHp = w->m_dMaxHp = 1e6;
    // 35 and 119 are ids that stun and blind in the next test, where a boss is present; here the
    // same calls may cost HP and nothing more.
    for (int id : {35, 60, 72, 107, 119}) {
        for (int variant = 0; variant < 3; ++variant) {
            w->setSkillHit(10, variant, 0, id, nullptr);
            EXPECT_EQ(w->getUnitState(), C_UNITSTATE::IDLE) << id;
            EXPECT_FLOAT_EQ(w->getSprite()->getPositionX(), 300) << id;
            EXPECT_FALSE(w->getIsEyesSightDecrease()) << id;
            EXPECT_FALSE(w->hasBuff(C_UNITSTATE::BUFF_MOVE_SPEED_DOWN)) << id;
        }
    }
}

TEST_F(HeroHits, ABossSkillPushesStunsAndBlinds) {
    dm->setInGameWaveNum(1);
    Warrior* w = warrior(300);
    w->m_dHp = w->m_dMaxHp = 1e6;
    // The boss stands to the left of the hero, so away from it means towards larger x.
    monster(200, 120, true);
    w->setSkillHit(10, 2, 0, 12, nullptr);  // pushed 50 away from the boss
    // The push is a movement over time: the 50 are covered within these 0.3 s, from 300 to 350.
    seconds(0.3);
    EXPECT_NEAR(w->getSprite()->getPositionX(), 350, 0.01);
    w->setSkillHit(10, 0, 0, 35, nullptr);  // stun 2, then pushed 30
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::STUN);
    // Read before any frame runs, while the timer still holds the full stun time.
    EXPECT_FLOAT_EQ(w->m_fStateTimer, 2);
    // Ends the stun by hand, so the blinding hit starts from an idle hero.
    w->setIdle();
    w->setSkillHit(10, 1, 0, 119, nullptr);
    EXPECT_TRUE(w->getIsEyesSightDecrease());
    EXPECT_FLOAT_EQ(w->eyesSightTime, 5);
}

TEST_F(HeroHits, KnockBackDuringAJumpOrADashDoesNothing) {
    dm->setInGameWaveNum(1);
    monster(200, 120, true);
    for (int how = 0; how < 2; ++how) {
        Warrior* w = warrior(300);
        if (how == 0)
            w->setJump();
        else
            w->setDash();
        // Taken after the jump or dash has begun, so the comparison covers the knock-back alone.
        // The 0.3 s that follow are enough for a whole push in the test above.
        const float x = w->getSprite()->getPositionX();
        w->setSkillKnockBack(0, 100);
        seconds(0.3);
        EXPECT_FLOAT_EQ(w->getSprite()->getPositionX(), x) << (how == 0 ? "jump" : "dash");
    }
}

TEST_F(HeroHits, ASecondStunLastsAsLongAsTheFirstGaveIt) {
    Warrior* w = warrior();
    ASSERT_TRUE(w->setStun1(1.5f));
    EXPECT_TRUE(w->getIsStun());
    EXPECT_FALSE(w->setStun()) << "Stun may not follow Stun";
    seconds(1.6);
    ASSERT_EQ(w->getUnitState(), C_UNITSTATE::IDLE);
    // setStun takes no time of its own and uses the length that setStun1 left behind, here 1.5 s.
    ASSERT_TRUE(w->setStun());
    // The limit of 600 frames keeps a stun that never ends from hanging the test. 1.5 s is 90
    // frames, with two frames of tolerance either way.
    int frames = 0;
    while (w->getUnitState() == C_UNITSTATE::STUN && frames < 600) frame(), ++frames;
    EXPECT_NEAR(frames / 60.0, 1.5, 2.0 / 60);
}

// Each road a hit reaches the hero by counts the HP it took, and only that road: what the battle
// dump's hits_taken shows of a fight.
TEST_F(HeroHits, EachRoadOfHitsCountsTheHpItTook) {
    using Hits = C_PLAYER_HERO::HitsTaken;
    // The member pointer names the counter this road must raise, so a single loop can check any
    // road; the lambdas capture nothing and so convert to plain function pointers.
    struct Case {
        const char* road;
        bool (*hit)(Warrior*, Monster*);
        double Hits::*damage;
    };
    const Case cases[] = {
        {"melee", [](Warrior* w, Monster* m) { return w->setHit(300, m, 0); }, &Hits::meleeDamage},
        {"skill", [](Warrior* w, Monster*) { return w->setSkillHit(300, 0, 0, 11, nullptr); }, &Hits::skillDamage},
        {"projectile", [](Warrior* w, Monster*) { return w->setBulletHit(300, 0); }, &Hits::flatDamage},
        {"touch", [](Warrior* w, Monster*) { return w->setTouchHit(300); }, &Hits::flatDamage},
        {"poison", [](Warrior* w, Monster*) { return w->setPoisonHit(300); }, &Hits::poisonDamage},
    };
    for (const Case& c : cases) {
        Warrior* w = warrior();
        w->m_dHp = w->m_dMaxHp = 1e6;
        // Defence and magic defence are above 0 so that a counter holding the raw 300 instead of
        // the HP really lost would show. Dodge and resistance are 0 so that no blow is turned
        // away.
        w->m_fDef = 20;
        w->m_fDefMagic = 10;
        w->m_fDod = 0;
        w->m_fEffectResistance = 0;
        Monster* m = monster(120);
        m->setAttackerStats(1000, 0, 0, 0);
        ASSERT_TRUE(c.hit(w, m)) << c.road;
        const Hits& t = w->hitsTaken();
        // Without this check a hit that took nothing would pass the two below, as 0 equals 0.
        EXPECT_GT(t.*c.damage, 0) << c.road;
        EXPECT_NEAR(t.*c.damage, 1e6 - w->m_dHp, 1e-6) << c.road;
        // The right counter already equals the loss, so a sum equal to it as well means that the
        // others stayed at 0.
        EXPECT_NEAR(t.meleeDamage + t.skillDamage + t.flatDamage + t.poisonDamage, 1e6 - w->m_dHp, 1e-6)
            << c.road << ": no other road counts it";
    }
}

TEST_F(HeroHits, EffectResistanceTurnsAwayStunsAndPoisonTicks) {
    Warrior* w = warrior();
    w->m_fEffectResistance = 100;  // 100 x 1000 beats every roll below 100000
    w->m_dHp = w->m_dMaxHp = 100;
    EXPECT_FALSE(w->setStun1(2));
    EXPECT_FALSE(w->setPoisonHit(10));
    EXPECT_DOUBLE_EQ(w->m_dHp, 100);
}

TEST_F(HeroHits, TheRevivalCardBringsTheHeroBackAndBlastsHalfASecondLater) {
    Warrior* w = warrior();
    w->m_dHp = w->m_dMaxHp = 1000;
    w->m_fDef = 5;
    w->isResurrectionReady = true;
    w->resurrectionHpRate = 0.4f;
    // 5000 against 1000 HP is fatal, so the card steps in: the hero keeps 0.4 x 1000 = 400 HP and
    // its defence rises by 200, from 5 to 205.
    w->setSkillHit(5000, 0, 0, 0, nullptr);
    EXPECT_FALSE(w->isDie());
    EXPECT_NEAR(w->m_dHp, 400, 1e-3);
    EXPECT_FLOAT_EQ(w->m_fDef, 205);
    EXPECT_FLOAT_EQ(timeScale(), 0.75f);
    EXPECT_TRUE(skills->getSkills().empty());
    // Half a second of scheduler time at 0.75 is 40 frames.
    frame(38);
    EXPECT_TRUE(skills->getSkills().empty());
    // After 38 frames 0.475 s of scheduler time have passed and the blast must still be missing;
    // after 42 it is 0.525 s and it must be there.
    frame(4);
    ASSERT_FALSE(skills->getSkills().empty());
    C_SKILL* blast = skills->getSkills().back();
    EXPECT_EQ(blast->getType(), 22);
    EXPECT_EQ(track0(w->getSkeleton()), "start");
    // The card is used up, so a later fatal hit would not find it ready.
    EXPECT_FALSE(w->isResurrectionReady);
    seconds(0.7);  // half a second more at 0.75
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "back to the normal speed when it stands again";
}

TEST_F(HeroHits, WithoutTheCardTheHeroDiesAndWaitsForTheReviveOffer) {
    Archer* a = archer();
    a->m_dHp = a->m_dMaxHp = 10;
    a->setHit(1000, nullptr, 0);  // without an attacker only roll 0 lands: drive it directly
    a->setDie();
    EXPECT_EQ(a->getUnitState(), C_UNITSTATE::DIE);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_GT(playing("sounds/character_die_girl.mp3"), 0);
    // The same wait ends in DEAD in DeathSlowsAndDeadRestores, which calls setIsResurrection(true)
    // first. Here the hero has to stay in DIE, because setResurrection is called on it next.
    seconds(2.5);
    EXPECT_EQ(a->getUnitState(), C_UNITSTATE::DIE) << "waits for the battle scene";
    a->setResurrection();
    EXPECT_EQ(a->getUnitState(), C_UNITSTATE::IDLE);
    // Revived this way the hero gets its full maximum back, which is 10 here.
    EXPECT_DOUBLE_EQ(a->m_dHp, 10);
    EXPECT_EQ(track0(a->getSkeleton()), "start_01");
}

// Every slow motion the heroes start comes back to the battle's normal speed, not to 1.0.
class HeroTimeScale : public HeroFixture, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        normal = GetParam();
        // For 1.0 no normal speed is recorded, which covers a battle that never set one; for 2.0
        // it is recorded before the time scale changes.
        if (normal != 1.0f) C_BATTLE_CLOCK::setNormalSpeed(normal);
        C_BATTLE_CLOCK::setTimeScale(normal);
    }
    float normal = 1.0f;
};

TEST_P(HeroTimeScale, AHitPauseShowsOneTenthThenTheNormalSpeed) {
    dm->setIsStopMotion(true);
    Warrior* w = warrior();
    monster(130);
    w->setAttack(nullptr);
    w->setAttackCount(1);
    bool paused = false;
    // The hit falls on a later frame of the attack, so the loop looks for the pause and stops on
    // the first frame that shows it.
    for (int i = 0; i < 20 && !paused; ++i) {
        frame();
        paused = timeScale() == 0.1f;
    }
    EXPECT_TRUE(paused);
    frame(4);
    EXPECT_FLOAT_EQ(timeScale(), normal);
}

TEST_P(HeroTimeScale, AParriedBulletSlowsToOneFifthForASchedulerFifthOfASecond) {
    Warrior* w = warrior(100);
    monster(400, 120, true);
    C_BULLET* bolt = bullets->createBullet(1081, 10, 0, 1081);
    ASSERT_NE(bolt, nullptr);
    // The bolt has to be near the warrior, here 30 ahead, before setParring is called, as that
    // call decides at once whether a bullet is parried.
    bolt->getSprite()->setPosition(130, 120);
    layer->addChild(bolt->getSprite());
    ASSERT_TRUE(w->setParring());
    EXPECT_TRUE(w->isBulletParried);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::PARRING_ATTACK);
    // The slow motion is an absolute speed: 0.2 at normal speed 2 as well, not a fifth of 2.
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    frame(58);  // 0.2 s at a fifth of the speed is 60 frames
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    // 58 frames are two short of the end and 61 are one past it, so the return is pinned to within
    // a few frames.
    frame(3);
    EXPECT_FLOAT_EQ(timeScale(), normal);
}

TEST_P(HeroTimeScale, DeathSlowsAndDeadRestores) {
    Warrior* w = warrior();
    w->setDie();
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    // Marks the revival as already used, so that DIE runs on into DEAD, and DEAD is what brings
    // the normal speed back.
    dm->setIsResurrection(true);
    seconds(2.5);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::DEAD);
    EXPECT_FLOAT_EQ(timeScale(), normal);
}

// The TEST_P bodies run through this line, once for each value. The lambda supplies the name
// endings, since a test name may not contain the dot of 1.0.
INSTANTIATE_TEST_SUITE_P(NormalSpeeds, HeroTimeScale, ::testing::Values(1.0f, 2.0f),
                         [](const ::testing::TestParamInfo<float>& i) { return i.param == 1.0f ? "None" : "Two"; });

TEST_F(HeroHits, TheParryCounterIsSkillHundredWithTheMagicAttack) {
    Warrior* w = warrior(100);
    w->m_dAtkMagic = 640;
    monster(400, 120, true);
    C_BULLET* bolt = bullets->createBullet(1081, 10, 0, 1081);
    bolt->getSprite()->setPosition(130, 120);
    layer->addChild(bolt->getSprite());
    ASSERT_TRUE(w->setParring());
    // The counter comes some frames after the parry, and those pass in slow motion. Stopping as
    // soon as it exists lets the checks see it as it was created.
    for (int i = 0; i < 120 && skills->getSkills().empty(); ++i) frame();
    ASSERT_FALSE(skills->getSkills().empty());
    C_SKILL* counter = skills->getSkills().back();
    EXPECT_EQ(counter->getType(), 100);
    EXPECT_EQ(counter->getFacing(), 1);
    // Facing right it scales the magic attack by the player's own skill value (no runes).
    EXPECT_NEAR(counter->getAtk(), 640 * dm->getSkillEffectValue(0, 0) * static_cast<double>(0.01f), 1e-3);
    // The counter starts 100 ahead of the warrior at 100.
    EXPECT_FLOAT_EQ(counter->getSprite()->getPositionX(), 200);
    EXPECT_TRUE(dm->getIsSuccessParrying());
}

TEST_F(HeroHits, ABlowDuringAParriedBossWindowBecomesTheCounter) {
    Warrior* w = warrior(100);
    Monster* boss = monster(130, 120, true);
    boss->setParryWindow(true);
    w->setTargetUnit(boss);
    // Against a boss the parry only arms here: the flag is set, and the counter waits for the
    // boss's own blow.
    ASSERT_TRUE(w->setParring());
    EXPECT_TRUE(w->isBossParrySuccess);
    const double hp = w->m_dHp;
    boss->setAttackerStats(1000, 0, 0, 0);
    // Accuracy 1000 would make the blow land, so unchanged HP shows that the parry took it. The
    // boss is told through its setParring, and the slow motion is 0.25, not the 0.2 of a parried
    // bullet.
    w->setHit(50, boss, 0);
    EXPECT_DOUBLE_EQ(w->m_dHp, hp);
    EXPECT_TRUE(boss->parried);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::PARRING_ATTACK);
    EXPECT_FLOAT_EQ(timeScale(), 0.25f);
}

}  // namespace
}  // namespace battle_test
