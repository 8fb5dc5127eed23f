#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_BOSS_MONSTER.h"
#include "battle/monsters/C_MON_BOSS.h"
#include "battle/monsters/C_MON_BOSS_WEEK.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/monsters/C_MON_SUMMON.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "engine/actions/ActionManager.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "core/C_JSON_MGR.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

struct ElementHooks : C_DATA_MANAGER_HOOKS {
    double percent = 0;
    C_POWER_INPUT getPowerInput(int) override {
        C_POWER_INPUT s;
        s.ATK_FIRE = s.ATK_TREE = s.ATK_WATER = s.ATK_DARK = s.ATK_LIGHT = percent;
        return s;
    }
};

// The table bosses as their creators make them (the week boss's arguments for the codes without
// a scene of their own), with the hero standing where the boss runs to.
class BossMonster : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        dm->setIsGoldBooster(false, false);
        bossDifficulty(1);
        dm->setInfinityDifficulty(0);
        C_BATTLE_CLOCK::resetNormalSpeed();
    }
    // The store steps the boss difficulty; anything out of 1..10 falls back to 1.
    void bossDifficulty(int d) {
        dm->setBossDifficulty(-100);
        dm->setBossDifficulty(d - 1);
    }
    void TearDown() override {
        dm->setHooks(nullptr);
        eng::clearQueuedRandom();
        C_BATTLE_CLOCK::resetNormalSpeed();
        C_BATTLE_CLOCK::setTimeScale(1);
        MonsterFixture::TearDown();
    }
    C_BOSS_MONSTER* boss(int code, int unit, int bossFlag = 1, eng::Vec2 at = {-1, -1}) {
        const float w = 480;
        const eng::Rect box = code == 26 ? eng::Rect(0, 0, 250, 120) : eng::Rect(0, 0, 120, 120);
        if (at.x < 0) at = eng::Vec2(w + 250, 260);
        return dynamic_cast<C_BOSS_MONSTER*>(units->createMon(layer, at, {w / 2 + 40, 260}, unit, 0, 0, code, bossFlag,
                                                              box, 3.5f, 3.5f, false, 0, 0));
    }
    // A boss standing on the hero (so its Idle engages at once).
    C_BOSS_MONSTER* engaged(int code, int unit) {
        hero(280, 260);
        C_BOSS_MONSTER* b = boss(code, unit, 1, {280, 260});
        b->setTargetUnit(m_hero);
        return b;
    }
    // The next draws, with whatever an earlier case left queued dropped.
    static void queue(const std::vector<int>& draws) {
        eng::clearQueuedRandom();
        eng::queueRandom(draws);
    }
    double cellOf(const char* table, int row, int column) { return dm->getXmlGameDouble(table, row, column); }
};

TEST_F(BossMonster, SetUpReadsTheRowAndScalesByDifficulty) {
    struct Case {
        int code, unit, bossDifficulty, endlessDifficulty;
        const char* table;
        double hp, attack;
    } cases[] = {
        {11, 3, 1, 0, "boss_stage", 1, 1},  {11, 3, 3, 0, "boss_stage", 9, 3},
        {18, 4, 0, 4, "infinity_boss_stage", 1.5, 5}, {26, 7, 0, 0, "boss_week", 1, 1},
        {27, 12, 0, 0, "boss_guild", 1, 1},
    };
    for (const Case& c : cases) {
        bossDifficulty(c.bossDifficulty);
        dm->setInfinityDifficulty(c.endlessDifficulty);
        C_BOSS_MONSTER* b = boss(c.code, c.unit);
        ASSERT_NE(b, nullptr) << c.code;
        EXPECT_EQ(b->getTableName(), std::string(c.table));
        EXPECT_NEAR(b->getHp(), cellOf(c.table, c.unit, 9) * c.hp, 1e-6) << c.code;
        EXPECT_DOUBLE_EQ(b->getMaxHp(), b->getHp());
        EXPECT_NEAR(b->getAtkSmall(), cellOf(c.table, c.unit, 11) * c.attack, 1e-6) << c.code;
        EXPECT_NEAR(b->getAtkMagic(), cellOf(c.table, c.unit, 15) * c.attack, 1e-6) << c.code;
        EXPECT_EQ(b->getLevel(), static_cast<int>(cellOf(c.table, c.unit, 8))) << "the table's level, not the creator's";
        EXPECT_GE(b->getCoinCount(), 5);
        EXPECT_LE(b->getCoinCount(), 10);
        EXPECT_TRUE(b->getIsBoss());
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::IDLE);
        clearField();
    }
}

TEST_F(BossMonster, GoldIsDrawnThenBoostedAndEqualBoundsGiveTheLowBound) {
    struct Case {
        const char *low, *high;
        int draw;
        bool booster;
        double rune, gold;
    } cases[] = {{"100", "200", 150, false, 0, 150}, {"100", "200", 199, false, 0, 199},
                 {"150", "150", 7, false, 0, 150}, {"100", "200", 150, true, 10, 150 * 2 * 1.1}};
    for (const Case& c : cases) {
        setRow("boss_week", 1, {{21, c.low}, {22, c.high}});
        dm->setIsGoldBooster(c.booster, false);
        if (c.rune > 0) equipRune(23, c.rune);
        queue(std::string(c.low) == c.high ? std::vector<int>{} : std::vector<int>{c.draw});
        C_BOSS_MONSTER* b = boss(26, 1);
        EXPECT_NEAR(b->getGold(), c.gold, 1e-6) << c.low << ".." << c.high;
        clearField();
    }
}

