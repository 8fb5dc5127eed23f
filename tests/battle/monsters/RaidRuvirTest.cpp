// The Ruvir: its hands and their deaths, the pattern it picks for the hands left and the hero's
// place, the areas of its patterns and of the other rows, its hits and its death.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_02.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_RAID_RUVIR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

using Body = C_MON_RAID_RUVIR;

// Level 20 is the tests' own row: 100,000 HP (a million with the boss flag), magic attack 10,
// no defences unless a test sets them.
class RaidRuvir : public MonsterFixture {
protected:
    // The raid skeletons are dropped and loaded afresh after the base setup. The fixed seed makes
    // unqueued draws repeat from run to run, and the gold booster is off so that the gold figures
    // can be compared exactly.
    void SetUp() override {
        MonsterFixture::SetUp();
        C_SPINE_MGR::getInstance()->deleteAll_Raid();
        C_SPINE_MGR::getInstance()->loadSpineDataByRaid();
        eng::lockRandomSeed(23);
        dm->setIsGoldBooster(false, false);
        stats({});
    }
    void TearDown() override {
        // Queued draws that a test did not use up are thrown away and the seed is unlocked, so
        // neither reaches the next test.
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        MonsterFixture::TearDown();
    }
    // Every call sets the listed columns back to these defaults before applying `cells`. Columns
    // outside the list, such as 31, 32, 34 and 35, keep what an earlier call in the same test
    // wrote, because setRow copies the row as it stands. Call it before creating the monster that
    // should use the values.
    void stats(const std::map<int, std::string>& cells) {
        std::map<int, std::string> row = {{2, "10"}, {3, "20"},  {4, "10"},  {11, "100000"}, {12, "0"},
                                          {13, "0"}, {14, "0"},  {15, "100"}, {16, "0"},      {18, "0"},
                                          {20, "1000"}, {22, "2"}, {23, "4"}, {24, "0"},      {33, "0"},
                                          {36, "0"}};
        for (const auto& [c, v] : cells) row[c] = v;
        setRow("monster_stat", 20, row);
    }
    // Spawn point and home are the same, so the body stays at x 512, which the area and pattern
    // tests use as their origin. `unit` is the row in monster_list_raid. The stage-flag argument
    // defaults to 1, the flagged form.
    C_MON_RAID_RUVIR* ruvir(int bossFlag = 1, int unit = 3) {
        return dynamic_cast<C_MON_RAID_RUVIR*>(units->createMon(layer, {512, 90}, {512, 90}, unit, 20, 0, 301,
                                                                 bossFlag, eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false,
                                                                 0, 0));
    }
    // Released, with its skill timer out of the way.
    C_MON_RAID_RUVIR* released() {
        C_MON_RAID_RUVIR* r = ruvir();
        // A timer of 100 s keeps the monster from casting on its own during a test; tests that
        // want a cast set the timer or call the attack themselves.
        r->setSkillTimer(100);
        r->setState(Body::BOTH_HANDS);
        // The state is set by hand before the walk begins, and 3.1 s pass so that what the walk
        // starts has played before the test acts.
        r->setWalk(eng::Vec2(0, 0));
        advance(3.1);
        return r;
    }
    // The name of the animation running on track 0. It is empty when none runs, which one test
    // expects.
    std::string pose(C_UNIT* u) { return u->getSkeleton()->getCurrentAnimation(0); }
};

