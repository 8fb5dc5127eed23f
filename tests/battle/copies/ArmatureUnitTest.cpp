/*
 * Builds the armature-drawn arena fighters (the knight, its copy and the princess) on the arena
 * fixture's layer and checks their stats, look, hits, casts and deaths. A case feeds a JSON record
 * to the server client first and builds the fighter afterwards, since the fighter takes its levels
 * and appearance from that record. It then either calls the unit directly or lets time run with
 * step and play, and reads the result from the unit, from the Striker facing it or from the data
 * manager's gold. The battle clock's time scale is shared state that outlives a unit, so the
 * fixture resets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "battle/effects/C_EFFECT_ARMATURES.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/copies/C_PVP_COPY.h"
#include "battle/units/copies/C_PVP_PRINCESS.h"
#include "battle/units/copies/C_PVP_UNIT.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/files/MissingAssets.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_TEXTBOX.h"
#include "tests/battle/ShippedFrames.h"
#include "tests/battle/copies/ArenaFixture.h"

namespace battle_test {
namespace {

// A figure whose critical rate and size a case sets.
class Striker : public Monster {
public:
    // A rate of 0 keeps an attacker's hits plain, and 1.0 makes each one critical, so cases need
    // no luck with random rolls.
    Striker(eng::Node* layer, const Spec& s, float crt, bool small = false)
        : Monster(layer, s), m_crt(crt), m_small(small) {}
    float getCrt() override { return m_crt; }
    bool isSmall() override { return m_small; }

private:
    float m_crt;
    bool m_small;
};

class ArmatureUnitTest : public ArenaFixture {
protected:
    void TearDown() override {
        // A boss death sets the clock to 0.4, and a case that stops on a failed assertion would
        // otherwise leave the next one running slowly.
        C_BATTLE_CLOCK::setTimeScale(1);
        ArenaFixture::TearDown();
    }
    // The server client's shared progress record the units read.
    void record(const std::string& json) { ASSERT_TRUE(server->readJson(json)) << json; }
    // Builds a fighter at (x, 260) and pushes it to the unit list. The returned pointer is
    // borrowed: after units->deleteAll() it must not be used. A positive contact also switches on
    // the flag passed just before it, so one argument gives a fighter its reach, as the princess
    // cases do with 300.
    template <class T>
    T* make(float x = 380, eng::Rect box = eng::Rect(0, 0, 130, 100), float contact = 0) {
        auto* u = new T();
        u->setUnit(layer, {x, 260}, {240, 260}, 0, 0, 0, 0, 0, box, 2.5f, 2.5f, contact > 0, contact, 0);
        units->pushBattleUnit(u);
        return u;
    }
    // Puts a target on the hero side (type 2) that never strikes critically. The 1e9 HP keeps it
    // alive through any number of blows here, so its hits and damage counters can be read
    // afterwards.
    Striker* hero(float x, bool small = false) {
        StandInUnit::Spec s;
        s.at = {x, 260};
        s.type = 2;
        s.w = 130;
        s.h = 100;
        s.hp = 1e9;
        auto* m = new Striker(layer, s, 0, small);
        units->pushBattleUnit(m);
        return m;
    }
};

TEST_F(ArmatureUnitTest, AnEmptyRecordGivesTheBaseKnightAndItsCopy) {
    record("{}");
    C_PVP_UNIT* u = make<C_PVP_UNIT>();
    EXPECT_EQ(u->getUnitType(), 1);
    EXPECT_DOUBLE_EQ(u->getHp(), 200);
    EXPECT_DOUBLE_EQ(u->getMaxHp(), 200);
    EXPECT_DOUBLE_EQ(u->getMp(), 100);
    EXPECT_DOUBLE_EQ(u->getAtkMax(), 20);
    EXPECT_DOUBLE_EQ(u->getAtkMin(), 0);
    EXPECT_FLOAT_EQ(u->getDef(), 0);
    EXPECT_FLOAT_EQ(u->getCrt(), 0);
    EXPECT_FLOAT_EQ(u->getAttackInterval(), 1.0f);
    EXPECT_NEAR(u->getStateDuration(C_UNITSTATE::ATTACK), 0.333f, 1e-6);
    EXPECT_FLOAT_EQ(u->getStateDuration(C_UNITSTATE::STUN), 3.0f);
    EXPECT_FLOAT_EQ(u->getLuck(), 0);
    // Indexed by skill, 0 to 15. The casting test below relies on the same costs: skill 3 costs
    // 20, 5 costs 35, 9 costs 40, and 15 costs 100, a new knight's whole MP.
    const double costs[16] = {20, 30, 30, 20, 35, 35, 40, 50, 30, 40, 40, 50, 60, 70, 80, 100};
    const float cools[16] = {8, 10, 10, 8, 12, 12, 15, 18, 15, 15, 15, 15, 15, 15, 15, 15};
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(u->getSkillMp(i), costs[i], 1e-9) << i;
        EXPECT_FLOAT_EQ(u->getSkillCool(i), cools[i]) << i;
    }
    EXPECT_EQ(u->getArmatureName(), "knights001");
    EXPECT_EQ(u->getWeaponFrame(), "weapon_001.png");
    ASSERT_NE(u->getArmature(), nullptr);
    EXPECT_TRUE(u->getArmature()->hasData()) << "the knight's armature file is in the data set";
    // A negative x scale mirrors the figure, so code that rescales the armature must keep the
    // sign.
    EXPECT_LT(u->getArmature()->getScaleX(), 0) << "faces left";

    C_PVP_COPY* c = make<C_PVP_COPY>();
    EXPECT_EQ(c->getUnitType(), 3);
    EXPECT_EQ(c->getArmatureName(), "knightscopy");
    EXPECT_TRUE(c->getArmature()->hasData());
    EXPECT_DOUBLE_EQ(c->getHp(), 200);
    // The copy shares the knight's 200 HP here but not its 3 second stun.
    EXPECT_FLOAT_EQ(c->getStateDuration(C_UNITSTATE::STUN), 1.0f);
}

TEST_F(ArmatureUnitTest, ASkillHitRaisesTheFightersDamageNumberOverTheBox) {
    record("{}");
    C_PVP_UNIT* u = make<C_PVP_UNIT>();
    u->setSkillHit(37, 0, 0, 0, nullptr);
    // The cast gives null both for a missing child and for one that is no label, so the assertion
    // below covers either.
    auto* number = dynamic_cast<eng::Label*>(u->getSprite()->getChildByName("damage"));
    ASSERT_NE(number, nullptr) << "the same rising number as the skeleton trial hero's";
    EXPECT_EQ(number->getString(), C_DATA_MANAGER::getInstance()->setBigNum2(37));
    // The default box is 130 by 100, so its top centre is (130 / 2, 100).
    EXPECT_EQ(number->getPosition(), eng::Vec2(65, 100)) << "at the top of the box";
    EXPECT_DOUBLE_EQ(u->getHp(), 200 - 37);
}

// The two levels change tier at different points. Armour fits (level - 1) / 10 + 1, so 10 stays at
// 001 and 11 moves to 002; weapon fits level / 10 + 1, so 9 stays at 001 and 10 already moves to
// 002.
TEST_F(ArmatureUnitTest, ArmourAndWeaponLevelsPickTheLookByTens) {
    struct Case {
        int armour, weapon;
        const char* armature;
        const char* frame;
    } cases[] = {{0, 0, "knights001", "weapon_001.png"},
                 {10, 9, "knights001", "weapon_001.png"},
                 {11, 10, "knights002", "weapon_002.png"},
                 {100, 99, "knights010", "weapon_010.png"}};
    for (const Case& c : cases) {
        record("{\"armor_level\": " + std::to_string(c.armour) + ", \"weapon_level\": " + std::to_string(c.weapon) +
               "}");
        C_PVP_UNIT* u = make<C_PVP_UNIT>();
        EXPECT_EQ(u->getArmatureName(), c.armature) << c.armour;
        EXPECT_EQ(u->getWeaponFrame(), c.frame) << c.weapon;
        EXPECT_TRUE(u->getArmature()->hasData()) << c.armature;
    }
}

TEST_F(ArmatureUnitTest, KnightsCopyPrincessAndDragonDrawFromTheirSheets) {
    for (int armour : {0, 55, 100}) {
        record("{\"armor_level\": " + std::to_string(armour) + ", \"weapon_level\": " + std::to_string(armour) + "}");
        C_PVP_UNIT* u = make<C_PVP_UNIT>();
        expectShippedFrames(u->getArmature(), u->getArmatureName());
    }
    C_PVP_COPY* c = make<C_PVP_COPY>();
    expectShippedFrames(c->getArmature(), c->getArmatureName());
    for (int n : {0, 21}) {
        record("{\"princess_selected\": " + std::to_string(n) + "}");
        C_PVP_PRINCESS* p = make<C_PVP_PRINCESS>();
        expectShippedFrames(p->getArmature(), "princess " + std::to_string(n));
    }
    C_PVP_UNIT* caster = make<C_PVP_UNIT>();
    // Casting skill 6 is what brings the dragon onto the layer.
    ASSERT_TRUE(caster->setSkillAttack(layer, 6, 1.0f));
    const eng::Armature* dragon = nullptr;
    // The layer also holds the fighters built above, so the dragon is told apart by the first
    // picture of its body bone. Children that are not armatures fail the null test.
    for (eng::Node* child : layer->getChildren())
        if (const eng::Armature* a = eng::Armature::from(child); a && a->getBone("body") &&
                                                                  a->getBone("body")->getDisplayName(0) == "dragon_body.png")
            dragon = a;
    expectShippedFrames(dragon, "dragon");
}

// What the fighters show besides their bones: the speech box over the knight, the copy and the
// princess (each built with only its own sheet loaded), and the knights' hit spark and burst at
// death (the arena registers the effect armatures).
TEST_F(ArmatureUnitTest, SpeechBoxHitSparkAndBurstAreShippedFrames) {
    record(R"({"princess_selected": 3})");
    struct Case {
        std::function<C_ARMATURE_KNIGHT*()> make;
        bool knight;
    } cases[] = {{[this] { return make<C_PVP_UNIT>(); }, true},
                 {[this] { return make<C_PVP_COPY>(); }, true},
                 {[this] { return make<C_PVP_PRINCESS>(); }, false}};
    for (const Case& c : cases) {
        // The frame cache is shared, so a sheet loaded for an earlier case could hide a frame the
        // next fighter fails to load itself. The clear comes before registerAll and the build, so
        // that nothing they load is wiped.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        C_EFFECT_ARMATURES::registerAll();
        C_ARMATURE_KNIGHT* u = c.make();
        const std::string who = u->getArmatureName();
        ASSERT_NE(u->getSpeech(), nullptr) << who;
        ASSERT_NE(u->getSpeech()->getBackground(), nullptr) << who;
        EXPECT_EQ(u->getSpeech()->getBackground()->getFrameName(), "textbox.png") << who;
        expectShippedFrame("textbox.png", who + " speech box");
        if (!c.knight) continue;
        expectShippedFrames(u->getHitArmature(), who + " hit spark");
        // The first setDie answers true, and the burst is read after it.
        ASSERT_TRUE(u->setDie()) << who;
        expectShippedFrames(u->getDeathBurst(), who + " burst");
    }
}

// The knights', the princesses' and the dragon's bodies and every sword skin are solid drawn
// figures, not soft glows.
TEST_F(ArmatureUnitTest, ArmatureBodiesAndSwordSkinsAreSolidFigures) {
    record(R"({"armor_level": 100, "weapon_level": 100})");
    // Called for the sheets that building a fighter loads; the unit list keeps the units, so the
    // pointers are dropped. No skill is cast here, so the dragon's sheet is loaded by hand.
    make<C_PVP_UNIT>();
    make<C_PVP_PRINCESS>();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/armature/dragon/dragon0.plist");
    std::vector<std::string> frames = {"knight_body.png", "knight_copy_body.png", "knight_sword.png",
                                       "princess_body.png", "dragon_body.png"};
    // Eleven tiers, because weapon level 100 gives 100 / 10 + 1 = 11, one more than armour
    // reaches.
    for (int tier = 1; tier <= 11; ++tier) {
        char name[24];
        std::snprintf(name, sizeof name, "weapon_%03d.png", tier);
        frames.push_back(name);
    }
    for (const std::string& f : frames) {
        expectShippedFrame(f, "armature sheet");
        EXPECT_GT(opaqueShare(f), 0.2) << f << " is not a solid figure";
    }
}

TEST_F(ArmatureUnitTest, StatsGrowWithTheRecordsLevelsAndItems) {
    record(R"({"hero_stat_00": 3, "engel_stone_level_00": 10, "ring_level_00": 4, "hero_stat_03": 200,
               "armor_level": 20, "hero_stat_05": 500, "arti_level_09": 10, "engel_stone_level_08": 5})");
    C_PVP_UNIT* u = make<C_PVP_UNIT>();
    // The two bonuses are summed before they multiply: 200 * 1.066 * 1.32 = 281.424. Compounding
    // them as 1.3 * 1.02 would give about 282.7 and fail the tolerance.
    EXPECT_NEAR(u->getHp(), 200 * 1.066 * (1 + 0.3 + 0.02), 1e-3);
    // The first 0.1 comes from hero_stat_03 at 200, as the next test shows on its own; the rest of
    // the record adds 0.01.
    EXPECT_NEAR(u->getDef(), 0.1 + 0.01, 1e-6);
    // Reductions are subtracted from the base second, leaving 0.899.
    EXPECT_NEAR(u->getAttackInterval(), 1 - 0.1 - 0.001, 1e-6);
    EXPECT_NEAR(u->getSkillCool(0), 8 - 0.1, 1e-5);
}

TEST_F(ArmatureUnitTest, PlainHitsTakeDefenceAndTripleOnACritical) {
    // The raised HP matters: a critical takes 270, more than the 200 HP of a base knight.
    record(R"({"hero_stat_03": 200, "hero_stat_00": 30})");  // defence 0.1, HP about 1270
    struct Case {
        float crt;
        // Defence 0.1 leaves 100 * 0.9 = 90 of a plain hit, and a critical triples that to 270.
        double taken;
    } cases[] = {{0, 90}, {1.0f, 270}};
    for (const Case& c : cases) {
        C_PVP_UNIT* u = make<C_PVP_UNIT>();
        StandInUnit::Spec s;
        s.at = {100, 260};
        auto* attacker = new Striker(layer, s, c.crt);
        units->pushBattleUnit(attacker);
        const double before = u->getHp();
        u->setHit(100, attacker, 0);
        EXPECT_NEAR(before - u->getHp(), c.taken, 1e-4) << c.crt;
    }
}

TEST_F(ArmatureUnitTest, ASmallTargetTakesNothingFromTheKnightsBlow) {
    record("{}");
    Striker* h = hero(240, true);
    C_PVP_UNIT* u = make<C_PVP_UNIT>(250);
    u->setAttack(h);
    play(20);
    // The counted hit shows that the blow landed, so the zero damage below is not a miss. The 20
    // frames played leave room for one blow and no second.
    EXPECT_EQ(h->hits, 1);
    EXPECT_DOUBLE_EQ(h->damage, 0);
}

TEST_F(ArmatureUnitTest, TheKnightNeverTargetsItselfAndStrikesTheHeroItMeets) {
    record("{}");
    // Built while the field is empty, so the knight itself is the one candidate its target search
    // could wrongly return.
    C_PVP_UNIT* u = make<C_PVP_UNIT>(300);
    play(3);
    EXPECT_EQ(u->getTargetUnit(), nullptr) << "alone, although it answers a hero-side code";
    Striker* h = hero(250);
    play(60);
    EXPECT_EQ(u->getTargetUnit(), h);
    // A lower bound, since the number of blows that fit into the run is not what is tested.
    EXPECT_GE(h->hits, 1);
    EXPECT_GT(h->damage, 0);
}

TEST_F(ArmatureUnitTest, CastsSpendMpOnlyWhenItCoversTheCost) {
    record("{}");
    struct Case {
        int skill;
        bool drained;  // MP spent to 0 by a cast of 15 first
        double spent;
        bool pose;
    } cases[] = {{3, false, 20, false},  // cast beside it, no pose, no hop
                 {5, false, 35, true},   // pose and hop
                 {9, false, 40, false},  // 8..15 only spend
                 {7, true, 0, true}};    // too little MP: cast anyway, nothing spent
    for (const Case& c : cases) {
        // A new knight for each case starts from 100 MP, so one cast's spending never affects the
        // next case.
        C_PVP_UNIT* u = make<C_PVP_UNIT>();
        if (c.drained) {
            ASSERT_TRUE(u->setSkillAttack(layer, 15, 1.0f));
            ASSERT_DOUBLE_EQ(u->getMp(), 0);
            // Leaves the first cast behind, so the state read at the end comes from skill 7 alone.
            u->setIdle();
        }
        const double mp = u->getMp();
        // The answer is true even with 0 MP against a cost of 50, so a caller cannot use it to
        // learn whether MP was spent.
        EXPECT_TRUE(u->setSkillAttack(layer, c.skill, 1.0f)) << c.skill;
        EXPECT_NEAR(mp - u->getMp(), c.spent, 1e-9) << c.skill;
        EXPECT_EQ(u->getUnitState() == C_UNITSTATE::SKILL_ATTACK, c.pose) << c.skill;
    }
}

TEST_F(ArmatureUnitTest, ATypeSixSkillHitKnocksTheKnightDownAndLengthensItsStuns) {
    record("{}");
    // The longer stun depends on the data manager's level of skill 5, not on the fighter's record.
    // The level is read back instead of assumed; at 50 it would add 0.5 s to the 3 s.
    dm->upgradeSkillLv(0, 5, 50);
    const int level = dm->getSkillLv(0, 5);
    C_PVP_UNIT* u = make<C_PVP_UNIT>();
    const float stun = u->getStateDuration(C_UNITSTATE::STUN);
    u->setSkillHit(10, 6, 0, 0, nullptr);
    EXPECT_NEAR(u->getStateDuration(C_UNITSTATE::STUN), stun + 0.01f * level, 1e-5);
    // The duration changes at once, but the stunned state is checked after the knockdown has had
    // time to play.
    step(60);
    EXPECT_EQ(u->getUnitState(), C_UNITSTATE::STUN);
    EXPECT_TRUE(u->getIsStun());

    // The copy is only pushed.
    C_PVP_COPY* c = make<C_PVP_COPY>();
    c->setSkillHit(10, 6, 0, 0, nullptr);
    step(60);
    EXPECT_NE(c->getUnitState(), C_UNITSTATE::STUN);
}

// The gold is divided by the count while the coins thrown are the count rounded up. For 30 gold
// and 2.5, each of 3 coins pays 30 / 2.5 = 12, so 36 arrives; for 2, both pay 15.
TEST_F(ArmatureUnitTest, DeathThrowsTheCoinsWhichPayAfterTheUnitIsGone) {
    record("{}");
    struct Case {
        double count;
        int coins;
    } cases[] = {{0, 0}, {2, 2}, {2.5, 3}};
    for (const Case& c : cases) {
        C_PVP_UNIT* u = make<C_PVP_UNIT>();
        u->setCoins(30, c.count);
        const double gold = dm->getInGameGold();
        // Taken before the killing hit, so the growth covers the burst and the coins. It is
        // compared as a minimum because of the chance diamond.
        const size_t before = layer->getChildren().size();
        u->setTouchHit(1e9);
        ASSERT_TRUE(u->isDie());
        EXPECT_NE(u->getDeathBurst(), nullptr);
        // Coins (and a rare diamond) join the layer beside the burst.
        EXPECT_GE(layer->getChildren().size(), before + 1 + c.coins) << c.count;
        // The coins live on the layer and must pay without their unit, so the units go before any
        // coin has had time to pay. From here u is dangling.
        units->deleteAll();
        step(60 * 6);
        // The test on count also avoids dividing by zero when no coins were set.
        EXPECT_NEAR(dm->getInGameGold() - gold, c.count > 0 ? 30 / c.count * c.coins : 0, 1e-6) << c.count;
    }
}

TEST_F(ArmatureUnitTest, TheBossDeathSlowsTheClockUntilDead) {
    record("{}");
    C_PVP_UNIT* u = make<C_PVP_UNIT>();
    u->setIsBoss(true);
    u->setTouchHit(1e9);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.4f);
    // The killing hit has already started the death, so setDie refuses to start another.
    EXPECT_FALSE(u->setDie()) << "a second death drops nothing";
    // Dying and dead are separate stages: the slow motion lasts until isDead, which needs the
    // death to play out.
    play(70);
    EXPECT_TRUE(u->isDead());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
}

TEST_F(ArmatureUnitTest, ThePrincessAttackGrowsWithHerLevel) {
    struct Case {
        const char* json;
        const char* armature;
        // Each level above the first multiplies by 1.066. Princess 2 has 10.4 * 1.6 = 16.64 at
        // level 1 and about 18.91 at level 3.
        double attack;
    } cases[] = {{"{}", "princess000", 10},
                 {R"({"princess_selected": 2, "princess_level_02": 1})", "princess002", 10.4 * 1.6},
                 {R"({"princess_selected": 2, "princess_level_02": 3})", "princess002", 1.066 * 1.066 * 10.4 * 1.6}};
    for (const Case& c : cases) {
        record(c.json);
        C_PVP_PRINCESS* p = make<C_PVP_PRINCESS>(380, eng::Rect(0, 0, 60, 50), 300);
        EXPECT_EQ(p->getArmatureName(), c.armature);
        EXPECT_TRUE(p->getArmature()->hasData());
        EXPECT_NEAR(p->getAtkMax(), c.attack, 1e-3) << c.json;
        EXPECT_DOUBLE_EQ(p->getHp(), 400);
        EXPECT_DOUBLE_EQ(p->getMp(), 200);
        EXPECT_TRUE(p->isGod());
        EXPECT_EQ(p->getUnitType(), 1);
    }
}

TEST_F(ArmatureUnitTest, ThePrincessShootsFromHerReachAndStopsWhenDisabled) {
    record("{}");
    // The hero stands 260 from the princess at 380, inside her reach of 300.
    Striker* h = hero(120);
    C_PVP_PRINCESS* p = make<C_PVP_PRINCESS>(380, eng::Rect(0, 0, 60, 50), 300);
    ASSERT_NE(p->getHpBar(), nullptr);
    EXPECT_FALSE(p->getHpBar()->isVisible()) << "hidden until the host shows it";
    p->setHpbar(true);
    EXPECT_TRUE(p->getHpBar()->isVisible());
    // Advancing one frame at a time and stopping at the first hit keeps the count at exactly 1.
    // The limit of 600 turns a shot that never lands into a failure instead of an endless loop.
    for (int i = 0; i < 600 && h->hits == 0; ++i) play(1);
    EXPECT_EQ(h->hits, 1) << "her shot reached the hero";
    // Her whole base attack of 10 arrives, with no random spread.
    EXPECT_NEAR(h->damage, 10, 1e-4);
    p->setIsEnable(false);
    // An attack ordered while she is disabled must not hold: after one frame she is back in RUN.
    p->setAttack(h);
    play(1);
    EXPECT_EQ(p->getUnitState(), C_UNITSTATE::RUN);
    // Plain hits below x 80 never move her.
    p->getSprite()->setPositionX(60);
    // These hits have no attacker, so setHit has to cope with null here.
    for (int i = 0; i < 20; ++i) p->setHit(1, nullptr, 0);
    EXPECT_FLOAT_EQ(p->getSprite()->getPositionX(), 60);
}

}  // namespace
}  // namespace battle_test