TEST_F(BossMonster, FacingAndScaleFollowTheFlagAndTheUnitNumber) {
    struct Case {
        int code, unit, flag;
        float scaleX;
    } cases[] = {{13, 20, 1, 0.2f},   {13, 21, 1, -0.2f}, {13, 22, 1, -0.2f}, {18, 30, 1, 0.2f},
                 {18, 31, 1, -0.2f},  {18, 35, 1, -0.2f}, {27, 1, 1, -0.2f},  {27, 1, 0, -0.15f},
                 {26, 1, 0, 0.15f}};
    for (const Case& c : cases) {
        C_BOSS_MONSTER* b = boss(c.code, c.unit, c.flag);
        EXPECT_FLOAT_EQ(b->getSkeleton()->getScaleX(), c.scaleX) << c.code << " " << c.unit;
        EXPECT_EQ(b->getIsBoss(), c.flag == 1 || c.code == 26) << "the dark dragon is always a boss";
        clearField();
    }
}

TEST_F(BossMonster, AttackDurationsAndTheDelayedBlow) {
    struct Case {
        int code, draw;
        float duration;
    } cases[] = {{26, 5, 1.0f}, {11, 0, 1.0f}, {11, 9, 1.9f}, {18, 12, 2.2f}, {13, 12, 2.2f}};
    for (const Case& c : cases) {
        C_BOSS_MONSTER* b = engaged(c.code, 1);
        queue({c.draw});
        ASSERT_TRUE(b->setAttack(m_hero));
        EXPECT_FLOAT_EQ(b->getStateTime(), c.duration) << c.code;
        EXPECT_FLOAT_EQ(b->getAttackHitDelay(), c.code == 13 ? 0.55f : 0.5f);
        clearField();
    }
    // 100 .. 100.9 has no whole span: the blow is exactly 100, and it lands at half a second.
    setRow("boss_week", 1, {{11, "100"}, {12, "100"}});
    C_BOSS_MONSTER* b = engaged(26, 1);
    ASSERT_TRUE(b->setAttack(m_hero));
    advance(0.45);
    EXPECT_EQ(m_hero->hits, 0);
    advance(0.1);
    EXPECT_EQ(m_hero->hits, 1);
    EXPECT_DOUBLE_EQ(m_hero->damage, 100);
}

TEST_F(BossMonster, AStunBeforeTheBlowCancelsIt) {
    C_BOSS_MONSTER* b = engaged(26, 1);
    ASSERT_TRUE(b->setAttack(m_hero));
    advance(0.2);
    ASSERT_TRUE(b->setStun());
    advance(3.5);
    EXPECT_EQ(m_hero->hits, 0);
    EXPECT_FALSE(b->getIsStun());
}

TEST_F(BossMonster, TheChoiceTimerMeleesUntilItRunsOutThenFlipsACoin) {
    C_BOSS_MONSTER* b = engaged(26, 1);
    b->setAttackChoiceTimer(0.5f);
    step();
    EXPECT_EQ(b->getUnitState(), C_UNITSTATE::ATTACK) << "no flip while the timer runs";
    struct Case {
        int draw;
        C_UNITSTATE::E_STATE state;
    } cases[] = {{1, C_UNITSTATE::ATTACK}, {2, C_UNITSTATE::SKILL_ATTACK}};
    for (const Case& c : cases) {
        clearField();
        b = engaged(26, 1);
        b->setAttackChoiceTimer(-0.1f);
        queue({c.draw});
        step();
        EXPECT_EQ(b->getUnitState(), c.state) << c.draw;
        EXPECT_NEAR(b->getAttackChoiceTimer(), 2.0f, 0.05f);
    }
}

TEST_F(BossMonster, SkillAttacksStrikeFiveTimesAFifthOfTheMagicAttack) {
    struct Case {
        int property, strikes;
    } cases[] = {{5, 5}, {4, 5}, {6, 0}};
    for (const Case& c : cases) {
        setRow("boss_week", 1, {{15, "1000"}});
        C_BOSS_MONSTER* b = engaged(26, 1);
        monSkills->deleteAll();
        ASSERT_TRUE(b->setSkillAttack(layer, c.property, 0));
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
        EXPECT_EQ(static_cast<int>(monSkills->getSkills().size()), c.strikes) << c.property;
        for (C_MON_SKILL* s : monSkills->getSkills()) EXPECT_FLOAT_EQ(s->getAtk(), 200);
        EXPECT_FALSE(b->setSkillAttack()) << "SkillAttack to SkillAttack is refused";
        advance(1.9);
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
        m_hero->getSprite()->setPosition(0, 0);  // out of reach: the next Idle runs to its post
        advance(0.2);
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::RUN) << "2 s, then Idle";
        clearField();
    }
}