TEST_F(RaidRuvir, ItIsBuiltFromItsRowSealedAndABossFlagRaisesItsHpAttacksAndGold) {
    hero(300);
    // Draws are queued right before each creation and the rest cleared right after it, so that one
    // monster's draws do not leak into the other's. The second draw is added to 50: 0 gives 50
    // coins, 5 gives 55.
    eng::queueRandom({99, 0});  // the luck factor 1.0, 50 coins
    C_MON_RAID_RUVIR* plain = ruvir(0);
    eng::clearQueuedRandom();
    eng::queueRandom({99, 5});
    C_MON_RAID_RUVIR* boss = ruvir(1);
    eng::clearQueuedRandom();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getUnitType(), 301);
    EXPECT_DOUBLE_EQ(plain->getHp(), 100000);
    // Against the plain monster the flag multiplies HP by ten and the attacks and gold by three:
    // 100,000 becomes 1,000,000, magic attack 10 becomes 30 and gold 1000 becomes 3000.
    EXPECT_DOUBLE_EQ(boss->getHp(), 1000000);
    EXPECT_DOUBLE_EQ(boss->getBaseHp(), 1000000);
    EXPECT_DOUBLE_EQ(boss->getAtkSmall(), 3 * plain->getAtkSmall());
    EXPECT_DOUBLE_EQ(boss->getAtkMagic(), 30);
    EXPECT_DOUBLE_EQ(plain->getGold(), 1000);
    EXPECT_DOUBLE_EQ(boss->getGold(), 3000) << "the Ruvir's gold grows with the flag";
    EXPECT_DOUBLE_EQ(plain->getCoinCount(), 50);
    EXPECT_DOUBLE_EQ(boss->getCoinCount(), 55);
    // The size comes from columns 19 and 20 of the monster's own row in the raid list, the same
    // columns that later tests fill for other units.
    EXPECT_EQ(boss->getSprite()->getContentSize(),
              eng::Size(dm->getXmlGameInt("monster_list_raid", 3, 19), dm->getXmlGameInt("monster_list_raid", 3, 20)));
    EXPECT_EQ(boss->getState(), Body::SEALED);
    EXPECT_EQ(pose(boss), "enter1");
    EXPECT_FALSE(boss->isBossBarShown());
    // Sealed, it never casts however long it idles.
    boss->setSkillTimer(-1);
    monSkills->deleteAll();
    advance(8);
    EXPECT_NE(boss->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    EXPECT_TRUE(monSkills->getSkills().empty());
    EXPECT_EQ(pose(boss), "enter1");
}

TEST_F(RaidRuvir, EachCrystalCostsAHandAndAHandDeathItCannotPlayCostsItAllTheSame) {
    hero(300);
    C_MON_RAID_RUVIR* r = released();
    ASSERT_EQ(r->getState(), Body::BOTH_HANDS);
    // setHandDie marks the hand, 1 for left and 2 for right, and the following setRun carries the
    // death out: it changes the state and picks the animation.
    r->setHandDie(1);
    r->setRun(eng::Vec2(0, 0));
    EXPECT_EQ(pose(r), "left_hand_die");
    EXPECT_EQ(r->getState(), Body::LEFT_HAND_GONE);
    // A little more than the two seconds a hand's death takes, so the next crystal does not fall
    // into it.
    advance(2.1);
    r->setHandDie(1);
    r->setRun(eng::Vec2(0, 0));
    // A hand already gone changes nothing in the state and starts no animation, hence the empty
    // pose.
    EXPECT_EQ(r->getState(), Body::LEFT_HAND_GONE) << "the same hand twice";
    EXPECT_TRUE(pose(r).empty());
    advance(2.1);
    r->setHandDie(2);
    r->setRun(eng::Vec2(0, 0));
    // The animation's name carries the order of the losses: the right hand dying after the left
    // has its own.
    EXPECT_EQ(pose(r), "left_next_right_hand_die");
    EXPECT_EQ(r->getState(), Body::NO_HANDS);
    advance(2.1);
    EXPECT_EQ(pose(r), "body_idle");
    // The walk while its target is dying keeps it handless.
    r->setWalk(eng::Vec2(0, 0));
    EXPECT_EQ(r->getState(), Body::NO_HANDS);
    clearField();

    // The second crystal while the first hand's death still runs, and while stunned.
    hero(300);
    struct Case {
        const char* what;
        bool stunned;
    } cases[] = {{"during the first death", false}, {"while stunned", true}};
    for (const Case& c : cases) {
        // The right hand goes first here, and the left follows at a moment when its animation
        // cannot start. The state must still reach NO_HANDS, since a hand lost from the count
        // would leave the body closed to most hits.
        C_MON_RAID_RUVIR* k = released();
        k->setHandDie(2);
        k->setRun(eng::Vec2(0, 0));
        ASSERT_EQ(k->getState(), Body::RIGHT_HAND_GONE);
        if (c.stunned) {
            // The first death has to be over before the stun, so that the stun alone is what
            // stands in the way.
            advance(2.1);
            ASSERT_TRUE(k->setStun1(3));
        }
        k->setHandDie(1);
        k->setRun(eng::Vec2(0, 0));
        EXPECT_EQ(k->getState(), Body::NO_HANDS) << c.what;
        EXPECT_NE(pose(k), "right_next_left_hand_die") << c.what;
        // Ends this monster before the next case builds its own; the hero is shared by both.
        k->setDie();
    }
}

