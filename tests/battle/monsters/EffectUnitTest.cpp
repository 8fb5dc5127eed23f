/*
 * Checks C_EFFECT_UNIT from set-up to death, with the drops that follow, against a level row the
 * tests write themselves. Table cells are written first, because the unit reads them while it is
 * set up; then effect() builds the unit, and the test drives it with step and advance or by
 * calling a hit directly. Where a roll must be exact, a seed is searched for whose draws give it,
 * and that seed is locked just before the roll. Results are read from the unit, the goods list,
 * the purse and the flights on the layer, and clearField empties the field between cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_MON_SKILL.h"
#include "battle/monsters/C_EFFECT_UNIT.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// The tests' own level row: an effect unit with no defences or resistances unless a test sets them.
constexpr int kLevel = 20;

// A test starts from the plain row that setStats({}) writes, so the cells it overrides are what
// sets its unit apart from the default one.
class EffectUnit : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        setStats({});
    }
    // Lays the given cells over a set of defaults, so a later call also puts back the defaults an
    // earlier one replaced. Columns in neither map are not written here. Call it before effect():
    // the "1000" in column 11 becomes 30000 HP for an ordinary unit and 45000 for a boss while the
    // unit is set up.
    void setStats(const std::map<int, std::string>& stats) {
        std::map<int, std::string> cells = {{11, "1000"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "40"},
                                            {16, "0"},    {18, "0"}, {20, "300"}, {24, "0"}, {33, "0"},
                                            {36, "0"}};
        for (const auto& [c, v] : stats) cells[c] = v;
        setRow("monster_stat", kLevel, cells);
    }
    // As a creator builds it: made directly, set up with row 1, then handed to the battle list.
    C_EFFECT_UNIT* effect(eng::Vec2 at, float scale = 0, int boss = 0) {
        auto* u = new C_EFFECT_UNIT();
        u->setUnit(layer, at, eng::Vec2(at.x, 90), 1, kLevel, 0, 20, boss, eng::Rect(0, 0, 80, 60), 1.0f, scale,
                   false, 0, 0);
        units->pushBattleUnit(u);
        return u;
    }
    static double dark(int column) { return C_DATA_MANAGER::getInstance()->getXmlGameDouble("monster_list_dark", 1, column); }
    int countOf(const char* kind) const {
        int n = 0;
        for (C_GOODS* g : goods->getGoods())
            if (g && g->className() == kind) ++n;
        return n;
    }
    int flights() const {
        int n = 0;
        for (eng::Node* c : layer->getChildren())
            if (c->getName() == "purse_flight") ++n;
        return n;
    }
    // Called monsters are recognised by unit type 70, which keeps the summoner itself, type 20,
    // out of the count.
    std::vector<C_UNIT*> summons() const {
        std::vector<C_UNIT*> out;
        for (C_UNIT* u : units->getUnitList())
            if (u && u->getUnitType() == 70) out.push_back(u);
        return out;
    }
    // The first seed whose next draw gives r % mod inside [lo, hi].
    static unsigned seedWhoseDraw(int mod, int lo, int hi) {
        for (unsigned i = 1;; ++i) {
            eng::lockRandomSeed(seedNo(i));
            const int r = eng::crand() % mod;
            if (r >= lo && r <= hi) return seedNo(i);
        }
    }
};

// With scale 2 the box fits the row's columns 19 and 20 times the scale, 45 * 2 = 90 and 50 * 2 =
// 100, and the skeleton fits column 6, 0.5 * 2 = 1.0. With scale 0 the box is 40 by 120 whatever
// those columns hold, and the bar sits at the 65 of column 16. The boss flag changes the
// skeleton's scale and the HP but not the box.
TEST_F(EffectUnit, SetUpBySizeScaleAndBossFlag) {
    setRow("monster_list_dark", 1, {{6, "0.5"}, {16, "65"}, {19, "45"}, {20, "50"}});
    struct Case {
        float scale;
        int boss;
        eng::Size box;
        float barY, skeletonScale;
        double hp;
    } cases[] = {
        {0, 0, {40, 120}, 65, 0.3f, 1000 * 30.0},
        {2, 0, {90, 100}, 110, 1.0f, 1000 * 30.0},
        {0, 1, {40, 120}, 65, 0.25f, 1000 * 45.0},
    };
    hero(900);
    for (const Case& c : cases) {
        C_EFFECT_UNIT* u = effect({300, 90}, c.scale, c.boss);
        const std::string what = "scale " + std::to_string(c.scale) + " boss " + std::to_string(c.boss);
        EXPECT_EQ(u->getUnitType(), 20);
        EXPECT_EQ(u->getSprite()->getContentSize(), c.box) << what;
        EXPECT_FLOAT_EQ(u->getHpBarBackground()->getPositionY(), c.barY) << what;
        EXPECT_FLOAT_EQ(u->getSkeletonScale(), c.skeletonScale) << what;
        EXPECT_DOUBLE_EQ(u->getHp(), c.hp) << what;
        EXPECT_DOUBLE_EQ(u->getMaxHp(), c.hp);
        EXPECT_DOUBLE_EQ(u->getBaseHp(), c.hp) << "an outright kill of a boss takes a tenth of this";
        EXPECT_EQ(u->getIsBoss(), c.boss != 0);
        EXPECT_FALSE(u->getIsRanged());
        EXPECT_EQ(u->getHitReaction(), 1);
        EXPECT_NE(u->getAuraEffect(), nullptr);
        EXPECT_FALSE(u->getSkeleton()->isVisible()) << "hidden until its first Idle";
        EXPECT_FALSE(u->getHpBarBackground()->isVisible());
        EXPECT_FLOAT_EQ(u->getStateDuration(C_UNITSTATE::DIE), 2.0f);
        clearField();
        hero(900);
    }
}

// The shake runs as an action on the layer handed to the skills, so the count of running actions
// shows it: a second shake in the next frame would make it 2.
TEST_F(EffectUnit, TheFirstIdleRevealsItAndShakesTheScreenOnce) {
    auto* shake = eng::Layer::create();
    scene->addChild(shake);
    skills->setShakeLayer(shake);
    dm->setIsHpBarView(true);
    hero(900);
    C_EFFECT_UNIT* u = effect({300, 90});
    step(1);
    EXPECT_TRUE(u->getSkeleton()->isVisible());
    EXPECT_TRUE(u->getHpBarBackground()->isVisible());
    EXPECT_TRUE(u->getHpBar()->isVisible());
    EXPECT_EQ(shake->getNumberOfRunningActions(), 1u);
    step(1);
    EXPECT_EQ(shake->getNumberOfRunningActions(), 1u) << "the next frames shake nothing more";
}

// 30 * r is held in 32 bits and its remainder by 5 shifts the 60. Without a wrap the remainder is
// 0. For r = 71582789 the product 2147483670 wraps to -2147483626, whose remainder is -1, and the
// offset is 61; -1617668934 leaves -4 and gives 64. A remainder by 5 lies between -4 and 4, so the
// offset cannot leave 56..64.
TEST_F(EffectUnit, TheSummonOffsetStaysWithinFourPixelsOfSixtyForEveryDraw) {
    struct Case {
        int r;
        float offset;
    } cases[] = {
        {0, 60},          {1, 60}, {71582788, 60},  // 30 r fits: a multiple of 5
        {71582789, 61},   // wraps to -2147483626
        {1234567891, 64}, // wraps to -1617668934
        {RAND_MAX, 60},   // wraps to -30
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(C_EFFECT_UNIT::summonOffset(c.r), c.offset) << c.r;
}

// The checks stand on both sides of each call: none at 9.5 s, one at 10.7 s, still one at 19.7 s
// and two at 20.9 s.
TEST_F(EffectUnit, ASummonerCallsItsMonsterEveryIntervalOnceItFacesAHero) {
    setRow("monster_list_dark", 1, {{22, "10"}, {24, "1"}, {25, "2"}});
    cacheStageType(1);
    hero(700);
    C_EFFECT_UNIT* u = effect({300, 90});
    advance(9.5);
    EXPECT_TRUE(summons().empty()) << "nothing before its 10 s";
    advance(1.2);
    std::vector<C_UNIT*> called = summons();
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0]->getUnitNum(), 2);
    EXPECT_EQ(called[0]->getLevel(), kLevel);
    EXPECT_FLOAT_EQ(called[0]->getSprite()->getPositionY(), 90);
    // The hero stands to the right at 700, so the monster appears on that side, 60 pixels off give
    // or take the 4 that summonOffset allows.
    const float dx = called[0]->getSprite()->getPositionX() - 300;
    EXPECT_GE(dx, 56);
    EXPECT_LE(dx, 64);
    advance(9.0);
    EXPECT_EQ(summons().size(), 1u);
    advance(1.2);
    EXPECT_EQ(summons().size(), 2u) << "the next one a further 10 s on";
    EXPECT_EQ(u->getUnitState(), C_UNITSTATE::IDLE) << "it never leaves Idle by itself";
}

TEST_F(EffectUnit, MonstersWithinAHundredPixelsGainTenPercentAttackRenewedEverySecond) {
    // The two monsters share the unit's level row, so one call sets the attacks of all three, and
    // it has to come before they are made.
    setStats({{2, "100"}, {3, "120"}, {4, "50"}});
    hero(900);
    C_EFFECT_UNIT* u = effect({300, 90});
    C_MON_TEST* near = waveMonster(3, kLevel, {380, 90});
    C_MON_TEST* far = waveMonster(3, kLevel, {520, 90});
    // Held where they stand, so only the time can end the buff.
    near->setStun1(100);
    far->setStun1(100);
    advance(1.2);
    EXPECT_NEAR(near->getAtkSmall(), 110, 1e-4);
    EXPECT_NEAR(u->getAtkMagic(), 55, 1e-4) << "its own magic attack too";
    EXPECT_DOUBLE_EQ(far->getAtkSmall(), 100);
    // This brings the time to 9.2 s, well past a single buff of 5 s. That the value is again 110
    // and not 121 shows that a renewal does not stack on the last one.
    advance(8.0);
    EXPECT_NEAR(near->getAtkSmall(), 110, 1e-4) << "renewed before its 5 s ran out";
}

// Taking a target is what sets the bomber off: within that one call, with no frame in between, it
// lays a single skill of 5 * 40 = 200 attack and goes to Die.
TEST_F(EffectUnit, ABomberLaysItsStrikeAndDiesInsteadOfAttacking) {
    setRow("monster_list_dark", 1, {{23, "1"}});
    setStats({{4, "40"}});
    hero(360);
    C_EFFECT_UNIT* u = effect({300, 90});
    EXPECT_TRUE(u->setTarget(m_hero));
    ASSERT_EQ(monSkills->getSkills().size(), 1u);
    C_MON_SKILL* s = monSkills->getSkills()[0];
    EXPECT_FLOAT_EQ(s->getAtk(), 200) << "five times its magic attack";
    EXPECT_EQ(s->getHitType(), 2);
    EXPECT_EQ(s->getSprite()->getContentSize(), eng::Size(120, 60));
    EXPECT_TRUE(u->isDie());
    EXPECT_EQ(u->getUnitState(), C_UNITSTATE::DIE);
}

// A hit lands when its draw out of 1000 is low enough. With accuracy equal to dodge that is 0 to
// 50, and without an attacker 0 alone. Accuracy 500 against dodge 0 lands on any draw, and a
// landed hit costs at least 1 HP even where defence 150 would swallow all 500 damage.
TEST_F(EffectUnit, Hits) {
    struct Case {
        const char* what;
        std::map<int, std::string> stats;
        bool attacker;
        float acc;
        int lo, hi;  // the hit roll's draw
        double damage, lost;
    } cases[] = {
        {"no attacker lands on draw 0", {}, false, 0, 0, 0, 100, 100},
        {"no attacker misses on any other draw", {}, false, 0, 1, 999, 100, 0},
        {"accuracy equal to dodge lands up to draw 50", {{14, "50"}}, true, 50, 0, 50, 100, 100},
        {"accuracy equal to dodge misses above 50", {{14, "50"}}, true, 50, 51, 999, 100, 0},
        {"defence 150 leaves 1", {{12, "150"}}, true, 500, 0, 999, 500, 1},
    };
    for (const Case& c : cases) {
        setStats(c.stats);
        hero(330)->setAttack(c.acc);
        C_EFFECT_UNIT* u = effect({300, 90});
        const double hp = u->getHp();
        // Locked after the unit is made, because its set-up draws for gold and coins. The first
        // draw from here on is then the hit roll.
        eng::lockRandomSeed(seedWhoseDraw(1000, c.lo, c.hi));
        u->setHit(c.damage, c.attacker ? m_hero : nullptr, 0);
        EXPECT_DOUBLE_EQ(hp - u->getHp(), c.lost) << c.what;
        clearField();
    }
    // A boss's outright kill takes a tenth of its base HP.
    hero(330)->setAttack(500);
    m_hero->setInstantKill(100);
    C_EFFECT_UNIT* boss = effect({300, 90}, 0, 1);
    // The tenth replaces the 10 damage rather than adding to it. The row still holds defence 150
    // from the last case, and that does not lessen the tenth.
    boss->setHit(10, m_hero, 0);
    EXPECT_DOUBLE_EQ(boss->getHp(), boss->getBaseHp() * 0.9);
}

// With 1000000 in the HP column a hit of 1 cannot kill by damage, so a dead unit means an outright
// kill. Type 5 is the control that must never show one.
TEST_F(EffectUnit, SkillTypesTwelveAndThirteenKillOutrightNowAndThen) {
    setStats({{11, "1000000"}});
    struct Case {
        int type;
        int lo, hi;  // expected outright kills in 1000 hits
    } cases[] = {{13, 25, 60}, {12, 8, 35}, {5, 0, 0}};
    for (const Case& c : cases) {
        int kills = 0;
        eng::lockRandomSeed(seedNo(3));
        for (int i = 0; i < 1000; ++i) {
            // The set-up draws and the kill rolls share one locked sequence. The counts therefore
            // repeat from run to run, but would shift if set-up took more or fewer draws.
            C_EFFECT_UNIT* u = effect({300, 90});
            u->setSkillHit(1, c.type, 0, 0, nullptr);
            kills += u->isDie() ? 1 : 0;
            clearField();
        }
        EXPECT_GE(kills, c.lo) << c.type;
        EXPECT_LE(kills, c.hi) << c.type;
    }
}

TEST_F(EffectUnit, ASecondSkillBulletWithinASecondAndATargetlessArrowDoNothing) {
    hero(900);
    C_EFFECT_UNIT* u = effect({300, 90});
    const double hp = u->getHp();
    // Defence is 0 in the default row, so a bullet of 100 costs exactly 100 HP. The refused one
    // returns false and takes nothing.
    EXPECT_TRUE(u->setSkillBulletHit(100, 0));
    EXPECT_FALSE(u->setSkillBulletHit(100, 0));
    EXPECT_DOUBLE_EQ(u->getHp(), hp - 100);
    advance(1.1);
    EXPECT_TRUE(u->setSkillBulletHit(100, 0)) << "open again after a second";
    EXPECT_DOUBLE_EQ(u->getHp(), hp - 200);
    clearField();
    C_EFFECT_UNIT* lone = effect({300, 90});
    lone->setArrowBulletHit(500, 0, false);
    EXPECT_DOUBLE_EQ(lone->getHp(), lone->getMaxHp()) << "an arrow without a target does no damage";
}

TEST_F(EffectUnit, DeathDropsWholeCoinsExperienceAndSlowsTheLastWaveUntilDead) {
    setStats({{20, "1000"}});
    dm->setInGameWaveNum(4);
    dm->setGameSpeed(2.0f);
    C_BATTLE_CLOCK::setTimeScale(2.0f);
    // Repeats the two draws of the unit's set-up in their order: luck out of 200, then coins out
    // of 3. Luck 99 stands for the factor 1.0 and coins 2 for three coins, so the unit carries its
    // full 1000 gold.
    unsigned seed = 0;
    for (unsigned i = 1; !seed; ++i) {
        eng::lockRandomSeed(seedNo(i));
        const int luck = eng::crand() % 200, coins = eng::crand() % 3;
        if (luck == 99 && coins == 2) seed = seedNo(i);
    }
    hero(900);
    // The hero is placed before the lock, so no draw of his can come between the seed and the
    // unit's first roll.
    eng::lockRandomSeed(seed);
    C_EFFECT_UNIT* u = effect({300, 90});
    ASSERT_DOUBLE_EQ(u->getGold(), 1000);
    ASSERT_DOUBLE_EQ(u->getCoinCount(), 3);
    const double exp = dm->getInGameExp();
    EXPECT_TRUE(u->setDie());
    EXPECT_FALSE(u->setDie()) << "once";
    ASSERT_EQ(countOf("C_GOODS_01"), 3);
    for (C_GOODS* g : goods->getGoods())
        if (g && g->className() == "C_GOODS_01") {
            // 1000 / 3 is cut to 333 for each coin, so the three together are worth 999.
            EXPECT_EQ(g->getValue(), 333);
        }
    EXPECT_DOUBLE_EQ(dm->getInGameExp() - exp, 40);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.8f) << "0.4 of the game speed";
    advance(1.0);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.8f) << "until its Dead step";
    // The Die state lasts 2 s on the battle clock, which takes 2 / 0.8 = 2.5 s at the slowed rate;
    // the extra tenth carries it past the end.
    advance(2.0 / 0.8 + 0.1);
    EXPECT_TRUE(u->isDead());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f);
}

// The cases sit on the edges of the brackets: stage 240 still gives material 2 and 241 gives 3,
// while 440 gives 6 and 441 nothing. Bounds of 3 and 3 pay 3.
TEST_F(EffectUnit, ABossDropsTheKingdomBracketsMaterialAndEqualSpansGiveTheFewest) {
    struct Case {
        int stage;
        int material;  // 0: none
    } cases[] = {{1, 2}, {240, 2}, {241, 3}, {430, 6}, {440, 6}, {441, 0}};
    setStats({{33, "0"}, {34, "3"}, {35, "3"}, {36, "10000"}});
    for (const Case& c : cases) {
        dm->setSelectKnigdomStageNum(c.stage);
        hero(900);
        C_EFFECT_UNIT* u = effect({300, 90}, 0, 1);
        std::vector<double> before;
        // The six amounts are noted beforehand, material m at index m - 1, so a payment of the
        // wrong kind shows up as well as a missing one.
        for (int m = 1; m <= 6; ++m) before.push_back(dm->getGroceryValue(m));
        u->setDie();
        for (int m = 1; m <= 6; ++m)
            EXPECT_DOUBLE_EQ(dm->getGroceryValue(m) - before[static_cast<size_t>(m - 1)], m == c.material ? 3 : 0)
                << "stage " << c.stage << ", material " << m;
        clearField();
    }
}

// A flight pays when it lands or when it is taken off the layer, whichever comes first. Both ways
// must end at exactly 2 more diamonds: 0 would mean a lost drop and 4 a double payment.
TEST_F(EffectUnit, ABossDiamondInFlightIsPaidOnceWhetherItLandsOrTheBattleEndsFirst) {
    setStats({{22, "2"}, {23, "2"}, {24, "1000"}});
    for (bool lands : {true, false}) {
        hero(900);
        C_EFFECT_UNIT* u = effect({300, 90}, 0, 1);
        const double before = dm->getDia();
        u->setDie();
        EXPECT_EQ(flights(), 2) << "equal spans give the fewest";
        if (lands) {
            advance(4.0);
            EXPECT_DOUBLE_EQ(dm->getDia() - before, 2);
            EXPECT_EQ(flights(), 0);
        } else {
            advance(0.5);
            EXPECT_DOUBLE_EQ(dm->getDia(), before) << "still flying";
        }
        // The battle ends: its layer lets go of everything still flying.
        clearField();
        // The flights are collected before they are removed, because taking a child off the layer
        // while walking its list of children would break the walk.
        std::vector<eng::Node*> flying;
        for (eng::Node* n : layer->getChildren())
            if (n->getName() == "purse_flight") flying.push_back(n);
        for (eng::Node* n : flying) n->removeFromParent();
        step(1);
        EXPECT_DOUBLE_EQ(dm->getDia() - before, 2) << (lands ? "landed" : "left early") << ": paid once";
    }
}

}  // namespace
}  // namespace monster_test