TEST_F(BossMonster, TheSpecialSkillOfEachProperty) {
    struct Case {
        int code, property;
        double hpBefore, hpAfter;  // fractions of the base HP
        float def, defMagic, def2, defMagic2;
        double atk, atkLarge, magic, atk2, atkLarge2, magic2;
        float crt, crtDmg, crt2, crtDmg2;
    } cases[] = {
        {26, 1, 0.4, 1.0, 10, 50, 10, 50, 100, 150, 200, 100, 150, 200, 5, 150, 5, 150},
        {26, 2, 0.1, 0.5, 10, 50, 40, 70, 100, 150, 200, 100, 150, 200, 5, 150, 5, 150},
        {13, 2, 0.5, 0.5, 10, 50, 35, 55, 100, 150, 200, 100, 150, 200, 5, 150, 5, 150},
        {26, 3, 0.3, 0.5, 10, 50, 10, 50, 100, 150, 200, 150, 225, 300, 5, 150, 5, 150},
        {26, 4, 0.3, 0.5, 10, 50, 10, 50, 100, 150, 200, 100, 150, 200, 5, 150, 35, 200},
        {13, 4, 0.3, 0.5, 10, 50, 10, 50, 100, 150, 200, 100, 150, 200, 5, 150, 35, 180},
    };
    for (const Case& c : cases) {
        const char* table = c.code == 13 ? "dragon" : "boss_week";
        setRow(table, 2, {{5, std::to_string(c.property)}, {11, "100"}, {12, "150"}, {15, "200"}, {13, "10"},
                          {16, "50"}, {17, "5"}, {18, "150"}});
        C_BOSS_MONSTER* b = boss(c.code, 2);
        b->setSkillHit(b->getBaseHp() * (1 - c.hpBefore) / (1 - 0.01 * b->getDefMagic()), 3, 0, 0, nullptr);
        EXPECT_NEAR(b->getHp(), b->getBaseHp() * c.hpBefore, 1e-3);
        b->setSpecialSkill(c.property);
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
        EXPECT_NEAR(b->getHp(), b->getBaseHp() * c.hpAfter, 1e-6) << c.code << " " << c.property;
        EXPECT_FLOAT_EQ(b->getDef(), c.def2);
        EXPECT_FLOAT_EQ(b->getDefMagic(), c.defMagic2);
        EXPECT_DOUBLE_EQ(b->getAtkSmall(), c.atk2);
        EXPECT_DOUBLE_EQ(b->getAtkLarge(), c.atkLarge2);
        EXPECT_DOUBLE_EQ(b->getAtkMagic(), c.magic2);
        EXPECT_FLOAT_EQ(b->getCrt(), c.crt2);
        EXPECT_FLOAT_EQ(b->getCrtDmg(), c.crtDmg2);
        clearField();
    }
}

TEST_F(BossMonster, TheLightSkillSummonsOneNumberAtTheBossLevelAndARefusalIsNeverRetried) {
    for (int count = 1; count <= 3; ++count) {
        setRow("boss_week", 2, {{5, "5"}});
        C_BOSS_MONSTER* b = boss(26, 2);
        queue({0, 16, count - 1});  // the skill animation, the number, the count
        b->setSpecialSkill(5);
        int summons = 0;
        for (C_UNIT* u : units->getUnitList()) {
            if (u->getUnitType() != 14) continue;
            ++summons;
            EXPECT_EQ(u->getUnitNum(), 17);
            EXPECT_EQ(u->getLevel(), b->getLevel());
            EXPECT_FLOAT_EQ(u->getSprite()->getPositionY(), 260);
            EXPECT_NE(dynamic_cast<C_MON_SUMMON*>(u), nullptr);
        }
        EXPECT_EQ(summons, count);
        clearField();
    }
    // Half HP found in an Idle frame that has already chosen the skill attack: the special skill
    // is refused, its flag is up, and it never comes back.
    C_BOSS_MONSTER* b = engaged(26, 1);
    b->setSkillHit(b->getBaseHp() * 0.6 / (1 - 0.01 * b->getDefMagic()), 3, 0, 0, nullptr);
    b->setAttackChoiceTimer(-1);
    queue({2});
    step();
    EXPECT_TRUE(b->getSpecialSkillUsed());
    const double hp = b->getHp();
    advance(2.5);
    EXPECT_NEAR(b->getHp(), hp, 1e-6) << "no heal or half-HP set after the refusal";
}