// With both hands the side of the hero decides: to the right of 512 come 8 and some of 4 to 6, to
// the left 7 and some of 1 to 3. Distance widens the choice: 138 points away leaves 8 and 5, while
// 338 points away gives all four. With one hand gone the remaining hand decides, even with the
// hero on the other side.
TEST_F(RaidRuvir, ThePatternFitsTheHandsLeftAndTheHerosPlace) {
    struct Case {
        int body;
        float heroX;
        std::set<int> picks;  // over many draws; the first one is the quarter's
    } cases[] = {
        {Body::BOTH_HANDS, 650, {8, 5}},         {Body::BOTH_HANDS, 850, {8, 4, 5, 6}},
        {Body::BOTH_HANDS, 150, {7, 1, 2, 3}},   {Body::BOTH_HANDS, 350, {7, 2}},
        {Body::RIGHT_HAND_GONE, 650, {7, 1, 2, 3}}, {Body::LEFT_HAND_GONE, 150, {8, 4, 5, 6}},
        {Body::NO_HANDS, 150, {9}},              {Body::SEALED, 650, {0}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        int quarter = 0;
        // A quarter of 400 draws is 100, and the limits of 60 and 140 lie more than four standard
        // deviations away, while 400 draws are ample to bring up every pick in the set.
        for (int i = 0; i < 400; ++i) {
            const int p = C_MON_RAID_RUVIR::choosePattern(c.body, 512, c.heroX);
            seen.insert(p);
            if (p == 7 || p == 8) ++quarter;
        }
        EXPECT_EQ(seen, c.picks) << c.body << " at " << c.heroX;
        // Handless and sealed bodies have a single outcome, so there is no quarter to measure.
        if (c.body != Body::NO_HANDS && c.body != Body::SEALED) {
            EXPECT_GT(quarter, 60) << "about one in four";
            EXPECT_LT(quarter, 140) << "about one in four";
        }
    }
}

TEST_F(RaidRuvir, ItsSkillsLastByPatternAndHandlessItShowsItsBar) {
    hero(650);
    C_MON_RAID_RUVIR* r = released();
    struct Case {
        int body;
        std::vector<int> draws;  // the quarter's draw, then the pick
        int pattern;
        float lasts;
    } cases[] = {{Body::BOTH_HANDS, {0}, 8, 3.0f}, {Body::BOTH_HANDS, {1}, 5, 2.0f}, {Body::NO_HANDS, {}, 9, 2.0f}};
    for (const Case& c : cases) {
        r->setState(c.body);
        // The skill is made due, and the draws are queued after setIdle, so that none of them is
        // used up before the monster decides on its pattern.
        r->setSkillTimer(-1);
        r->setIdle();
        // A draw of 0 takes the quarter's pattern, here 8 as the hero is on the right. A draw of 1
        // falls through to the ordinary picks, which at this distance hold just 5.
        eng::queueRandom(c.draws);
        // Goes frame by frame for at most two seconds and stops on the first frame of the cast, so
        // duration and timer are read before much of either has run down.
        for (int i = 0; i < 120 && r->getUnitState() != C_UNITSTATE::SKILL_ATTACK; ++i) advance(1.0 / 60);
        eng::clearQueuedRandom();
        ASSERT_EQ(r->getUnitState(), C_UNITSTATE::SKILL_ATTACK) << c.pattern;
        EXPECT_EQ(r->getSkillPattern(), c.pattern);
        EXPECT_FLOAT_EQ(r->getStateDuration(C_UNITSTATE::SKILL_ATTACK), c.lasts) << c.pattern;
        EXPECT_GE(r->getSkillTimer(), 1.9f) << "the next skill in 2.0 .. 4.9 s";
        EXPECT_LE(r->getSkillTimer(), 4.9f);
        EXPECT_EQ(r->isBossBarShown(), c.body == Body::NO_HANDS) << c.pattern;
        // Lets the cast run out, then removes its areas, so the next case starts from a body that
        // is free to cast.
        advance(c.lasts + 0.1);
        monSkills->deleteAll();
    }
    // Relies on the handless case being the last in the list.
    EXPECT_EQ(pose(r), "body_idle");
}

// Each pattern is cast directly and the areas it leaves are compared in order: offset from the
// body, size and attack. Patterns 7 and 8 lay one large area of 140 and five small ones of 80 with
// half its attack. The small ones mirror each other around the body, but the large ones do not:
// -190 against 170.
TEST_F(RaidRuvir, TheAreasOfItsPatterns) {
    hero(650);
    C_MON_RAID_RUVIR* r = released();
    struct Want {
        float dx, w, h;
        float atk;
    };
    // Measures from x 512, so it holds as long as the body has not been pushed from its spawn
    // point.
    auto areas = [&] {
        std::vector<Want> out;
        for (C_MON_SKILL* s : monSkills->getSkills())
            out.push_back({s->getSprite()->getPositionX() - 512, s->getSprite()->getContentSize().width,
                           s->getSprite()->getContentSize().height, s->getAtk()});
        return out;
    };
    struct Case {
        int pattern;
        std::vector<Want> want;
    } cases[] = {
        {3, {{-70, 140, 140, 120}}},
        {6, {{270, 140, 140, 120}}},
        {7, {{-190, 140, 140, 120}, {-150, 80, 80, 60}, {-110, 80, 80, 60}, {-70, 80, 80, 60}, {-30, 80, 80, 60},
             {0, 80, 80, 60}}},
        {8, {{170, 140, 140, 120}, {150, 80, 80, 60}, {110, 80, 80, 60}, {70, 80, 80, 60}, {30, 80, 80, 60},
             {0, 80, 80, 60}}},
        {0, {}},
        {10, {}},
    };
    for (const Case& c : cases) {
        // Back to idle first, since a cast is refused while another is under way.
        r->setIdle();
        r->setSkillPattern(c.pattern);
        // Empties the record of sounds, so that the comparison below sees the cast's own sound and
        // nothing else.
        sounds();
        // Patterns 0 and 10 lay no area, yet the cast is accepted and its sound is played.
        ASSERT_TRUE(r->setSkillAttack(layer, c.pattern, 0)) << c.pattern;
        EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/skill_03.mp3"}) << c.pattern;
        const std::vector<Want> got = areas();
        ASSERT_EQ(got.size(), c.want.size()) << c.pattern;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].dx, c.want[i].dx, 0.5) << c.pattern << " #" << i;
            EXPECT_FLOAT_EQ(got[i].w, c.want[i].w) << c.pattern << " #" << i;
            EXPECT_FLOAT_EQ(got[i].h, c.want[i].h) << c.pattern << " #" << i;
            EXPECT_FLOAT_EQ(got[i].atk, c.want[i].atk) << c.pattern << " #" << i;
        }
        monSkills->deleteAll();
        // Outlasts the longest cast, the 3 s of patterns 7 and 8.
        advance(3.1);
    }
    // Pattern 9: seven circles around the body; a refused cast lays nothing and stays silent.
    r->setState(Body::NO_HANDS);
    // The first cast puts the body into its skill state. The second, with no time passing between
    // them, meets that state and has to be refused before it lays an area or plays a sound.
    r->setIdle();
    r->setSkillPattern(9);
    ASSERT_TRUE(r->setSkillAttack(layer, 9, 0));
    EXPECT_EQ(monSkills->getSkills().size(), 7u);
    for (C_MON_SKILL* s : monSkills->getSkills()) EXPECT_NEAR(s->getSprite()->getPositionX(), 512, 0.5);
    monSkills->deleteAll();
    sounds();
    EXPECT_FALSE(r->setSkillAttack(layer, 9, 0)) << "already casting";
    EXPECT_TRUE(monSkills->getSkills().empty());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(RaidRuvir, OtherRowsLayTheirOwnAreasAndUnit59CallsItsDolls) {
    hero(300);
    // Gives the three raid rows a body of 100 by 100 and at least 40 cells, so that look-ups up to
    // column 39 stay inside the data in strict mode.
    for (int unit : {12, 48, 59}) setRow("monster_list_raid", unit, {{19, "100"}, {20, "100"}, {37, "40"}}, 40);
    struct Case {
        int unit, pattern;
        size_t areas;
    } cases[] = {{48, 2, 1}, {12, 3, 0}, {12, 0, 6}, {48, 0, 1}};
    for (const Case& c : cases) {
        C_MON_RAID_RUVIR* r = ruvir(1, c.unit);
        r->setSkillPattern(c.pattern);
        r->setIdle();
        ASSERT_TRUE(r->setSkillAttack(layer, c.pattern, 0));
        EXPECT_EQ(monSkills->getSkills().size(), c.areas) << c.unit << " p" << c.pattern;
        monSkills->deleteAll();
        // Marks the monster dead and removes it at once, so the next case's unit stands alone on
        // the spot.
        r->setDie();
        units->deleteDeadUnit();
    }
    cacheStageType(1);
    // The dolls are built from rows 51 and 52 of this list, which therefore need a size before
    // unit 59 calls them.
    setRow("monster_list_dark", 51, {{19, "40"}, {20, "60"}}, 40);
    setRow("monster_list_dark", 52, {{19, "40"}, {20, "60"}}, 40);
    // Counts living monsters of type 70 with the given number, which leaves out the raid monster
    // itself, of type 301.
    auto dolls = [&](int number) {
        int n = 0;
        for (C_UNIT* u : units->getUnitList())
            if (u->getUnitType() == 70 && u->getUnitNum() == number && !u->isDie()) ++n;
        return n;
    };
    C_MON_RAID_RUVIR* r = ruvir(1, 59);
    r->setIdle();
    ASSERT_TRUE(r->setSkillAttack(layer, 0, 0));
    // One cast calls three to six dolls of number 51 and a single one of number 52, and lays one
    // area besides.
    EXPECT_GE(dolls(51), 3);
    EXPECT_LE(dolls(51), 6);
    EXPECT_EQ(dolls(52), 1);
    EXPECT_EQ(monSkills->getSkills().size(), 1u) << "the area at its own x";
    while (units->getMonCount() < 15) waveMonster(1, 5, {900, 90});
    // The count is taken with at least 15 monsters on the field. The second cast is still
    // accepted, but it must not add to them.
    const int before = units->getMonCount();
    advance(2.1);
    r->setIdle();
    ASSERT_TRUE(r->setSkillAttack(layer, 0, 0));
    EXPECT_EQ(units->getMonCount(), before) << "none with 15 monsters alive";
}

