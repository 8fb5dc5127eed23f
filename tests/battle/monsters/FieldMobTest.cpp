/*
 * Checks the field mobs and the bosses' summons through createMon, the call that makes them in
 * battle, and compares them with the "monster_stat" table and with a stage monster of the same
 * level. Codes 10 and 12 give the endless and the kingdom mob and 14 a summon; the first two run
 * through the same tests, so their differences stand side by side in the case tables. Rolls are
 * fixed by queued draws, which must be in place right before the call that takes them. The battle
 * clock and the queue are shared by all tests, so the fixture puts both back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/monsters/C_FIELD_MOB.h"
#include "battle/monsters/C_MON_SUMMON.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// The endless and kingdom field mobs and the bosses' summons, made as their creators make them.
class FieldMob : public MonsterFixture {
protected:
    // Difficulty -1 keeps the endless factors out, so an endless mob has the bare stats of its row
    // until a test sets another difficulty.
    void SetUp() override {
        MonsterFixture::SetUp();
        dm->setIsGoldBooster(false, false);
        dm->setInfinityDifficulty(-1);
        C_BATTLE_CLOCK::resetNormalSpeed();
    }
    // An elite's death slows the clock and a failed assertion can leave a test before it is
    // restored, so the speed is put back here for the next one.
    void TearDown() override {
        eng::clearQueuedRandom();
        C_BATTLE_CLOCK::resetNormalSpeed();
        C_BATTLE_CLOCK::setTimeScale(1);
        MonsterFixture::TearDown();
    }
    // Clears what an earlier call left over, so the first number given is the very next draw.
    static void queue(const std::vector<int>& draws) {
        eng::clearQueuedRandom();
        eng::queueRandom(draws);
    }
    // The cast gives null when the code builds something other than a C_BOSS_MONSTER. The number
    // picks the mob and the level its stats; the tests use 5 and 12 for most mobs, which keeps the
    // two rows apart.
    C_BOSS_MONSTER* mob(int code, int number, int level, int elite, eng::Vec2 at = {850, 260}) {
        return dynamic_cast<C_BOSS_MONSTER*>(units->createMon(layer, at, {280, 260}, number, level, 0, code, elite,
                                                              eng::Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0));
    }
    // Reads the table as it stands now, with the cells a test has written by setRow, so expected
    // values follow those changes.
    double stat(int row, int column) { return dm->getXmlGameDouble("monster_stat", row, column); }
};

// An elite has 1.5 times the HP and 1.2 times the attack of its level's row and a skeleton scale
// of 0.25 instead of 0.2. Both kinds carry 5 to 10 coins.
TEST_F(FieldMob, SetUpReadsTheLevelRowAndTheEliteFactors) {
    struct Case {
        int code, elite;
        float scale;
        double hp, attack;
    } cases[] = {{10, 0, 0.2f, 1, 1}, {10, 1, 0.25f, 1.5, 1.2}, {12, 0, 0.2f, 1, 1}, {12, 1, 0.25f, 1.5, 1.2}};
    for (const Case& c : cases) {
        C_BOSS_MONSTER* m = mob(c.code, 5, 12, c.elite);
        ASSERT_NE(m, nullptr) << c.code;
        EXPECT_NEAR(m->getHp(), stat(12, 11) * c.hp, 1e-6) << "the stage monsters' columns";
        EXPECT_NEAR(m->getAtkSmall(), dm->getXmlGameInt("monster_stat", 12, 2) * c.attack, 1e-6);
        EXPECT_FLOAT_EQ(m->getSkeleton()->getScaleY(), c.scale);
        EXPECT_EQ(m->getIsBoss(), c.elite == 1);
        EXPECT_GE(m->getCoinCount(), 5);
        EXPECT_LE(m->getCoinCount(), 10);
        clearField();
    }
}

// "monster_stat" holds the stage monsters' layout: a field mob of a level fights with the stats of
// the stage monster of that level, whatever the mob or the map.
TEST_F(FieldMob, ItFightsWithTheStatsOfTheStageMonsterOfItsLevel) {
    for (const int level : {1, 12, 99, 178}) {
        for (const int code : {10, 12}) {
            // The stage monster is unit 1 and the mob unit 5, so equal stats show that the level
            // alone picks the row.
            C_MON_TEST* stage = waveMonster(1, level, {600, 90});
            C_BOSS_MONSTER* m = mob(code, 5, level, 0);
            ASSERT_TRUE(stage && m) << code;
            const std::string at = std::to_string(code) + " at level " + std::to_string(level);
            struct Stat {
                const char* name;
                double mob, stage;
            } stats[] = {{"hp", m->getHp(), stage->getHp()},
                         {"mp", m->getMp(), stage->getMp()},
                         {"attack", m->getAtkSmall(), stage->getAtkSmall()},
                         {"attack max", m->getAtkLarge(), stage->getAtkLarge()},
                         {"magic attack", m->getAtkMagic(), stage->getAtkMagic()},
                         {"defence", m->getDef(), stage->getDef()},
                         {"magic defence", m->getDefMagic(), stage->getDefMagic()},
                         {"penetration", m->getPen(), stage->getPen()},
                         {"accuracy", m->getAcc(), stage->getAcc()},
                         {"dodge", m->getDod(), stage->getDod()},
                         {"crit", m->getCrt(), stage->getCrt()},
                         {"crit damage", m->getCrtDmg(), stage->getCrtDmg()},
                         {"crit resistance", m->getCrt_Def(), stage->getCrt_Def()},
                         {"crit damage resistance", m->getCrtDmg_Def(), stage->getCrtDmg_Def()},
                         {"instant-kill resistance", m->getDie_Def(), stage->getDie_Def()}};
            for (const Stat& s : stats) EXPECT_DOUBLE_EQ(s.mob, s.stage) << s.name << " of " << at;
            // The gold value is the stage monster's column, rolled as the stage monsters roll it.
            EXPECT_GE(m->getGold(), stat(level, 20) * 0.9 - 1e-9) << at;
            // Mob and stage monster roll their gold separately, so the two cannot be compared
            // directly. The mob's value is held to 90 to 110 percent of the column, with a little
            // room for rounding.
            EXPECT_LE(m->getGold(), stat(level, 20) * 1.1 + 1e-9) << at;
            clearField();
        }
    }
}

// A kill pays the experience of the level's stage monster (times the endless factor, 1.3 at
// difficulty 0) and rolls its item at the stage monsters' chance, not at the instant-kill
// resistance of the column before.
TEST_F(FieldMob, AKillPaysTheLevelsExperienceAndRollsItsItemChance) {
    // Difficulty 0 brings in the endless experience factor of 1.3; the kingdom case expects a
    // factor of 1 and shows that it does not reach that mob.
    dm->setInfinityDifficulty(0);
    dm->initInventoryMax();
    const int level = 40;
    struct Case {
        int code;
        const char *itemChance, *instantKillResistance;
        double factor;
        bool item;
    } cases[] = {{10, "10000", "0", 1.3, true}, {10, "0", "10000", 1.3, false}, {12, "10000", "0", 1, true}};
    // The first two cases swap the full and the empty column. An item in the second would mean
    // that the roll reads the resistance in column 18 and not the chance in column 24.
    for (const Case& c : cases) {
        setRow("monster_stat", level, {{18, c.instantKillResistance}, {24, c.itemChance}});
        C_BOSS_MONSTER* m = mob(c.code, 5, level, 0, {300, 260});
        const int hero = dm->getCharacterType();
        const double exp = dm->getTotalExp(hero);
        const size_t found = C_ITEM_MGR::getInstance()->getInGameItemArrary().size();
        // Far more damage than any HP here, so a single touch kills and the experience and the
        // item are there at once, without a frame in between.
        m->setTouchHit(1e15);
        EXPECT_NEAR(dm->getTotalExp(hero) - exp, stat(level, 21) * c.factor, 1e-6) << c.code;
        EXPECT_EQ(C_ITEM_MGR::getInstance()->getInGameItemArrary().size() > found, c.item) << c.code;
        clearField();
    }
}

// The row in the list is the mob's number plus 30 for each map, after high maps have been folded
// back: stage 2701 uses map 21, so mob 5 reads row 5 + 630 = 635. Stage 1 has no offset and reads
// row 5.
TEST_F(FieldMob, EndlessMapsFoldForTheirLooksAndDifficultyScales) {
    struct Case {
        int stage, listRow;
    } cases[] = {{2201, 5 + 30 * 20}, {2701, 5 + 30 * 21}, {3401, 5 + 30 * 26}, {1, 5}};
    for (const Case& c : cases) {
        // setStageInfinityNum adds to the present number, so it is given the difference that leads
        // to the wanted stage.
        dm->setStageInfinityNum(c.stage - dm->getStageInfinityNum());
        auto* m = dynamic_cast<C_FIELD_MOB*>(mob(10, 5, 12, 0));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getListRow(), c.listRow) << c.stage;
        clearField();
    }
    // Set before the mob is made, as the difficulty goes into its stats during set-up. HP is
    // multiplied, here by 3, while defence and critical resistance are raised by fixed amounts, 20
    // and 150.
    dm->setInfinityDifficulty(6);  // d = 10
    C_BOSS_MONSTER* m = mob(10, 5, 12, 0);
    EXPECT_NEAR(m->getHp(), stat(12, 11) * 3, 1e-6);
    EXPECT_NEAR(m->getDef(), stat(12, 12) + 20, 1e-4);
    EXPECT_NEAR(m->getCrt_Def(), stat(12, 15) + 150, 1e-4);
}

// The hero stands on the mob's own spot, so the target is in reach from the first frame. The
// endless mob strikes in that frame; the kingdom mob spends it going to Run and strikes in the
// second. Their stun times differ too, 5 s against 1 s.
TEST_F(FieldMob, AKingdomMobAttacksFromRunAnEndlessMobFromIdle) {
    struct Case {
        int code;
        C_UNITSTATE::E_STATE first;
        float stun;
    } cases[] = {{10, C_UNITSTATE::ATTACK, 5}, {12, C_UNITSTATE::RUN, 1}};
    for (const Case& c : cases) {
        hero(280, 260);
        C_BOSS_MONSTER* m = mob(c.code, 5, 12, 0, {280, 260});
        m->setTargetUnit(m_hero);
        step();
        EXPECT_EQ(m->getUnitState(), c.first) << c.code;
        step();
        EXPECT_EQ(m->getUnitState(), C_UNITSTATE::ATTACK) << c.code;
        EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::STUN), c.stun);
        clearField();
    }
}

// The low bound plus the draw is the count, so 2..5 with draw 2 gives 4, and 8 from the elite
// endless mob. Reversed bounds give the low one: 4..2 pays 4, doubled to 8.
TEST_F(FieldMob, EliteStonesAndTheStageMaterials) {
    // Stones 2/5 at the unit-number row: the elite endless mob doubles them, the kingdom mob not.
    struct Stones {
        int code;
        const char *low, *high;
        int draw, count;
    } stones[] = {{10, "2", "5", 0, 4}, {10, "2", "5", 2, 8}, {12, "2", "5", 2, 4}, {10, "4", "2", 0, 8}};
    for (const Stones& c : stones) {
        setRow("monster_stat", 5, {{25, c.low}, {26, c.high}});
        auto* m = dynamic_cast<C_FIELD_MOB*>(mob(c.code, 5, 12, 1));
        const double rolls = dm->getEnhanceRoll();
        // Queued after the mob is made, since its set-up rolls would use up the draw meant for the
        // stones.
        queue({c.draw});
        m->createUpgradeStone();
        // The stones pay as they land, so the purse is read after five seconds, when they have all
        // arrived.
        advance(5);
        EXPECT_NEAR(dm->getEnhanceRoll() - rolls, c.count, 1e-6) << c.code << " " << c.low << ".." << c.high;
        clearField();
    }
    // Soul stones 2/5 at the unit-number row too, from their own columns: the row's effect
    // resistance and gold (19, 20) are no counts.
    for (const Stones& c : {Stones{10, "2", "5", 2, 8}, Stones{12, "2", "5", 0, 2}}) {
        setRow("monster_stat", 5, {{19, "40"}, {20, "900"}, {29, c.low}, {30, c.high}});
        auto* m = dynamic_cast<C_FIELD_MOB*>(mob(c.code, 5, 12, 1));
        const double stones = dm->getSoulStone();
        queue({c.draw});
        m->createSoulStone();
        advance(5);
        EXPECT_NEAR(dm->getSoulStone() - stones, c.count, 1e-6) << "soul stones of " << c.code;
        clearField();
    }
    struct Set {
        bool endless;
        int stage;
        std::vector<int> ids;
    } sets[] = {{true, 1200, {2}}, {true, 1201, {3, 2}}, {true, 3501, {}},  {false, 240, {2}},
                {false, 241, {3}}, {false, 440, {6}},    {false, 441, {}}};
    // The material lists depend on the stage number alone and need no mob. The cases sit on
    // bracket edges: endless 1200 gives material 2 and 1201 gives 3 and then 2, and past the last
    // bracket, at 3501 or kingdom 441, the list is empty.
    for (const Set& s : sets) {
        const C_FIELD_MOB::StageMaterials m =
            s.endless ? C_FIELD_MOB::endlessMaterials(s.stage) : C_FIELD_MOB::kingdomMaterials(s.stage);
        // Stops the test on a wrong count, because the loop below indexes the expected ids by it.
        ASSERT_EQ(m.count, static_cast<int>(s.ids.size())) << s.stage;
        for (int i = 0; i < m.count; ++i) EXPECT_EQ(m.ids[i], s.ids[i]) << s.stage;
    }
    // Several materials do not fly at once: the first of these five waits 0.5 s and the last 2.5
    // s.
    const C_FIELD_MOB::StageMaterials five = C_FIELD_MOB::endlessMaterials(3000);
    ASSERT_EQ(five.count, 5);
    EXPECT_FLOAT_EQ(five.delay[0], 0.5f);
    EXPECT_FLOAT_EQ(five.delay[4], 2.5f);
}

TEST_F(FieldMob, AnEliteDeathThrowsCoinsFromHigherAndSlowsTheClock) {
    struct Case {
        int elite;
        float y, scale, clock;
    } cases[] = {{0, 136, 1.0f, 1.0f}, {1, 142, 1.5f, 0.4f}};
    for (const Case& c : cases) {
        // Placed at 260, the mob lets its coins start at 136, or at 142 if it is an elite. These
        // heights hold just at the moment of death, so the coins have to be counted before time
        // moves on.
        C_BOSS_MONSTER* m = mob(10, 5, 12, c.elite, {300, 260});
        m->setTouchHit(1e15);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.clock);
        int coins = 0;
        for (eng::Node* n : layer->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            // The coins carry no name, so they are picked out as sprites at the lowest z-order and
            // at exactly the starting height.
            if (!s || s->getLocalZOrder() != INT_MIN || s->getPositionY() != c.y) continue;
            ++coins;
        }
        EXPECT_EQ(coins, static_cast<int>(m->getCoinCount())) << c.elite;
        advance(0.6);
        // Dead is what ends the slow motion. The ordinary mob never slowed the clock, and for it
        // the speed simply stays at 1.
        m->setDead();
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
        clearField();
    }
}

TEST_F(FieldMob, SummonsHitAtLeast201In1000AndDieWithTheirMaster) {
    hero(280, 260);
    C_BOSS_MONSTER* s = mob(14, 17, 10, 0, {300, 260});
    ASSERT_NE(dynamic_cast<C_MON_SUMMON*>(s), nullptr);
    // With accuracy 0 the floor of the hit chance is all that is left: draws 0 to 200 land, which
    // is 201 of 1000, and 201 is the first to miss.
    m_hero->setAttack(0.0f);
    struct Case {
        int roll;
        bool lands;
    } cases[] = {{200, true}, {201, false}};
    for (const Case& c : cases) {
        const double hp = s->getHp();
        // The hit roll is the first of the four draws. The others are fixed as well, so a landed
        // hit does not depend on the generator.
        queue({c.roll, 999, 999, 1});
        s->setHit(1, m_hero, 0);
        EXPECT_EQ(s->getHp() < hp, c.lands) << c.roll;
    }
    dm->setQuest_Daily_Value_Max(10, 0);
    // The quest counter stops at its target, so the expected values are capped by it: with a
    // target of 1 the second count would change nothing.
    const int target = dm->getXmlGameInt("quest_daily", 11, 3);
    units->setMonSummonAllDie();
    EXPECT_TRUE(s->isDie());
    // One death is counted twice, first when the summon enters Die and again when it reaches Dead,
    // so the counter stands at 2 after a single summon.
    EXPECT_EQ(dm->getQuest_Daily_Value(10), std::min(1, target));
    advance(1.2);
    EXPECT_TRUE(s->isDead());
    EXPECT_EQ(dm->getQuest_Daily_Value(10), std::min(2, target)) << "counted at Die and at Dead";
}

// A hero skill pushes a summoned mob back by its type; types 3, 6, 9 and those above 15 leave it
// where it stands.
TEST_F(FieldMob, ASummonsPushByHeroSkillType) {
    // The summon stands at 300 on the hero's own spot and the push goes to the right: type 8 ends
    // near 400 and type 1 near 305. The types with 0 must leave it where it is, give or take the 4
    // pixels allowed for all.
    struct Case {
        int type;
        float dx;
    } cases[] = {{0, 25}, {1, 5}, {2, 30}, {7, 10}, {8, 100}, {11, 10}, {13, 10},
                 {3, 0},  {6, 0}, {9, 0},  {16, 0},  {22, 0}};
    for (const Case& c : cases) {
        hero(300, 260);
        C_BOSS_MONSTER* s = mob(14, 17, 10, 0, {300, 260});
        ASSERT_NE(dynamic_cast<C_MON_SUMMON*>(s), nullptr);
        s->setTargetUnit(m_hero);
        ASSERT_TRUE(s->setAttack(m_hero));  // it stands still while it strikes
        queue({99, 99});                   // no outright kill
        s->setSkillHit(1, c.type, 0, 0, nullptr);
        advance(0.2);
        EXPECT_NEAR(s->getSprite()->getPositionX(), 300 + c.dx, 4) << c.type;
        clearField();
    }
}

// The endless stage makes its mob on the hero's line (260): every push keeps its distance and
// time and leaves it on that line, the stun post too, in a slid field as in one that stands.
TEST_F(FieldMob, AnEndlessMobPushedStaysOnTheLineItWasMadeOn) {
    // The stun post lies 40 pixels right of the middle of the window, so its expected place
    // depends on the window's width and not on where the mob stood.
    const float W = eng::Director::getInstance()->getWinSize().width;
    struct Case {
        int type;
        float dx;  // -1: the stun post
        double seconds;
    } cases[] = {{0, 25, 0.2}, {1, 5, 0.1}, {2, 30, 0.2}, {5, 0, 0.2}, {8, 100, 0.2}, {11, 10, 0.1}, {4, -1, 0.2}};
    for (const float slid : {0.0f, 534.0f}) {
        // In the second round hero and mob are made 534 further along, in step with the field, so
        // that they stand at the same place in the window as before.
        if (slid > 0) slideField(slid);
        for (const Case& c : cases) {
            hero(300 + slid, 260);
            C_BOSS_MONSTER* m = mob(10, 5, 12, 0, {300 + slid, 260});
            m->setTargetUnit(m_hero);
            // While it strikes, the mob does not walk, so the distance measured is that of the
            // push alone.
            ASSERT_TRUE(m->setAttack(m_hero));
            queue({99, 99});
            m->setSkillHit(1, c.type, 3, 0, nullptr);
            // Looks at the height halfway through the push as well, since a mob that dropped and
            // came back would pass a check made at the end alone.
            advance(c.seconds / 2);
            EXPECT_NEAR(m->getSprite()->getPositionY(), 260, 0.01) << c.type << ": no drop on the way";
            advance(c.seconds / 2 + 0.01);
            // Taking the slide off again turns the place on the layer into one in the window, and
            // one set of expected values serves both rounds: a mob pushed 25 from 834 ends at 859,
            // which is 325 here.
            const float x = m->getSprite()->getPositionX() - slid;
            EXPECT_NEAR(x, c.dx < 0 ? W / 2 + 40 : 300 + c.dx, 4) << c.type << " slid " << slid;
            EXPECT_NEAR(m->getSprite()->getPositionY(), 260, 0.01) << c.type << " slid " << slid;
            clearField();
        }
    }
}

}  // namespace
}  // namespace monster_test
