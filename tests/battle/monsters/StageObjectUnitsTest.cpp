/*
 * Runs four kinds of stage object through the same life: building, first Idle, attack, hits,
 * buffs, summoning and death. setStats() writes their stat row and object() builds them from it,
 * aimed at the hero's x, so the row and the hero have to be in place first. Time then moves in
 * steps, and small collectors such as salvo() and mobs() pick the results out of the shared layer,
 * bullet and unit lists. Where chance decides, the random seed is locked right before the draw
 * that matters. Loops end a round with clearField(), which takes the hero away too, so he is
 * placed again for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_GOODS.h"
#include "battle/monsters/C_OBJECT_04_UNIT.h"
#include "battle/monsters/C_OBJECT_06_UNIT.h"
#include "battle/monsters/C_OBJECT_09_UNIT.h"
#include "battle/monsters/C_SUMMON_UNIT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER_HOOKS.h"
#include "tests/battle/monsters/MonsterFixture.h"
#include "ui/C_DAMAGE.h"

namespace monster_test {
namespace {

// 104 and 106 carry an aura and stay in Idle, 107 calls monsters when it attacks, and 109 walks to
// the hero and shoots.
constexpr int kTypes[] = {104, 106, 107, 109};
// Level 20 is the tests' own row: an object that survives the hits, with no defences or
// resistances unless a test sets them.
constexpr int kLevel = 20;

// Supplies a hero's fire attack through the data manager's hook. The value is read at the time of
// the call, so a test can change it between hits without setting the hook again.
struct FireHooks : C_DATA_MANAGER_HOOKS {
    double fire = 0;
    C_POWER_INPUT getPowerInput(int) override {
        C_POWER_INPUT s;
        s.ATK_FIRE = fire;
        return s;
    }
};

class StageObjectUnits : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        setStats({});
    }
    // The data manager was handed a pointer to this fixture's own member, so it has to let go of
    // it before the fixture is destroyed.
    void TearDown() override {
        dm->setHooks(nullptr);
        MonsterFixture::TearDown();
    }
    // Starts from the defaults on each call and lays the given cells over them. A defence of 150
    // set in column 12 by one case is therefore 0 again in the next unless that case passes it
    // too.
    void setStats(const std::map<int, std::string>& stats) {
        std::map<int, std::string> cells = {{11, "1000000"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "0"},
                                            {16, "0"},       {18, "0"}, {20, "300"}};
        for (const auto& [c, v] : stats) cells[c] = v;
        setRow("monster_stat", kLevel, cells);
    }
    // As the stage gimmicks create them: unit 1, move target (hero x, y), scale factor 1.0.
    C_ACTIVE_STAGE_OBJECT* object(int type, eng::Vec2 at, float scale = 1.0f, int bossFlag = 0) {
        // Without a hero the object's move target is its own position.
        const float heroX = m_hero ? m_hero->getSprite()->getPositionX() : at.x;
        return dynamic_cast<C_ACTIVE_STAGE_OBJECT*>(units->createMon(layer, at, eng::Vec2(heroX, at.y), 1, kLevel,
                                                                    0, type, bossFlag, eng::Rect(0, 0, 80, 60),
                                                                    1.0f, scale, false, 0, 0));
    }
    // Returns a copy in the layer's child order. Callers may remove the numbers from the layer
    // while looping over the result, and may compare the order in which they were shown.
    std::vector<C_DAMAGE*> numbers() const {
        std::vector<C_DAMAGE*> out;
        for (eng::Node* n : layer->getChildren())
            if (auto* d = dynamic_cast<C_DAMAGE*>(n)) out.push_back(d);
        return out;
    }
    // The order of the bullet list is kept, and the walker's test takes entry i as the shot that
    // leaves i times 0.2 s after the first.
    std::vector<C_BULLET*> salvo() const {
        std::vector<C_BULLET*> out;
        for (C_BULLET* b : bullets->getBullets())
            if (b && b->getFactoryType() == 1) out.push_back(b);
        return out;
    }
    // The cast picks out the stage monsters. Neither the stage objects nor the units that addMon()
    // puts in as a crowd are counted.
    std::vector<C_MON_TEST*> mobs() const {
        std::vector<C_MON_TEST*> out;
        for (C_UNIT* u : units->getUnitList())
            if (auto* m = dynamic_cast<C_MON_TEST*>(u)) out.push_back(m);
        return out;
    }
    int pickups(const char* kind) const {
        int n = 0;
        for (C_GOODS* g : goods->getGoods())
            if (g && g->className() == kind) ++n;
        return n;
    }
    // The first seed at or after `from` whose next draw gives r % mod inside [lo, hi].
    static unsigned seedWhoseDraw(int mod, int lo, int hi, unsigned from = 1) {
        // There is no upper bound, so the range from lo to hi must be one that r % mod can reach,
        // or the search does not end. It leaves the generator one draw past the seed, which is why
        // the caller locks the returned seed again.
        for (unsigned i = from;; ++i) {
            eng::lockRandomSeed(seedNo(i));
            const int r = eng::crand() % mod;
            if (r >= lo && r <= hi) return seedNo(i);
        }
    }
    FireHooks hooks;
};

TEST_F(StageObjectUnits, EachClassIsBuiltFromRowOneWithItsOwnSizeAndTimes) {
    struct Case {
        int type;
        eng::Size box;       // the class's default box (scale factor 0)
        float bodyScale, barY;
        // Applied to the row's health of 1000000, so 107 is built with 800000 and 109 with
        // 1200000.
        double hpFactor;
        float attackTime;    // 0: column 31 of row 1
        bool ranged, aura;
    } cases[] = {
        {104, {30, 100}, 0.3f, 135, 1.0, 0, false, true},
        {106, {40, 100}, 0.25f, 115, 1.0, 0, false, true},
        {107, {100, 100}, 0.5f, 120, 0.8, 2.0f, true, false},
        {109, {40, 100}, 0.4f, 140, 1.2, 2.0f, true, false},
    };
    hero(900);
    for (const Case& c : cases) {
        // Scale 0 gives the sizes fixed in the class, and scale 1 takes box, body scale, range and
        // bar height from row 1 of the table.
        for (float scale : {0.0f, 1.0f}) {
            C_ACTIVE_STAGE_OBJECT* o = object(c.type, {300, 90}, scale);
            ASSERT_NE(o, nullptr) << c.type;
            const std::string what = std::to_string(c.type) + " at scale " + std::to_string(scale);
            EXPECT_EQ(o->getUnitType(), c.type);
            EXPECT_EQ(o->getUnitNum(), 1);
            EXPECT_EQ(o->getIsRanged(), c.ranged) << what;
            EXPECT_EQ(o->getHitReaction(), 1);
            EXPECT_DOUBLE_EQ(o->getHp(), 1000000 * c.hpFactor) << what;
            EXPECT_DOUBLE_EQ(o->getMaxHp(), o->getHp());
            EXPECT_DOUBLE_EQ(o->getBaseHp(), o->getHp());
            const float attack = c.attackTime > 0 ? c.attackTime : dm->getXmlGameDouble("monster_list_dark", 1, 31);
            EXPECT_FLOAT_EQ(o->getStateDuration(C_UNITSTATE::ATTACK), attack) << what;
            if (scale > 0) {
                EXPECT_EQ(o->getSprite()->getContentSize(),
                          eng::Size(dm->getXmlGameDouble("monster_list_dark", 1, 19),
                                    dm->getXmlGameDouble("monster_list_dark", 1, 20)))
                    << what;
                EXPECT_FLOAT_EQ(o->getSkeletonScale(), dm->getXmlGameDouble("monster_list_dark", 1, 6));
                // Column 18 is read as a whole number before it is multiplied by 1.2. The fixed
                // range of 250 used at scale 0 is not multiplied.
                EXPECT_FLOAT_EQ(o->getRange(), static_cast<float>(1.2 * dm->getXmlGameInt("monster_list_dark", 1, 18)));
                EXPECT_FLOAT_EQ(o->getHpBarBackground()->getPositionY(),
                                10 + dm->getXmlGameDouble("monster_list_dark", 1, 20));
            } else {
                EXPECT_EQ(o->getSprite()->getContentSize(), c.box) << what;
                EXPECT_FLOAT_EQ(o->getSkeletonScale(), c.bodyScale) << what;
                EXPECT_FLOAT_EQ(o->getRange(), 250) << what;
                EXPECT_FLOAT_EQ(o->getHpBarBackground()->getPositionY(), c.barY) << what;
            }
            EXPECT_FALSE(o->getSkeleton()->isVisible()) << "hidden until its first Idle";
            EXPECT_EQ(o->getSkeleton()->getOpacity(), 0) << "it fades in";
            bool hasAura = false;
            // The two aura classes are asked one after the other, and an object that is neither
            // keeps hasAura false.
            if (auto* a = dynamic_cast<C_OBJECT_04_UNIT*>(o)) hasAura = a->getAuraEffect() != nullptr;
            if (auto* a = dynamic_cast<C_OBJECT_06_UNIT*>(o)) hasAura = a->getAuraEffect() != nullptr;
            EXPECT_EQ(hasAura, c.aura) << what;
            clearField();
            hero(900);
        }
    }
}

TEST_F(StageObjectUnits, TheFirstIdleRevealsTheObjectWithAShakeAndTheAuraTypesIdleBriefly) {
    auto* shake = eng::Layer::create();
    scene->addChild(shake);
    skills->setShakeLayer(shake);
    hero(900);
    for (int type : kTypes) {
        C_ACTIVE_STAGE_OBJECT* o = object(type, {300, 90});
        const float idle = o->getStateDuration(C_UNITSTATE::IDLE);
        // The aura types draw their first Idle time between 0.1 and 1 second, while the other two
        // take it from column 21.
        if (type == 104 || type == 106) {
            EXPECT_GE(idle, 0.1f);
            EXPECT_LE(idle, 1.0f);
        } else {
            EXPECT_FLOAT_EQ(idle, dm->getXmlGameDouble("monster_list_dark", 1, 21)) << type;
        }
        step(1);
        EXPECT_TRUE(o->getSkeleton()->isVisible()) << type;
        EXPECT_FLOAT_EQ(o->getSkeleton()->getTimeScale(), type == 106 ? 0.5f : 1.0f) << type;
        advance(0.25);
        EXPECT_GT(shake->getNumberOfRunningActions(), 0u) << type;
        // The shake layer is shared by the four rounds, so a shake still running would satisfy the
        // check for the next type.
        shake->stopAllActions();
        clearField();
        hero(900);
    }
}

TEST_F(StageObjectUnits, MeleeHitsOfEveryObject) {
    dm->setIsDamageLog(true);
    dm->setHooks(&hooks);
    // Written before the objects are built, since they take their data from the row.
    setRow("monster_list_dark", 1, {{7, "1"}});  // a fire object
    struct Case {
        const char* what;
        std::map<int, std::string> stats;
        float crit, critDamage;
        double fire;
        double damage;
        std::vector<std::string> shown;
    } cases[] = {
        {"defence 150 against no penetration leaves 1", {{12, "150"}}, 0, 0, 0, 500, {"1"}},
        {"a critical blow on a fire object with fire attack 20", {}, 100, 50, 20, 100, {"150", "30"}},
        {"a plain blow", {{12, "30"}}, 0, 0, 0, 100, {"70"}},
    };
    for (const Case& c : cases) {
        for (int type : kTypes) {
            setStats(c.stats);
            hooks.fire = c.fire;
            hero(330)->setAttack(500);
            m_hero->setCritical(c.crit, c.critDamage);
            C_ACTIVE_STAGE_OBJECT* o = object(type, {300, 90});
            // Leaves only the numbers of the coming hit to be compared with the expected list.
            for (C_DAMAGE* d : numbers()) d->removeFromParent();
            const double hp = o->getHp();
            o->setHit(c.damage, m_hero, 0);
            double lost = 0;
            // The expected loss is the sum of the numbers on screen, so what the player sees and
            // what the object loses are held to the same figures.
            for (const std::string& s : c.shown) lost += std::stod(s);
            EXPECT_DOUBLE_EQ(hp - o->getHp(), lost) << c.what << ", type " << type;
            std::vector<std::string> shown;
            for (C_DAMAGE* d : numbers()) shown.push_back(d->getLabel()->getString());
            EXPECT_EQ(shown, c.shown) << c.what << ", type " << type;
            clearField();
        }
    }
}

TEST_F(StageObjectUnits, AccuracyEqualToDodgeLandsOnlyOnTheLowRolls) {
    // Column 14 is the dodge value, set to match the hero's attack setting of 50 below.
    setStats({{14, "50"}});
    struct Case {
        // The roll is out of 1000, and 50 itself still lands, so 51 of the 1000 results hit.
        int lo, hi;
        bool lands;
    } cases[] = {{0, 50, true}, {51, 999, false}};
    for (const Case& c : cases) {
        for (int type : kTypes) {
            hero(330)->setAttack(50);
            C_ACTIVE_STAGE_OBJECT* o = object(type, {300, 90});
            // The combo count lives in the data manager and outlasts a round, so it has to start
            // from 0 for the check of 1 or 0 to hold.
            dm->resetComboNow();
            const double hp = o->getHp();
            // Locked after the object is built, because building draws random numbers as well. The
            // first draw inside setHit() must be the accuracy roll.
            eng::lockRandomSeed(seedWhoseDraw(1000, c.lo, c.hi));
            o->setHit(100, m_hero, 0);
            EXPECT_EQ(o->getHp() < hp, c.lands) << type << " rolls " << c.lo << ".." << c.hi;
            EXPECT_EQ(dm->getComboNow(), c.lands ? 1 : 0) << "a miss leaves the combo";
            bool missMark = false;
            for (eng::Node* n : o->getSprite()->getChildren())
                if (auto* s = dynamic_cast<eng::Sprite*>(n)) missMark |= s->getFrameName() == "11_battle_damage_miss.png";
            EXPECT_EQ(missMark, !c.lands) << type;
            clearField();
        }
    }
}

TEST_F(StageObjectUnits, DeathDropsTheGoldOnceInWholeCoinsAndSlowsTheLastWave) {
    setStats({{20, "1000"}});
    dm->setInGameWaveNum(4);
    hero(900);
    for (int type : kTypes) {
        // The gold's luck factor exactly 1 (draw 99 of 200) and three coins.
        unsigned seed = 0;
        for (unsigned i = 1; !seed; ++i) {
            eng::lockRandomSeed(seedNo(i));
            // The two draws run from left to right, the luck first and the coins second, which
            // must match the order in which the object draws them when it is built.
            const int luck = eng::crand() % 200, coins = eng::crand() % 3;
            if (luck == 99 && coins == 2) seed = seedNo(i);
        }
        // The search has already used up two draws of this seed, so it is locked afresh for the
        // object.
        eng::lockRandomSeed(seed);
        C_ACTIVE_STAGE_OBJECT* o = object(type, {300, 90});
        ASSERT_DOUBLE_EQ(o->getGold(), 1000) << type;
        ASSERT_DOUBLE_EQ(o->getCoinCount(), 3);
        // The pickups counted below must come from this death alone.
        goods->deleteAll();
        EXPECT_TRUE(o->setDie());
        EXPECT_FALSE(o->setDie()) << "a second death is refused";
        ASSERT_EQ(pickups("C_GOODS_01"), 3) << type;
        for (C_GOODS* g : goods->getGoods())
            if (g && g->className() == "C_GOODS_01") {
                // 1000 gold over three coins is 333 each; the fraction is dropped.
                EXPECT_EQ(g->getValue(), 333);
            }
        // Type 109 has just released three monsters, so the count is not 0 and the game keeps its
        // speed. The other types leave the wave empty.
        const bool alone = units->getMonCount() == 0;
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), alone ? 0.4f : 1.0f)
            << type << ": the last enemy of wave 4 slows the game (109's monsters count at once)";
        // The wait is divided by the time scale because slowed time needs longer to cover the same
        // 2.2 s: 5.5 s at a scale of 0.4.
        advance(2.2 / C_BATTLE_CLOCK::getTimeScale());
        EXPECT_TRUE(o->isDead()) << type;
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f) << "its Dead step puts the game speed back";
        clearField();
        hero(900);
    }
}

TEST_F(StageObjectUnits, TheWalkerFiresFourShotsAheadOneFifthOfASecondApart) {
    struct Case {
        float heroX;
        bool right;
    } cases[] = {{700, true}, {-100, false}};
    for (const Case& c : cases) {
        // The hero's x decides which way the object faces: 700 is to the right of its 300 and -100
        // to the left.
        hero(c.heroX, 300);  // above the shots' line
        auto* o = dynamic_cast<C_OBJECT_09_UNIT*>(object(109, {300, 90}));
        step(1);
        ASSERT_TRUE(o->setAttack(m_hero));
        // Waits at most 120 steps for the salvo. If none comes, the size check below fails instead
        // of the loop running on.
        for (int i = 0; i < 120 && salvo().empty(); ++i) step(1);
        const std::vector<C_BULLET*> shots = salvo();
        // All four exist as soon as the first appears; the later ones wait at the start point for
        // their turn.
        ASSERT_EQ(shots.size(), 4u);
        EXPECT_EQ(o->isFacingRight(), c.right);
        // The shots start 45 px in front of the object, at x 345 or 255, and 35 px above its y of
        // 90.
        const float startX = 300 + (c.right ? 45.0f : -45.0f);
        for (C_BULLET* b : shots) {
            EXPECT_FLOAT_EQ(b->getSprite()->getRotation(), c.right ? 180.0f : 0.0f);
            EXPECT_FLOAT_EQ(b->getAtk(), static_cast<float>(o->getAtkSmall()));
            EXPECT_FLOAT_EQ(b->getSprite()->getPositionY(), 125);
        }
        advance(0.5);
        const float sign = c.right ? 1.0f : -1.0f;
        for (int i = 0; i < 4; ++i) {
            // At 160 px per second, half a second after the salvo appears the shots have moved 80,
            // 48, 16 and 0 px. The last leaves at 0.6 s, and the lower bound of 0 keeps its
            // distance from turning negative.
            const float moved = std::max(0.0f, 0.5f - 0.2f * static_cast<float>(i)) * 160.0f;
            EXPECT_NEAR((shots[static_cast<size_t>(i)]->getSprite()->getPositionX() - startX) * sign, moved, 4.0f)
                << "shot " << i;
        }
        // Together with the 0.5 s above this makes 5.05 s, just past the 5 s of flight, so shot 0
        // has covered its full 800 px.
        advance(4.55);
        EXPECT_NEAR((shots[0]->getSprite()->getPositionX() - startX) * sign, 800, 1.0f) << "800 px in 5 s";
        clearField();
        bullets->deleteAll();
    }
}

TEST_F(StageObjectUnits, TheWalkerApproachesTheHeroUntilItIsInRange) {
    hero(600);
    auto* o = dynamic_cast<C_OBJECT_09_UNIT*>(object(109, {300, 90}));
    advance(o->getStateDuration(C_UNITSTATE::IDLE) + 0.1);
    // Column 10 of the row decides the gait: 0 means walking, any other value running.
    const C_UNITSTATE::E_STATE moving =
        dm->getXmlGameInt("monster_list_dark", 1, 10) != 0 ? C_UNITSTATE::RUN : C_UNITSTATE::WALK;
    EXPECT_EQ(o->getUnitState(), moving);
    EXPECT_TRUE(o->isFacingRight());
    EXPECT_FLOAT_EQ(o->getMoveTarget().x, 600);
    // The walk is given up after 1200 steps, so an object that never attacks fails the next check
    // rather than hanging the test.
    for (int i = 0; i < 1200 && o->getUnitState() != C_UNITSTATE::ATTACK; ++i) step(1);
    EXPECT_EQ(o->getUnitState(), C_UNITSTATE::ATTACK);
    // The hero's width is added to the range, so the object may stop a little farther off than the
    // range alone allows.
    EXPECT_LT(std::fabs(m_hero->getSprite()->getPositionX() - o->getSprite()->getPositionX()),
              o->getRange() + m_hero->getSprite()->getContentSize().width);
}

TEST_F(StageObjectUnits, TheWalkerReleasesThreeMonstersOfRow99WhenDestroyed) {
    // Has to come before the deaths below, because the monsters are created inside setDie() and
    // are read back without any time passing.
    selectStage(9, 1);
    cacheStageType(9);
    struct Case {
        bool heroAlive;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        // The second case runs without a hero, since clearField() has removed the one from the
        // first.
        if (c.heroAlive) hero(700);
        auto* o = object(109, {300, 90});
        o->setDie();
        const std::vector<C_MON_TEST*> released = mobs();
        ASSERT_EQ(released.size(), 3u);
        EXPECT_EQ(units->getMonCount(), 3) << "counted at once";
        for (C_MON_TEST* m : released) {
            EXPECT_EQ(m->getUnitNum(), 99);
            EXPECT_EQ(m->getUnitType(), 70);
            EXPECT_EQ(m->getLevel(), kLevel);
            EXPECT_FLOAT_EQ(m->getSprite()->getPositionY(), 90);
            // The three are scattered around the object's x of 300, between 291 and 310.
            EXPECT_GE(m->getSprite()->getPositionX(), 300 - 9);
            EXPECT_LE(m->getSprite()->getPositionX(), 300 + 10);
            EXPECT_FLOAT_EQ(m->getHomePosition().x, c.heroAlive ? 700 : 300) << "the hero's x, else its own";
        }
        clearField();
    }
}

TEST_F(StageObjectUnits, TheSummonerCallsOneToThreeMonsters78AtMostFiveTimesAndNotInACrowd) {
    selectStage(7, 1);
    cacheStageType(7);
    struct Case {
        const char* what;
        // The object counts towards the limit itself: 18 others make 19 and the call goes ahead,
        // 19 others make 20 and it is refused without using up a summoning. With a dead hero the
        // summoning is used up though nobody comes.
        int crowd;  // other monsters alive
        bool heroAlive;
        bool spends;
        bool calls;
    } cases[] = {{"a free field", 0, true, true, true},
                 {"19 alive besides it", 18, true, true, true},
                 {"20 alive with it", 19, true, false, false},
                 {"no live hero", 0, false, true, false}};
    for (const Case& c : cases) {
        hero(330, 300);
        if (!c.heroAlive) m_hero->kill();
        for (int i = 0; i < c.crowd; ++i) addMon(2000 + i);
        auto* o = dynamic_cast<C_SUMMON_UNIT*>(object(107, {300, 90}));
        ASSERT_TRUE(o->setAttack(m_hero));
        const unsigned seed = seedNo(11);
        eng::lockRandomSeed(seed);
        // Makes the same draw the summoner will make, giving 1 to 3, and then locks the seed again
        // so that the summoner gets it. This holds as long as its first draw after the lock is the
        // number of monsters.
        const int expected = 1 + eng::crand() % 3;
        eng::lockRandomSeed(seed);
        advance(1.05);
        EXPECT_EQ(o->getSummonCount(), c.spends ? 4 : 5) << c.what;
        const std::vector<C_MON_TEST*> called = mobs();
        EXPECT_EQ(static_cast<int>(called.size()), c.calls ? expected : 0) << c.what;
        for (C_MON_TEST* m : called) {
            EXPECT_EQ(m->getUnitNum(), C_SUMMON_UNIT::kSummonedMonster);
            EXPECT_FLOAT_EQ(m->getSprite()->getPositionY(), 90);
        }
        clearField();
    }
    hero(330, 300);
    auto* o = dynamic_cast<C_SUMMON_UNIT*>(object(107, {300, 90}));
    // Seven attacks are two more than the five summonings, so the last two show that the attack is
    // still accepted and the count stops at 0.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(o->setAttack(m_hero)) << i;
        advance(1.05);
        for (C_UNIT* u : mobs()) u->setDie();
        advance(1.0);
    }
    EXPECT_EQ(o->getSummonCount(), 0) << "five summonings, then its attacks only play";
}

TEST_F(StageObjectUnits, TheAuraRaisesAttackAroundItAndEveryBuffEndsOnTheTableValue) {
    setStats({{2, "100"}, {3, "120"}, {12, "40"}});
    hero(900);
    for (int type : {104, 106}) {
        C_ACTIVE_STAGE_OBJECT* o = object(type, {300, 90});
        // 60 px from the object, where the aura lifts attack from 100 to 110. The other monster is
        // 400 px away and stays at 100.
        C_MON_TEST* near = waveMonster(3, kLevel, {360, 90});
        C_MON_TEST* far = waveMonster(3, kLevel, {700, 90});
        advance(1.2);
        EXPECT_NEAR(o->getAtkSmall(), 110, 1e-4) << type << ": its own attack, raised from the table value";
        EXPECT_NEAR(near->getAtkSmall(), 110, 1e-4);
        EXPECT_DOUBLE_EQ(far->getAtkSmall(), 100);
        EXPECT_EQ(o->getUnitState(), C_UNITSTATE::IDLE) << "the aura types never leave Idle";
        clearField();
        hero(900);
    }
    // The summoner's own defence down from skill 16 ends back on its row's 40.
    hero(330);
    C_ACTIVE_STAGE_OBJECT* summoner = object(107, {300, 90});
    summoner->setTargetUnit(m_hero);
    // Skill 16 takes 10 off the defence for five seconds, so 40 reads 30 until the wait of 5.3 s
    // has passed.
    summoner->setSkillHit(1, 16, 0, 0, nullptr);
    EXPECT_FLOAT_EQ(summoner->getDef(), 30);
    advance(5.3);
    EXPECT_FLOAT_EQ(summoner->getDef(), 40);
}

TEST_F(StageObjectUnits, AnIdleSummonSpendsItsTimerWithOrWithoutAHero) {
    setRow("monster_list_dark", 1, {{22, "1"}, {24, "1"}, {25, "2"}});
    struct Case {
        int type;
        bool heroAlive;
        int called;
    } cases[] = {{104, true, 1}, {106, true, 1}, {109, true, 1}, {104, false, 0}, {107, true, 0}};
    for (const Case& c : cases) {
        TestHero* h = hero(900, 300);
        C_ACTIVE_STAGE_OBJECT* o = object(c.type, {300, 90});
        o->setTargetUnit(h);
        if (!c.heroAlive) h->kill();
        advance(2.05);
        EXPECT_EQ(static_cast<int>(mobs().size()), c.called) << c.type << (c.heroAlive ? "" : " without a hero");
        // 107 is left out because it calls nobody while idle; its monsters come from its attack.
        if (c.type != 107) {
            EXPECT_GT(o->getSummonTime(), 0) << c.type << ": the timer restarted all the same";
        }
        for (C_MON_TEST* m : mobs()) {
            EXPECT_EQ(m->getUnitNum(), 2);
            const float dx = m->getSprite()->getPositionX() - 300;
            // The x offset is one of five places 30 px apart, from 60 left to 60 right. These are
            // whole numbers, so they can be compared exactly.
            EXPECT_TRUE(dx == 60 || dx == 30 || dx == 0 || dx == -30 || dx == -60) << dx;
        }
        clearField();
    }
}

TEST_F(StageObjectUnits, HeroSkillsSlideTheWalkerFarAndTheSummonerBarely) {
    struct Case {
        int skill;
        // The hero stands to the left, so a push raises x: skill 13 moves the walker by 200 but
        // the summoner by 1. Skill 14 pulls towards the hero and lowers x, and skill 6 moves
        // neither.
        float walker, summoner;  // x after the slide, the hero standing left at 100
    } cases[] = {{0, 400, 301}, {3, 330, 301}, {6, 300, 300}, {12, 310, 301},
                 {13, 500, 301}, {14, 280, 299}, {15, 305, 305}, {22, 500, 301}};
    for (const Case& c : cases) {
        for (int type : {109, 107}) {
            hero(100);
            C_ACTIVE_STAGE_OBJECT* o = object(type, {300, 90});
            // The hits pass no attacker, so the hero is made the target first for the slide to
            // have a side to go by.
            o->setTargetUnit(m_hero);
            o->setSkillHit(1, c.skill, 0, 0, nullptr);
            advance(0.3);
            EXPECT_FLOAT_EQ(o->getSprite()->getPositionX(), type == 109 ? c.walker : c.summoner)
                << "skill " << c.skill << ", type " << type;
            EXPECT_FLOAT_EQ(o->getSprite()->getPositionY(), 90);
            EXPECT_EQ(o->getUnitState(), C_UNITSTATE::IDLE);
            clearField();
        }
    }
    hero(100);
    C_ACTIVE_STAGE_OBJECT* o = object(109, {300, 90});
    o->setSkillHit(1, 2, 1.5f, 0, nullptr);
    EXPECT_EQ(o->getUnitState(), C_UNITSTATE::STUN) << "skill 2 stuns without a target";
    EXPECT_FLOAT_EQ(o->getStateDuration(C_UNITSTATE::STUN), 1.5f);
    C_ACTIVE_STAGE_OBJECT* aura = object(104, {600, 90});
    aura->setTargetUnit(m_hero);
    // The same skill that moved the walker 200 px leaves this type where it stands.
    aura->setSkillHit(1, 13, 0, 0, nullptr);
    advance(0.3);
    EXPECT_FLOAT_EQ(aura->getSprite()->getPositionX(), 600) << "the aura types only flinch";
}

}  // namespace
}  // namespace monster_test