// Both hands are left here. The blows of 1e9 far exceed the million HP, so if any one of the four
// kinds got through it would show at once.
TEST_F(RaidRuvir, WithAHandLeftOnlySkillProjectilesHurtIt) {
    TestHero* h = hero(300);
    h->setAttack(1000);
    C_MON_RAID_RUVIR* r = released();
    const double hp = r->getHp();
    sounds();
    // Marks over a unit hang on its sprite as children, so an unchanged count shows that the
    // refused blows left no sign.
    const size_t children = r->getSprite()->getChildrenCount();
    EXPECT_FALSE(r->setHit(1e9, h, 0));
    EXPECT_FALSE(r->setSkillHit(1e9, 0, 0, 0, nullptr));
    EXPECT_FALSE(r->setTouchHit(1e9));
    EXPECT_FALSE(r->setPoisonHit(1e9));
    EXPECT_DOUBLE_EQ(r->getHp(), hp);
    EXPECT_EQ(r->getSprite()->getChildrenCount(), children) << "no miss mark";
    EXPECT_EQ(r->getSkeleton()->getShaderProgramName(), "color_nomal") << "no flash";
    EXPECT_TRUE(sounds().empty());
    // The accepted projectile starts the one-second lock, which is why its twin right after it is
    // turned away.
    ASSERT_TRUE(r->setSkillBulletHit(500, 0));
    EXPECT_DOUBLE_EQ(hp - r->getHp(), 500);
    EXPECT_FALSE(r->setSkillBulletHit(500, 0)) << "a second within the second";
    // Gives the push time to play out: the hero at 300 is on the left, so the body goes from 512
    // to 513.
    advance(0.3);
    EXPECT_NEAR(r->getSprite()->getPositionX(), 513, 0.01) << "pushed 1 px away from the hero";
    // The damage is refused like the others, but the stun that comes with the arrow still takes
    // hold, for two seconds.
    r->setArrowBulletHit(1e9, 2002, true);
    EXPECT_EQ(r->getUnitState(), C_UNITSTATE::STUN);
    EXPECT_FLOAT_EQ(r->getStateDuration(C_UNITSTATE::STUN), 2);
    EXPECT_DOUBLE_EQ(hp - r->getHp(), 500) << "the arrow's blow does nothing";
}