// A summon runs as a plain unit: its run speed (at least 0.5) x 60 points a second, half as fast
// again when the coin flip says so; the bosses run at a steady pace of at least 1.0.
TEST_F(BossMonster, ASummonRunsAtTheUnitsCoinFlipPaceTheBossesAtTheirOwn) {
    struct Case {
        int code;
        float runSpeed;
        int flip;          // the draw of the run's start
        float perSecond;   // points covered in a second
    } cases[] = {
        {14, 3.5f, 0, 3.5f * 60 * 1.5f}, {14, 3.5f, 1, 3.5f * 60}, {14, 0.7f, 1, 0.7f * 60},
        {14, 0.2f, 1, 0.5f * 60},        {26, 3.5f, 0, 3.5f * 60}, {26, 0.7f, 1, 1.0f * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.runSpeed) + ", flip " + std::to_string(c.flip));
        const eng::Rect box(0, 0, 120, 120);
        C_UNIT* u = units->createMon(layer, {400, 260}, {100, 260}, 2, 1, 0, c.code, 0, box, c.runSpeed, c.runSpeed,
                                     false, 0, 0);
        ASSERT_NE(u, nullptr);
        u->setIdle();
        queue({c.flip});
        ASSERT_TRUE(u->setRun(eng::Vec2(100, 260)));
        eng::clearQueuedRandom();
        const float x0 = u->getSprite()->getPositionX();
        eng::Director::getInstance()->getActionManager()->update(0.5f);
        EXPECT_NEAR(x0 - u->getSprite()->getPositionX(), c.perSecond * 0.5f, 0.5f);
        clearField();
    }
}

TEST_F(BossMonster, MeleeHitsDefenceCriticalsPropertyAndTheTowerDamage) {
    struct Case {
        int code;
        float def, pen;
        int dmgProperty;
        double loss, bonus, tower;
    } cases[] = {{26, 30, 10, 20, 800, 160, 960}, {27, 30, 10, 20, 800, 160, 960}, {11, 30, 10, 20, 800, 160, 960},
                 {13, 30, 10, 20, 800, 160, 0},   {18, 30, 10, 20, 800, 160, 0},   {26, 111, 10, 0, 1, 0, 1}};
    for (const Case& c : cases) {
        const char* table = c.code == 26 ? "boss_week" : c.code == 27 ? "boss_guild" : c.code == 11 ? "boss_stage"
                            : c.code == 13 ? "dragon" : "infinity_boss_stage";
        setRow(table, 1, {{13, std::to_string(c.def)}, {20, "0"}, {9, "100000"}});
        C_BOSS_MONSTER* b = engaged(c.code, 1);
        m_hero->setAttack(200, c.pen);
        ElementHooks hooks;
        hooks.percent = c.dmgProperty;
        dm->setHooks(&hooks);
        dm->resetTowerDamage();
        const double hp = b->getHp();
        queue({0, 999, 999, 1});
        b->setHit(1000, m_hero, 0);
        EXPECT_NEAR(hp - b->getHp(), c.loss + c.bonus, 1e-3) << c.code << " def " << c.def;
        EXPECT_NEAR(dm->getTowerDamage(), c.tower, 1e-3) << c.code;
        dm->setHooks(nullptr);
        clearField();
    }
}

