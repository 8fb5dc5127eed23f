/*
 * Plays stage bosses through spawn, hits, skills and death, and checks the numbers and states each
 * leaves behind. Most cases place a hero and a boss close together, call a hit or skill directly,
 * then advance the battle clock and read the boss, its HP bars and the skill areas it laid.
 * Monsters, bullets and areas live in managers shared by the whole fixture, so loops clear the
 * field before the next boss is made. Outcomes that depend on chance are either forced with queued
 * rolls or collected over a run of seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_MON_SKILL.h"
#include "battle/units/BattleDump.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class StageBoss : public MonsterFixture {
protected:
    // A boss on the room floor with the hero beside it.
    C_MON_TEST_BOSS* bossBy(int id, float heroX = 360) {
        // Twelve ids share one stage type, so 12 maps to 1, 23 to 2 and 95 to 8. The type is
        // cached before the boss that needs it is created.
        cacheStageType((id - 1) / 12 + 1);
        hero(heroX);
        return stageBoss(id, 10, {300, 90});
    }
    // Unit types up to 9 are not monsters and are skipped. An id of 0 counts monsters of any id,
    // the boss included.
    int liveMonsters(int id) const {
        int n = 0;
        for (C_UNIT* u : units->getUnitList())
            if (u && !u->isDie() && u->getUnitType() > 9 && (id == 0 || u->getUnitNum() == id)) ++n;
        return n;
    }
    // Null slots in the manager's list are left out, so an empty result means that no area is
    // pending.
    std::vector<C_MON_SKILL*> areas() const {
        std::vector<C_MON_SKILL*> out;
        for (C_MON_SKILL* s : monSkills->getSkills())
            if (s) out.push_back(s);
        return out;
    }
};

// Creates id 12 at level 10 twice, as a stage boss and with the boss argument at 0, and compares
// the two. The plain one has the table's HP as it stands; the boss has 20 times that, 4 times the
// small attack and 5 times the magic attack.
TEST_F(StageBoss, TheBossArgumentScalesTheTableRow) {
    cacheStageType(1);
    hero(360);
    C_MON_TEST_BOSS* boss = stageBoss(12, 10);
    auto* plain = dynamic_cast<C_MON_TEST_BOSS*>(units->createMon(layer, {300, 90}, {300, 90}, 12, 10, 0, 71, 0,
                                                                  eng::Rect(0, 0, 240, 120), 1.5f, 1.5f, false, 0, 0));
    ASSERT_TRUE(boss && plain);
    EXPECT_TRUE(boss->getIsBoss());
    EXPECT_FALSE(plain->getIsBoss());
    EXPECT_DOUBLE_EQ(plain->getMaxHp(), dm->getXmlGameDouble("monster_stat", 10, 11));
    EXPECT_DOUBLE_EQ(boss->getMaxHp(), plain->getMaxHp() * 20);
    EXPECT_DOUBLE_EQ(boss->getAtkSmall(), plain->getAtkSmall() * 4);
    EXPECT_DOUBLE_EQ(boss->getAtkMagic(), plain->getAtkMagic() * 5);
    // The coin count is rolled, so it is checked as a range: 50 plus a roll of 0 to 5.
    EXPECT_GE(boss->getCoinCount(), 50);
    EXPECT_LE(boss->getCoinCount(), 55);
    EXPECT_FLOAT_EQ(boss->getSkillRange(0), 300);
    EXPECT_FLOAT_EQ(boss->getSkillRange(1), 400);
    EXPECT_FLOAT_EQ(boss->getSkillRange(2), 200);
    // Entry point and home position both depend on the window width, so it is read instead of
    // assumed.
    const float w = eng::Director::getInstance()->getWinSize().width;
    EXPECT_EQ(boss->getSprite()->getPosition(), eng::Vec2(w + 2840, 90)) << "it enters from beyond the room";
    EXPECT_EQ(boss->getHomePosition(), eng::Vec2(40 + w / 2 + 2304, 90));
    EXPECT_EQ(boss->getBossFrame()->getParent(), ui);
    // Bar 4 is the first to empty and bar 0 the last.
    EXPECT_EQ(boss->getBossBar(4)->getSprite()->getFrameName(), "11_Battle_boss_hp_purple.png");
    EXPECT_EQ(boss->getBossBar(0)->getSprite()->getFrameName(), "11_Battle_boss_hp_red.png");
}

// Five bars cover 20 percent each, bar 4 from 80 to 100 and bar 0 from 0 to 20. A fall from 85 to
// 35 empties bars 4, 3 and 2 and ends in bar 1, which spans 20 to 40: 15 of its 20 points are
// left, so it shows 75.
TEST_F(StageBoss, TheHpBarDrainsEmptiedSegmentsInHalfASecondThenSetsTheCurrentOne) {
    struct Case {
        const char* what;
        double to;                  // HP percent after the hit (from 85)
        std::vector<int> drained;   // bars emptied, in order
        int current;                // the bar set afterwards
        float percent;              // its percentage
    } cases[] = {{"85 to 35 %", 35, {4, 3, 2}, 1, 75},
                 {"85 to 50 %", 50, {4, 3}, 2, 50},
                 {"85 to 82 %", 82, {}, 4, 10}};
    for (const Case& c : cases) {
        C_MON_TEST_BOSS* boss = bossBy(12);
        const double max = boss->getMaxHp();
        // Brings the boss to 85 percent, which is still in the first segment, so each case starts
        // with the top bar partly used.
        boss->setTouchHit(max * 0.15);
        advance(1);
        ASSERT_EQ(boss->getHpSegment(), 1);
        boss->setTouchHit(max * (0.85 - c.to / 100));
        const int n = static_cast<int>(c.drained.size());
        double t = 0;
        for (int i = 0; i < n; ++i) {
            // Segment i drains from i x 0.5 / n s on.
            const double at = i * 0.5 / n + 0.01;
            // The moments are absolute while advance takes a duration, so the time already played
            // is subtracted.
            advance(at - t);
            t = at;
            EXPECT_FALSE(boss->getBossBar(c.drained[i])->isVisible()) << c.what << " bar " << c.drained[i];
            if (i + 1 < n) {
                EXPECT_TRUE(boss->getBossBar(c.drained[i + 1])->isVisible()) << c.what;
            }
        }
        if (n > 0) {
            // The bar that holds the remaining HP stays full until the emptied ones are done at
            // 0.5 s. The next advance ends at 0.52 s, just past that.
            EXPECT_FLOAT_EQ(boss->getBossBar(c.current)->getPercentage(), 100) << c.what << ": not yet";
            advance(0.5 - t + 0.02);
        } else {
            // With no bar to empty there is no wait, and one frame is enough to set the current
            // bar.
            step(1);
        }
        EXPECT_NEAR(boss->getBossBar(c.current)->getPercentage(), c.percent, 0.01) << c.what;
        EXPECT_EQ(boss->getHpSegmentShown(), 5 - c.current) << c.what;
        clearField();
    }
}

// Facing decides, not position: boss and hero stay where they are and only the sign of the hero's
// skeleton scale changes. With the boss's scale positive, a positive hero scale counts as the
// front, where 100 becomes 20 and the combo stays at 0. From behind the full 100 lands and the
// combo goes to 1.
TEST_F(StageBoss, TheFrontOfIds95And96LetsAFifthThroughAndBreaksTheCombo) {
    setRow("monster_stat", 10, {{12, "0"}});
    struct Case {
        bool front;
        double damage;
        int combo;
    } cases[] = {{true, 20, 0}, {false, 100, 1}};
    for (int id : {95, 96}) {
        for (const Case& c : cases) {
            C_MON_TEST_BOSS* boss = bossBy(id);
            m_hero->setAttack(500);
            boss->getSkeleton()->setScaleX(boss->getSkeletonScale());
            m_hero->getSkeleton()->setScaleX(c.front ? 1.0f : -1.0f);
            // The combo counter belongs to the data manager and outlives the boss, so each case
            // starts it again.
            dm->resetComboNow();
            const double hp = boss->getHp();
            boss->setHit(100, m_hero, 0);
            EXPECT_NEAR(hp - boss->getHp(), c.damage, 1e-6) << id << " front " << c.front;
            EXPECT_EQ(dm->getComboNow(), c.combo) << id << " front " << c.front;
            clearField();
        }
    }
}

// Each instant kill takes a tenth of the spawn HP, not of what is left, so the loss is linear:
// nine leave 10 percent and the tenth is fatal.
TEST_F(StageBoss, TenInstantKillsFinishABossFlaggedBoss) {
    C_MON_TEST_BOSS* boss = bossBy(12);
    m_hero->setAttack(500);
    m_hero->setInstantKill(100);
    const double spawn = boss->getBaseHp();
    for (int i = 1; i <= 9; ++i) {
        boss->setHit(1, m_hero, 0);
        EXPECT_NEAR(boss->getHp(), spawn * (1 - 0.1 * i), 1e-6) << i;
    }
    EXPECT_FALSE(boss->isDie());
    boss->setHit(1, m_hero, 0);
    EXPECT_TRUE(boss->isDie());
}

TEST_F(StageBoss, ItsDeathClearsTheField) {
    C_MON_TEST_BOSS* boss = bossBy(12);
    C_MON_TEST* guard = waveMonster(2, 5, {500, 90});
    monSkills->createSkill(layer, 0, {300, 90}, 10, 2, 0, true, 100, 100, 0, 12, false);
    // The two bullets differ in type: 3 is an ordinary shot that goes with the boss, while 102
    // belongs to the room and must survive.
    C_BULLET* shot = bullets->createBullet(3, 10, 0, 2);
    C_BULLET* trap = bullets->createBullet(102, 10, 0, 1020);
    layer->addChild(shot->getSprite());
    layer->addChild(trap->getSprite());
    boss->setDie();
    EXPECT_TRUE(guard->isDie()) << "every other monster dies with it";
    EXPECT_TRUE(areas().empty());
    const auto& list = bullets->getBullets();
    // The search compares pointers and does not look inside the bullets, so it works for one that
    // has already been removed.
    EXPECT_EQ(std::count(list.begin(), list.end(), shot), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), trap), 1) << "the room's traps stay";
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.4f);
    // Long enough for the death to finish, after which the time scale returns from 0.4 to 1.
    advance(5.1);
    EXPECT_TRUE(boss->isDead());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
}

// A call brings three to six of id 51 and one of id 52, four to seven in total. The twelve seeds
// together have to produce each of the four totals.
TEST_F(StageBoss, Id59CallsGuardsWhileTheFieldHasRoom) {
    std::set<int> called;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        eng::lockRandomSeed(seedNo(seed));
        C_MON_TEST_BOSS* boss = bossBy(59);
        boss->setSkillAttack(layer, 1, 0);
        const int of51 = liveMonsters(51), of52 = liveMonsters(52);
        EXPECT_GE(of51, 3);
        EXPECT_LE(of51, 6);
        EXPECT_EQ(of52, 1);
        called.insert(of51 + of52);
        clearField();
    }
    EXPECT_EQ(called, (std::set<int>{4, 5, 6, 7}));
    C_MON_TEST_BOSS* boss = bossBy(59);
    // Fourteen monsters and the boss make 15 alive, one above the limit of 14.
    for (int i = 0; i < 14; ++i) waveMonster(50, 5, {600.0f + i, 90});
    ASSERT_EQ(liveMonsters(0), 15);
    boss->setSkillAttack(layer, 1, 0);
    EXPECT_EQ(liveMonsters(51) + liveMonsters(52), 0) << "more than 14 alive: no guards";
}

TEST_F(StageBoss, SemiBossesKeepSlotZeroAndBossesDrawTheirSlot) {
    // No first delay: the first decision casts.
    setRow("monster_list_dark", 11, {{22, "0"}});
    setRow("monster_list_dark", 12, {{22, "0"}});
    std::set<int> semi, full;
    // A single cast shows one slot, so the slots are collected over 20 seeds: id 11 must never
    // leave slot 0, while id 12 must reach 0, 1 and 2.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        eng::lockRandomSeed(seedNo(seed));
        for (int id : {11, 12}) {
            // The hero stands 20 px away, well inside the shortest skill range of 200 for id 12,
            // so distance rules out none of its slots.
            C_MON_TEST_BOSS* boss = bossBy(id, 320);
            advance(1.1);
            EXPECT_EQ(boss->getUnitState(), C_UNITSTATE::SKILL_ATTACK) << id;
            (id == 11 ? semi : full).insert(boss->getSkillSlot());
            clearField();
        }
    }
    EXPECT_EQ(semi, (std::set<int>{0}));
    EXPECT_EQ(full, (std::set<int>{0, 1, 2}));
}

TEST_F(StageBoss, TheCoolDownAfterASkillLiesBetweenTwoAndTenSeconds) {
    float lo = 100, hi = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        eng::lockRandomSeed(seedNo(seed));
        C_MON_TEST_BOSS* boss = bossBy(11, 320);
        boss->setSkillAttack(layer, 1, 0);
        EXPECT_EQ(boss->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
        EXPECT_EQ(boss->getSkeleton()->getCurrentAnimation(0), "skill_attack_01");
        float reset = -1;
        // Follows the skill timer frame by frame for up to 12 s. It normally counts down, so a
        // rise of more than 1 between two frames marks the moment it was set again.
        for (int f = 0; f < 60 * 12 && reset < 0; ++f) {
            const float before = boss->getSkillTime();
            step(1);
            if (boss->getSkillTime() > before + 1) reset = boss->getSkillTime();
        }
        ASSERT_GT(reset, 0) << "a second skill came within 12 s";
        lo = std::min(lo, reset);
        hi = std::max(hi, reset);
        clearField();
    }
    // The value is read after the step that set it, so up to one frame, about 0.017 s, may already
    // be gone. The 0.02 allows for that.
    EXPECT_GE(lo, 2.0f - 0.02f);
    EXPECT_LE(hi, 9.9f);
}

TEST_F(StageBoss, AHeroSkillCancelsThePendingAreasAndLeavesACastingBossInPlace) {
    C_MON_TEST_BOSS* boss = bossBy(12);
    boss->setSkillAttack(layer, 1, 0);
    // Makes sure there is something to cancel, as the check after the hit would otherwise prove
    // nothing.
    ASSERT_FALSE(areas().empty());
    const eng::Vec2 at = boss->getSprite()->getPosition();
    boss->setSkillHit(10, 0, 1, 0, nullptr);
    EXPECT_TRUE(areas().empty());
    EXPECT_EQ(boss->getAttackStep(), 0);
    // Time for a knock-back to show, if there were one. The boss keeps casting although its areas
    // are gone.
    advance(0.3);
    EXPECT_EQ(boss->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    EXPECT_FLOAT_EQ(boss->getSprite()->getPositionX(), at.x) << "no knock-back while casting";
}

TEST_F(StageBoss, SkillPatternsLayTheirAreasFromWhereTheBossAndHeroStand) {
    struct Area {
        // Centre, width and height of an area, and the factor by which the boss's magic attack is
        // multiplied for its damage.
        float x, w, h, magic;
    };
    // Bosses at x 300 facing right with the hero at 500; attack areas 65 (semi-bosses), 80 (bosses).
    struct Case {
        int id;
        std::vector<Area> laid;
    } cases[] = {
        {11, {{465, 180, 180, 4}}},
        {12, {{420, 110, 110, 4}, {460, 110, 110, 4}, {500, 110, 110, 4}}},
        {35, {{440, 80, 120, 4}, {500, 80, 120, 4}, {560, 80, 120, 4}}},
        {47, {{395, 240, 100, 4}}},
        {71, {{360, 80, 100, 4}, {440, 80, 100, 4}, {520, 80, 100, 4}}},
        {131, std::vector<Area>(7, {405, 120, 80, 2})},
    };
    // The patterns are anchored differently. Id 35 centres its row on the hero at 500, with 60 px
    // steps to 440 and 560, so areas 80 px wide overlap by 20. Id 71 sets three side by side
    // without a gap, from 320 to 560, and id 131 stacks seven on one spot.
    for (const Case& c : cases) {
        C_MON_TEST_BOSS* boss = bossBy(c.id, 500);
        // A negative scale turns the boss to the right, towards the hero. It has to be set before
        // the cast, which lays the areas at once.
        boss->getSkeleton()->setScaleX(-boss->getSkeletonScale());
        boss->setSkillAttack(layer, 1, 0);
        const std::vector<C_MON_SKILL*> laid = areas();
        // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(laid.size(), c.laid.size()) << c.id;
        for (size_t i = 0; i < laid.size(); ++i) {
            EXPECT_EQ(laid[i]->getHitType(), 0) << c.id;
            EXPECT_EQ(laid[i]->getMonsterId(), c.id);
            EXPECT_FLOAT_EQ(laid[i]->getSprite()->getPositionX(), c.laid[i].x) << c.id << " area " << i;
            EXPECT_EQ(laid[i]->getSprite()->getContentSize(), eng::Size(c.laid[i].w, c.laid[i].h)) << c.id;
            EXPECT_NEAR(laid[i]->getAtk(), boss->getAtkMagic() * c.laid[i].magic, 1e-2) << c.id;
        }
        clearField();
        monSkills->deleteAll();
    }
}

// Strikes fall at 1.0, 1.3 and 1.6 s. The checks come at 0.95, 1.05, 1.35 and 1.65 s, so each
// looks 0.05 s to one side of a strike.
TEST_F(StageBoss, ARowOfAreasStrikesInTurn) {
    C_MON_TEST_BOSS* boss = bossBy(23, 500);
    boss->setSkillAttack(layer, 1, 0);
    // Taken once right after the cast, so the same three areas are counted throughout.
    const std::vector<C_MON_SKILL*> laid = areas();
    ASSERT_EQ(laid.size(), 3u);
    auto struck = [&] {
        int n = 0;
        for (C_MON_SKILL* s : laid) n += s->getStrikeCount();
        return n;
    };
    advance(0.95);
    EXPECT_EQ(struck(), 0);
    advance(0.1);
    EXPECT_EQ(struck(), 1) << "the first after its 1 s approach";
    advance(0.3);
    EXPECT_EQ(struck(), 2) << "the next 0.3 s later";
    advance(0.3);
    EXPECT_EQ(struck(), 3);
}

TEST_F(StageBoss, TheStageBossComesAfterTheLastRoomAndLeavesAnEmptyField) {
    // Stages 1-5 and 1-10: a semi-boss and a boss, created as the stage scene does after room 4.
    struct Case {
        int stage, id, level;
    } cases[] = {{5, 11, 5}, {10, 12, 10}};
    for (const Case& c : cases) {
        // Columns 8 and 15 hold the boss's id and level. They are written here and read back from
        // the stage table below, so the boss is built from the table and not from the case.
        selectStage(1, c.stage, {{8, std::to_string(c.id)}, {15, std::to_string(c.level)}});
        dm->setInGameWaveNum(4);
        TestHero* h = hero(2900);
        h->setAttack(500);
        const int id = dm->getXmlGameInt("thorn_wick_stage_01", c.stage, 8);
        C_MON_TEST_BOSS* boss = stageBoss(id, dm->getXmlGameInt("thorn_wick_stage_01", c.stage, 15));
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->getUnitNum(), c.id);
        advance(3);
        // Reads the boss's HP from the dump, where it has type 71. Without such a unit the result
        // is -1, which cannot match the full HP expected below.
        auto bossHp = [] {
            const Json::Value d = battleDumpJson();
            for (const Json::Value& u : d["units"])
                if (!u.isNull() && u["type"].asInt() == 71) return u["hp"].asDouble();
            return -1.0;
        };
        const double full = bossHp();
        EXPECT_DOUBLE_EQ(full, boss->getMaxHp());
        // Takes 30 percent, leaving 70: the top bar, 80 to 100, is empty and the second segment,
        // 60 to 80, is in use.
        boss->setHit(boss->getMaxHp() * 0.3, h, 0);
        EXPECT_LT(bossHp(), full) << "the dump shows the drain";
        advance(0.6);
        EXPECT_EQ(boss->getHpSegment(), 2);
        EXPECT_FALSE(boss->getBossBar(4)->isVisible());
        // A hit of the full maximum is more than the HP left, so it is fatal.
        boss->setHit(boss->getMaxHp(), h, 0);
        advance(5.1);
        // Dead units are removed before the dump, so what it lists is what really remains on the
        // field.
        units->deleteDeadUnit();
        const Json::Value d = battleDumpJson();
        for (const Json::Value& u : d["units"])
            if (!u.isNull()) {
                EXPECT_LT(u["type"].asInt(), 10) << "no monster is left";
            }
        for (const char* list : {"projectiles", "monster_skills"})
            for (const Json::Value& e : d[list]) EXPECT_TRUE(e.isNull()) << list;
        clearField();
    }
}

TEST_F(StageBoss, TheGoldTakesOneRollAndTheCoinsTheNext) {
    cacheStageType(1);
    hero(360);
    // Gold luck at its lowest (0.901), then 55 coins; a third roll is left for the battle.
    eng::queueRandom({0, 5, 4});
    C_MON_TEST_BOSS* boss = stageBoss(12, 10);
    ASSERT_TRUE(boss);
    EXPECT_DOUBLE_EQ(boss->getCoinCount(), 55);
    // The boss multiplies the table's gold by 3 on top of the luck factor.
    EXPECT_NEAR(boss->getGold(), dm->getXmlGameDouble("monster_stat", 10, 20) * 0.901 * 3, 1e-6);
    eng::clearQueuedRandom();
}

// The boss's melee attack and its dash attack: the window opens at 0.3 and closes at 0.7 of the
// attack, so the parry is open for the middle of the blow and shut at its end.
TEST_F(StageBoss, TheParryWindowOpensAtThreeTenthsAndClosesAtSevenTenths) {
    struct Case {
        const char* what;
        bool dash;
    } cases[] = {{"attack", false}, {"dash attack", true}};
    for (const Case& c : cases) {
        C_MON_TEST_BOSS* boss = bossBy(12, 360);
        boss->getSprite()->setPosition({300, 90});
        boss->setTargetUnit(m_hero);
        if (c.dash) {
            ASSERT_TRUE(boss->setDash()) << "a dash attack follows a dash";
        }
        ASSERT_TRUE(c.dash ? boss->setDashAttack(m_hero) : boss->setTarget(m_hero)) << c.what;
        // The dash attack lasts 0.75 s, so its window runs from 0.225 to 0.525 s. The normal
        // attack takes its length from the boss.
        const float d = c.dash ? 0.75f : boss->getAttackTime(0);
        float opened = -1, closed = -1;
        for (int f = 1; f <= static_cast<int>(d * 60) + 2; ++f) {
            step(1);
            const float t = f / 60.0f;
            // Records the first frame with the window open, then the first closed one after it. A
            // window that never opens leaves -1, which fails the checks.
            if (boss->isParring() && opened < 0) opened = t;
            if (!boss->isParring() && opened >= 0 && closed < 0) closed = t;
        }
        // One and a half frames of tolerance, as the state is sampled once per frame.
        EXPECT_NEAR(opened, d * 0.3f, 1.5f / 60) << c.what;
        EXPECT_NEAR(closed, d * 0.7f, 1.5f / 60) << c.what << ": the window shuts before the attack ends";
        clearField();
    }
}

}  // namespace
}  // namespace monster_test