TEST_F(RaidRuvir, HandlessItTakesSkillsByMagicDefenceAndKindTwoStunsIt) {
    hero(300);
    struct Case {
        const char* defence;
        double taken;
    } cases[] = {{"20", 80}, {"150", 1}};
    for (const Case& c : cases) {
        // The row is rewritten before the monster is made. Magic defence 20 takes a fifth off the
        // blow of 100; 150 would take more than all of it and leaves 1.
        stats({{13, c.defence}});
        C_MON_RAID_RUVIR* r = released();
        r->setState(Body::NO_HANDS);
        const double hp = r->getHp();
        ASSERT_TRUE(r->setSkillHit(100, 0, 0, 0, nullptr));
        EXPECT_NEAR(hp - r->getHp(), c.taken, 1e-3) << c.defence;
        advance(0.1);
        // Kind 2 stuns for the power given, 1.5 s here, as it does with ordinary monsters.
        ASSERT_TRUE(r->setSkillHit(100, 2, 1.5f, 0, nullptr));
        EXPECT_EQ(r->getUnitState(), C_UNITSTATE::STUN);
        EXPECT_FLOAT_EQ(r->getStateDuration(C_UNITSTATE::STUN), 1.5f);
        // Clearing the field removes the hero as well, so one is made again for the next case.
        clearField();
        hero(300);
    }
}