TEST_F(BossMonster, AccuracyRollsAndTheDefenceEdges) {
    struct Case {
        bool attacker;
        float acc, dodge;
        int roll;
        bool lands;
    } cases[] = {{true, 0, 100, 50, true},   {true, 0, 100, 51, false}, {false, 0, 0, 0, true},
                 {false, 0, 0, 1, false},    {true, 100, 0, 999, true}};
    for (const Case& c : cases) {
        setRow("boss_week", 1, {{20, std::to_string(c.dodge)}, {13, "0"}});
        C_BOSS_MONSTER* b = engaged(26, 1);
        m_hero->setAttack(c.acc);
        const double hp = b->getHp();
        queue({c.roll, 999, 999, 1});
        b->setHit(100, c.attacker ? m_hero : nullptr, 0);
        EXPECT_EQ(b->getHp() < hp, c.lands) << c.acc << " vs " << c.dodge << " roll " << c.roll;
        clearField();
    }
    // Defence minus penetration of exactly 100 leaves a sliver shown as "0"; magic defence of
    // exactly 100 leaves nothing.
    setRow("boss_week", 1, {{13, "100"}, {16, "100"}});
    C_BOSS_MONSTER* b = engaged(26, 1);
    m_hero->setAttack(200, 0);
    double hp = b->getHp();
    queue({0, 999, 999, 1});
    b->setHit(1, m_hero, 0);
    EXPECT_GT(hp - b->getHp(), 0);
    EXPECT_LT(hp - b->getHp(), 1e-6);
    hp = b->getHp();
    b->setSkillHit(1000, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(b->getHp(), hp);
}

// A blow past defence 37 with a critical of 130.2 points: a boss forms the percent and the
// critical factor in single precision, its summons in double; a skill past magic defence 37
// keeps a single-precision share of both.
TEST_F(BossMonster, BossesAndTheirSummonsCutInTheirOwnPrecision) {
    setRow("boss_week", 1, {{9, "100000"}, {13, "40.5"}, {16, "37"}, {20, "0"}, {39, "0"}, {40, "20.1"}, {41, "0"}});
    setRow("monster_stat", 10,
           {{11, "100000"}, {12, "40.5"}, {13, "37"}, {14, "0"}, {15, "0"}, {16, "20.1"}, {18, "0"}});
    ElementHooks none;
    dm->setHooks(&none);
    struct Case {
        int code;
        double blow, skill;
    } cases[] = {{26, 630.00000827014446 * 2.3020000457763672, 629.99999523162842},
                 {14, 630 * 2.3019999694824218, 629.99999523162842}};
    for (const Case& c : cases) {
        hero(280, 260);
        m_hero->setAttack(200, 3.5f);
        m_hero->setCritical(100, 150.3f);
        C_BOSS_MONSTER* b = c.code == 26 ? boss(26, 1, 1, {280, 260})
                                         : dynamic_cast<C_BOSS_MONSTER*>(units->createMon(
                                               layer, {280, 260}, {280, 260}, 17, 10, 0, 14, 0,
                                               eng::Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0));
        ASSERT_NE(b, nullptr);
        double hp = b->getHp();
        queue({0, 999, 0, 1});
        b->setHit(1000, m_hero, 0);
        EXPECT_NEAR(hp - b->getHp(), c.blow, 1e-9) << c.code;
        hp = b->getHp();
        b->setSkillHit(1000, 3, 0, 0, nullptr);
        EXPECT_NEAR(hp - b->getHp(), c.skill, 1e-9) << c.code;
        clearField();
    }
}

TEST_F(BossMonster, SkillStunsAndKnockBacks) {
    const float W = eng::Director::getInstance()->getWinSize().width;
    struct Case {
        int code, type;
        float power, stun;
    } cases[] = {{26, 4, 7, 3}, {11, 4, 7, 7}, {11, 10, 2, 2}};
    for (const Case& c : cases) {
        C_BOSS_MONSTER* b = engaged(c.code, 1);
        ASSERT_TRUE(b->setAttack(m_hero));  // an attacking boss lets its knock-back run
        b->setSkillHit(1, c.type, c.power, 0, nullptr);
        advance(0.25);
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::STUN) << c.code;
        EXPECT_FLOAT_EQ(b->getStateDuration(C_UNITSTATE::STUN), c.stun);
        EXPECT_FLOAT_EQ(b->getSprite()->getPositionX(), W * 0.5f + 40);
        clearField();
    }
    struct Push {
        float x;
        int type;
        float dx;
    } pushes[] = {{300, 0, 25}, {300, 8, 100}, {300, 9, 50}, {300, 3, 0}, {W + 20, 8, 0}};
    for (const Push& p : pushes) {
        hero(280, 260);
        C_BOSS_MONSTER* b = boss(26, 1, 1, {p.x, 250});
        b->setTargetUnit(m_hero);
        ASSERT_TRUE(b->setAttack(m_hero));
        b->setSkillHit(1, p.type, 0, 0, nullptr);
        advance(0.2);  // the push's length; then it runs on to its post
        EXPECT_NEAR(b->getSprite()->getPositionX(), p.x + p.dx, 4) << p.type;
        EXPECT_NEAR(b->getSprite()->getPositionY(), p.type == 3 ? 250 : 260, 0.5) << "only the ground line";
        clearField();
    }
}

// An automatic fight's camera slides its layers left as the hero follows its blows: the places
// the fight gives in window points (the stun post, the push's bound at the right edge, the
// summons and their post) are found on the window wherever the layers stand.
TEST_F(BossMonster, InASlidFieldTheStunPostThePushesAndTheSummonsStandOnTheWindow) {
    const float W = eng::Director::getInstance()->getWinSize().width, slid = 534;
    slideField(slid);
    auto windowX = [this](C_UNIT* u) { return layer->convertToWorldSpace(u->getSprite()->getPosition()).x; };
    for (const int code : {26, 11}) {
        hero(280 + slid, 260);
        C_BOSS_MONSTER* b = boss(code, 1, 1, {280 + slid, 260});
        b->setTargetUnit(m_hero);
        ASSERT_TRUE(b->setAttack(m_hero));
        queue({99, 99});
        b->setSkillHit(1, 4, 3, 0, nullptr);
        advance(0.25);
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::STUN) << code;
        EXPECT_NEAR(windowX(b), W * 0.5f + 40, 0.01) << code << ": the stun post on the window";
        clearField();
        // Standing on the window (its layer x past the window's width), a push still moves it.
        hero(280 + slid, 260);
        b = boss(code, 1, 1, {300 + slid, 260});
        b->setTargetUnit(m_hero);
        ASSERT_TRUE(b->setAttack(m_hero));
        queue({99, 99});
        b->setSkillHit(1, 8, 0, 0, nullptr);
        advance(0.2);
        EXPECT_NEAR(windowX(b), 400, 4) << code << ": pushed 100 from window x 300";
        clearField();
    }
    for (int count = 1; count <= 3; ++count) {
        setRow("boss_week", 2, {{5, "5"}});
        C_BOSS_MONSTER* b = boss(26, 2, 1, {W / 2 + 40 + slid, 260});
        queue({0, 16, count - 1});
        b->setSpecialSkill(5);
        std::vector<float> starts;
        for (C_UNIT* u : units->getUnitList()) {
            auto* s = dynamic_cast<C_BOSS_MONSTER*>(u);
            if (!s || u->getUnitType() != 14) continue;
            starts.push_back(windowX(u));
            EXPECT_NEAR(s->getDestination().x - slid, W / 2 + 40, 0.01) << "the summons' post on the window";
        }
        std::sort(starts.begin(), starts.end());
        ASSERT_EQ(starts.size(), static_cast<size_t>(count));
        for (int k = 1; k <= count; ++k) EXPECT_NEAR(starts[k - 1], W / 2 + 150 * k, 0.01) << k;
        clearField();
    }
    // A thrown reward lands on its counter as the window shows it, the layer lowered onto the
    // field as the automatic fights lower theirs.
    layer->setPositionY(-52);
    eng::Sprite* coin = nullptr;
    eng::Vec2 landed;
    coin = C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::COIN, layer, 300 + slid, false, eng::Size(W, 270),
                                     [&] { landed = layer->convertToWorldSpace(coin->getPosition()); });
    ASSERT_NE(coin, nullptr);
    advance(4);
    const eng::Vec2 counter = C_REWARD_FLIGHT::purseOf(C_REWARD_FLIGHT::COIN, eng::Size(W, 270));
    EXPECT_NEAR(landed.x, counter.x, 0.01);
    EXPECT_NEAR(landed.y, counter.y, 0.01);
    layer->setPositionY(0);
}

TEST_F(BossMonster, DeathsPayFlightsFixedAtTheThrowAndSlowTheBattle) {
    // 8 coins of 1000 gold: 125 each, whether or not the boss is still there when they land; the
    // server's gold event makes each 187.5 as it lands.
    dm->setGameSpeed(1);
    setRow("boss_week", 1, {{21, "1000"}, {22, "1001"}, {24, "0"}, {27, "0"}, {30, "0"}, {45, "0"}, {48, "0"}});
    for (bool event : {false, true}) {
        SCOPED_TRACE(event ? "gold event" : "no event");
        dm->setEventInfo(5, event);
        hero(280, 260);
        queue({0, 3});
        C_BOSS_MONSTER* b = boss(26, 1, 1, {280, 260});
        ASSERT_DOUBLE_EQ(b->getGold(), 1000);
        ASSERT_DOUBLE_EQ(b->getCoinCount(), 8);
        const double gold = dm->getGold();
        b->setTouchHit(1e15);
        EXPECT_TRUE(b->isDie());
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.4f);
        clearField();  // the boss is freed before its coins land
        advance(10);
        EXPECT_NEAR(dm->getGold() - gold, event ? 1500 : 1000, 1e-6);
        C_BATTLE_CLOCK::setTimeScale(1);
    }
    dm->setEventInfo(5, false);
}

// A found item's icon: 1.5 for a weapon, 1.25 for the armour parts, 1.0 for the jewels, at y 120
// under a boss-flagged monster and 110 under the others.
TEST_F(BossMonster, AFoundItemsIconTakesItsPartsScaleAndTheBossHeight) {
    struct Case {
        ITEM::E_ITEM_TYPE part;
        bool boss;
        float scale, y;
    } cases[] = {{ITEM::E_ITEM_TYPE(0), true, 1.5f, 120}, {ITEM::E_ITEM_TYPE(2), false, 1.25f, 110},
                 {ITEM::E_ITEM_TYPE(4), true, 1.25f, 120}, {ITEM::E_ITEM_TYPE(6), false, 1.0f, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        C_ITEM item;
        item.eType = c.part;
        item.nNum = 1;
        C_MONSTER_LOOT::showItem(item, 300, c.boss, 20, 182, 167, eng::Size(480, 270));
        eng::Node* icon = ui->getChildByName("found_item");
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getScale(), c.scale);
        EXPECT_FLOAT_EQ(icon->getPositionX(), 300);
        EXPECT_FLOAT_EQ(icon->getPositionY(), c.y);
        ui->removeAllChildren();
    }
    // On a slid field the monster's x is read where the window shows it.
    slideField(534);
    C_ITEM item;
    item.eType = ITEM::E_ITEM_TYPE(0);
    item.nNum = 1;
    C_MONSTER_LOOT::showItem(item, 300 + 534, true, 20, 182, 167, eng::Size(480, 270));
    eng::Node* icon = ui->getChildByName("found_item");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 300);
}

TEST_F(BossMonster, TheSlowMotionFollowsTheNormalSpeed) {
    struct Case {
        bool recorded;
        float normal, gameSpeed, during, after;
    } cases[] = {{true, 2, 1, 0.8f, 2}, {false, 1, 2, 0.8f, 2}, {false, 1, 1, 0.4f, 1}};
    for (const Case& c : cases) {
        C_BATTLE_CLOCK::resetNormalSpeed();
        if (c.recorded) C_BATTLE_CLOCK::setNormalSpeed(c.normal);
        dm->setGameSpeed(c.gameSpeed);
        C_BOSS_MONSTER* b = engaged(26, 1);
        b->setTouchHit(1e15);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.during);
        b->setDead();
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.after);
        clearField();
    }
    dm->setGameSpeed(1);
}