// Covers three kinds of death in turn: a flagged one with a nearly full bag, flagged ones on other
// stages to see which material they pay, and one without the flag. The order matters, because row
// 20 keeps some columns from one part to the next.
TEST_F(RaidRuvir, ItsDeathTakesTheFieldAndPaysByTheBagAndTheBossFlag) {
    hero(300);
    dm->initInventoryMax();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    const int c = dm->getCharacterType();
    // Fills the bag until five places are free, counting stored items and those picked up in this
    // battle together. That is the limit the boxes meet below.
    while (items->getItemCountMax() + items->getInGameItemCountMax() < dm->getInventoryMax(c) - 5)
        ASSERT_NE(items->createItemKingdom(c, 0, 0, 1, false), nullptr);
    // Column 33 at 10000 makes the payment of material 1 certain, and 36 does so for the stage's
    // material. The pairs 31, 32 and 34, 35 bound the amounts; equal ends fix them at 2 and 3.
    stats({{24, "1000"}, {33, "10000"}, {31, "2"}, {32, "2"}, {36, "10000"}, {34, "3"}, {35, "3"}});
    dm->setSelectKnigdomStageNum(420);
    C_MON_RAID_RUVIR* r = released();
    C_MON_TEST* mob = waveMonster(1, 5, {700, 90});
    // The blow is a touch hit, which a body with hands refuses, so the hands have to go first.
    r->setState(Body::NO_HANDS);
    // Clears the pickups, so that the boxes counted further down come from this death.
    goods->deleteAll();
    const double material1 = dm->getGroceryValue(1), material5 = dm->getGroceryValue(5);
    // Starts from normal speed, so the 0.4 read after the blow is known to be this death's slow
    // motion.
    C_BATTLE_CLOCK::setTimeScale(1);
    r->setTouchHit(1e12);
    ASSERT_TRUE(r->isDie());
    EXPECT_TRUE(mob->isDie()) << "the field goes with it";
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.4f);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(1) - material1, 2);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(5) - material5, 3) << "stage 420's bracket material";
    EXPECT_TRUE(dm->getIsEquipmentFarming());
    int diamonds = 0;
    for (eng::Node* n : layer->getChildren())
        if (n->getName() == "purse_flight") ++diamonds;
    EXPECT_GE(diamonds, 2);
    EXPECT_LE(diamonds, 3);
    advance(1.6);  // the thirty item calls, 0.05 s apart
    int boxes = 0;
    // Thirty calls at 0.05 s take 1.5 s, so all are done by now; the free places, not the calls,
    // limit the boxes to five.
    for (C_GOODS* g : goods->getGoods())
        if (dynamic_cast<C_GOODS_02*>(g)) ++boxes;
    EXPECT_EQ(boxes, 5) << "room for five";
    clearField();

    struct Stage {
        int number, material;
    } stages[] = {{421, 6}, {441, 0}};
    // Stage 420 paid material 5 above, and 421 already pays 6, so the bracket changes between
    // them. Stage 441 pays none of the six, written as material 0.
    for (const Stage& s : stages) {
        hero(300);
        dm->setSelectKnigdomStageNum(s.number);
        // Column 33 at 0 switches material 1 off, which leaves the stage's material as the one
        // payment to be seen.
        stats({{33, "0"}, {36, "10000"}, {34, "3"}, {35, "3"}});
        C_MON_RAID_RUVIR* k = released();
        k->setState(Body::NO_HANDS);
        // Seven entries with the first unused, so the index is the material's number. Checking all
        // six also catches a payment made in the wrong material.
        double before[7];
        for (int m = 1; m <= 6; ++m) before[m] = dm->getGroceryValue(m);
        k->setTouchHit(1e12);
        for (int m = 1; m <= 6; ++m)
            EXPECT_DOUBLE_EQ(dm->getGroceryValue(m) - before[m], m == s.material ? 3 : 0) << s.number << " " << m;
        clearField();
    }

    // Without the boss flag: coins, but no diamonds and no materials; the normal speed at once.
    hero(300);
    // The amounts in columns 31, 32, 34 and 35 still stand from the parts above and both chances
    // are at 10000. Materials would thus be paid here if the missing flag did not prevent it.
    stats({{24, "1000"}, {33, "10000"}, {36, "10000"}});
    C_MON_RAID_RUVIR* plain = ruvir(0);
    // An unreleased body is sealed, so it is set handless directly for the blow to count.
    plain->setState(Body::NO_HANDS);
    goods->deleteAll();
    const double m1 = dm->getGroceryValue(1);
    auto flights = [&] {
        int n = 0;
        for (eng::Node* f : layer->getChildren())
            if (f->getName() == "purse_flight") ++n;
        return n;
    };
    // Flights from the earlier deaths may still be on the layer, so the check compares with this
    // count and not with zero.
    const int inTheAir = flights();
    plain->setTouchHit(1e12);
    EXPECT_EQ(flights(), inTheAir) << "no diamonds";
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(1), m1);
    EXPECT_FALSE(goods->getGoods().empty()) << "its coins";
    // Read right after the blow with no time advanced, so the speed is normal from the moment of
    // this death.
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
}

}  // namespace
}  // namespace monster_test