TEST_F(BossMonster, DiamondsStonesAndMaterials) {
    struct Case {
        const char *low, *high;
        int draws;
        int count;
    } cases[] = {{"2", "5", 0, 2}, {"2", "5", 2, 4}, {"3", "1", 0, 3}};
    for (const Case& c : cases) {
        setRow("boss_week", 1, {{24, "100"}, {25, c.low}, {26, c.high}});
        hero(280, 260);
        queue({0, 0});  // the purse's low bound, five coins
        C_BOSS_MONSTER* b = boss(26, 1, 1, {280, 260});
        const double dia = dm->getDia();
        std::vector<int> draws(20, 0);  // four for each coin
        draws.push_back(0);             // the diamond chance
        draws.push_back(c.draws);
        queue(draws);
        b->setTouchHit(1e15);
        advance(10);
        EXPECT_NEAR(dm->getDia() - dia, c.count, 1e-6) << c.low << ".." << c.high;
        clearField();
    }
    // A material count of 0 still stores, shows and counts its quests.
    setRow("boss_week", 1, {{24, "0"}, {27, "0"}, {30, "0"}, {45, "10000"}, {42, "13"}, {43, "0"}, {44, "0"},
                            {48, "0"}});
    C_BOSS_MONSTER* b = engaged(26, 1);
    const int quest = dm->getQuest_Daily_Value(2);
    const double stock = dm->getGroceryValue(13);
    const size_t shown = dm->getUILayer()->getChildren().size();
    b->setTouchHit(1e15);
    EXPECT_EQ(dm->getQuest_Daily_Value(2), quest <= 4 ? quest + 1 : quest);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(13), stock);
    EXPECT_GT(dm->getUILayer()->getChildren().size(), shown) << "its message shows";
}

TEST_F(BossMonster, AFullBagCountingThisRunsFindsShowsTheBoxAndRollsNothing) {
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    dm->setInventoryMax(dm->getCharacterType(), 0);  // the store's least bag
    const int room = dm->getInventoryMax(dm->getCharacterType()) - items->getItemCountMax();
    ASSERT_GE(room, 3);
    setRow("boss_week", 1, {{27, "100"}, {24, "0"}, {30, "0"}, {45, "0"}, {48, "0"}});
    // Fill the bag with this run's finds until no place is left.
    while (items->getItemCountMax() + items->getInGameItemCountMax() < dm->getInventoryMax(dm->getCharacterType()))
        ASSERT_NE(items->createBossWeekItem(dm->getCharacterType(), 0, 1, 1, true), nullptr);
    const int finds = items->getInGameItemCountMax();
    C_BOSS_MONSTER* b = engaged(26, 1);
    const size_t shown = ui->getChildren().size();
    b->setTouchHit(1e15);
    EXPECT_EQ(items->getInGameItemCountMax(), finds) << "no item past the bag's room";
    EXPECT_GT(ui->getChildren().size(), shown) << "the bag-full box";
}

TEST_F(BossMonster, StageBossStonesGrowWithTheDifficultyAndTheDragonLeavesItsPrincess) {
    bossDifficulty(3);  // 1 + 0.2 x 3 = 1.6
    setRow("boss_stage", 1, {{31, "3"}, {32, "4"}});
    C_BOSS_MONSTER* b = boss(11, 1, 1, {300, 260});
    const double rolls = dm->getEnhanceRoll();
    b->createUpgradeStone();
    advance(5);
    EXPECT_NEAR(dm->getEnhanceRoll() - rolls, 4, 1e-6) << "3 x 1.6 = 4.8, cut to 4";
    clearField();

    // The dragons' soul stones come from their own columns (47, 48), beside the accuracy and dodge
    // of 19 and 20, in the kingdom and in the tower alike.
    for (auto [code, table] : {std::pair{13, "dragon"}, std::pair{61, "tower_dragon"}}) {
        setRow(table, 1, {{19, "95.5"}, {20, "20.3"}, {47, "2"}, {48, "5"}});
        C_BOSS_MONSTER* d = boss(code, 1, 1, {300, 260});
        EXPECT_FLOAT_EQ(d->getAcc(), 95.5f) << table;
        EXPECT_FLOAT_EQ(d->getDod(), 20.3f) << table;
        const double souls = dm->getSoulStone();
        queue({2});
        d->createSoulStone();
        advance(5);
        EXPECT_NEAR(dm->getSoulStone() - souls, 4, 1e-6) << table << ": 2 + 2 % (5 - 2)";
        clearField();
    }

    C_BOSS_MONSTER* dragon = boss(13, 21, 1, {300, 260});
    dragon->setTouchHit(1e15);
    dragon->setDead();
    eng::Node* princess = layer->getChildByName("princess");
    ASSERT_NE(princess, nullptr);
    EXPECT_EQ(princess->getPosition(), eng::Vec2(480 / 2 + 40 + 10, 260 - 30));
    EXPECT_FLOAT_EQ(princess->getScaleX(), -0.15f);
    EXPECT_FLOAT_EQ(princess->getScaleY(), 0.15f);
    princess->removeFromParent();
}

// A found item's icon: the towers' grows from nothing to its size in 0.5 s after a 0.1-s pause;
// the other bosses' shows at its size from the start.
TEST_F(BossMonster, TheTowersItemIconGrowsInTheOthersShowsAtItsSize) {
    dm->setInventoryMax(dm->getCharacterType(), 0);  // the store's least bag, empty
    for (int code : {60, 61, 26, 11}) {
        SCOPED_TRACE(code);
        C_BOSS_MONSTER* b = boss(code, 1, 1, {300, 260});
        b->createItem();
        eng::Node* icon = ui->getChildByName("found_item");
        ASSERT_NE(icon, nullptr) << "an item was found";
        const bool tower = code == 60 || code == 61;
        advance(0.3);
        const float midway = icon->getScale();
        advance(0.5);
        const float full = icon->getScale();
        EXPECT_TRUE(full == 1.5f || full == 1.25f || full == 1.0f) << full;
        if (tower) {
            EXPECT_GT(midway, 0.0f);
            EXPECT_NE(midway, full) << "still growing 0.3 s in";
        } else {
            EXPECT_EQ(midway, full);
        }
        ui->removeAllChildren();
        clearField();
    }
}

// The towers sound the found item whether or not one was made (a bag whose every number is taken
// makes none); the other bosses sound it only with an item. The coins sound last in every case.
TEST_F(BossMonster, TheTowersSoundTheFoundItemEvenWhenNoItemIsMade) {
    dm->setInventoryMax(dm->getCharacterType(), 0);  // the store's least bag, empty
    const int c = dm->getCharacterType();
    const int slots = dm->getInventoryMax(c);
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    auto takeEveryNumber = [&](bool taken) {
        for (int n = 1; n <= slots; ++n) {
            const std::string key = C_ITEM::recordKey(c, n);
            Json::Value record(Json::arrayValue);
            record.append(1);
            if (taken) j->setArrayForKey(key.c_str(), record, false);
            else j->setRemoveForKey(key.c_str(), false);
        }
    };
    // Both start in the same frame: the order of the played list is not theirs.
    auto played = [&] {
        std::vector<std::string> s = sounds();
        std::sort(s.begin(), s.end());
        return s;
    };
    const std::vector<std::string> withItem = {"sounds/coins.mp3", "sounds/getitem.mp3"};
    const std::vector<std::string> coinsOnly = {"sounds/coins.mp3"};
    struct Case {
        int code;
        bool numbersTaken;
        std::vector<std::string> sounds;
    } cases[] = {{60, true, withItem},  {61, true, withItem},  {26, true, coinsOnly},
                 {60, false, withItem}, {61, false, withItem}, {26, false, withItem}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.code) + (k.numbersTaken ? " with every number taken" : " with a free number"));
        C_BOSS_MONSTER* b = boss(k.code, 1, 1, {300, 260});
        takeEveryNumber(k.numbersTaken);
        ASSERT_TRUE(C_MONSTER_LOOT::bagHasRoom());
        sounds();
        b->createItem();
        EXPECT_EQ(ui->getChildByName("found_item") != nullptr, !k.numbersTaken);
        EXPECT_EQ(played(), k.sounds);
        takeEveryNumber(false);
        if (C_ITEM_MGR* items = C_ITEM_MGR::getInstance()) items->removeInGameDataAll();
        ui->removeAllChildren();
        clearField();
    }
}

TEST_F(BossMonster, TowersTakeWhatIsLeftAndCountItAll) {
    struct Case {
        int code;
        double hpBefore;   // fraction of the base HP
        double killTakes;  // fraction of the base HP an instant kill takes
    } cases[] = {{60, 0.5, 0.1}, {61, 0.5, 0.1}};
    for (const Case& c : cases) {
        C_BOSS_MONSTER* b = engaged(c.code, 1);
        const double base = b->getBaseHp();
        b->setSkillHit(base * (1 - c.hpBefore) / (1 - 0.01 * b->getDefMagic()), 3, 0, 0, nullptr);
        m_hero->setInstantKill(1000);
        dm->resetTowerDamage();
        queue({0, 0});
        b->setHit(1000, m_hero, 0);
        // The tower boss's melee kill takes a fifth of the HP left, the dragon's a tenth of the base.
        const double expected = c.code == 60 ? base * c.hpBefore * 0.2 : base * c.killTakes;
        EXPECT_NEAR(dm->getTowerDamage(), expected, 1e-3) << c.code;
        // A touch past the HP left counts only what was left, and kills without slow motion.
        const double left = b->getHp();
        dm->resetTowerDamage();
        ElementHooks hooks;
        hooks.percent = 50;
        dm->setHooks(&hooks);
        b->setTouchHit(1e15);
        dm->setHooks(nullptr);
        EXPECT_NEAR(dm->getTowerDamage(), left, 1e-3);
        EXPECT_DOUBLE_EQ(b->getHp(), 0);
        EXPECT_TRUE(b->isDie());
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
        clearField();
    }
    // A melee blow that empties the HP gives no element bonus.
    setRow("tower_boss", 1, {{13, "0"}, {20, "0"}, {9, "100"}});
    C_BOSS_MONSTER* b = engaged(60, 1);
    m_hero->setAttack(200, 0);
    ElementHooks hooks;
    hooks.percent = 50;
    dm->setHooks(&hooks);
    dm->resetTowerDamage();
    queue({0, 999, 999});
    b->setHit(1000, m_hero, 0);
    EXPECT_NEAR(dm->getTowerDamage(), 100, 1e-6) << "the HP it had, no bonus";
}

}  // namespace
}  // namespace monster_test
