// The raid bosses and the world boss built from the server's copy records: set-up and bars, the
// blow's timing, the idle choice, the skill patterns, buffs and potions, hits with what each
// reports to the run's damage total, and the death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/C_FALLING_EFFECT.h"
#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/monsters/C_COPY_BOSS.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class CopyBoss : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        server = C_SERVER_DATA_MANAGER::init();
        eng::lockRandomSeed(31);
        dm->resetRaidDamage();
        dm->resetWorldBossDamage();
    }
    void TearDown() override {
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        if (C_WORLDBOSS_SKILLMGR::getInstance()) C_WORLDBOSS_SKILLMGR::getInstance()->deleteAll();
        MonsterFixture::TearDown();
    }
    // A copy record with these members over a plain one (type 1, 10,000 HP, no defences).
    static std::string record(const std::string& extra, bool world) {
        std::string r = std::string("{\"") + (world ? "mon_type" : "raid_mon_type") +
                        R"(": 1, "attack_type": 1, "hp": 10000, "hp_max": 10000, "mp": 50, "mp_max": 50,
                           "atk_min": 100, "atk_max": 100, "atk_magic": 40, "die_def": 0)";
        return r + (extra.empty() ? "" : ", " + extra) + "}";
    }
    // The boss of a type code as the raid and world-boss scenes make it, at `x` (the hero's
    // place by default, so it touches it).
    C_COPY_BOSS* boss(int code, const std::string& extra = "", float x = 240) {
        const bool world = code == 22;
        EXPECT_TRUE(world ? server->readJsonWorldBoss(record(extra, true)) : server->readJsonRaid(record(extra, false)));
        auto* b = dynamic_cast<C_COPY_BOSS*>(units->createMon(layer, {x, 260}, {240, 260}, 0, 0, 0, code, 0,
                                                              eng::Rect(0, 0, world ? 300.0f : 200.0f, 200), 2, 2,
                                                              false, 0, 0));
        EXPECT_NE(b, nullptr) << code;
        return b;
    }
    std::string pose(C_UNIT* u) { return u->getSkeleton()->getCurrentAnimation(0); }
    static std::vector<C_FALLING_EFFECT*> live(const std::vector<C_RAID_SKILL*>& all) {
        std::vector<C_FALLING_EFFECT*> out;
        for (C_RAID_SKILL* s : all)
            if (s) out.push_back(s);
        return out;
    }
    std::vector<C_FALLING_EFFECT*> raidSkills() { return live(C_RAID_SKILLMGR::getInstance()->getSkills()); }
    int countOf(const std::string& cls) {
        int n = 0;
        for (C_UNIT* u : units->getUnitList())
            if (u && u->className() == cls) ++n;
        return n;
    }
    // A hero that always lands its blows and never rolls criticals or instant kills.
    TestHero* sureHero() {
        TestHero* h = hero(240, 260);
        h->setAttack(1000);
        return h;
    }

    C_SERVER_DATA_MANAGER* server = nullptr;
};

TEST_F(CopyBoss, TheMonsterTypeChoosesUnitSkillAndLookInEveryRaidClass) {
    for (int code : {19, 20, 21}) {
        C_COPY_BOSS* b = boss(code, R"("raid_mon_type": 2, "hp": 4000)");
        EXPECT_EQ(b->getUnitNum(), 2) << code;
        EXPECT_EQ(b->getSkillKind(), 2) << code;
        EXPECT_EQ(b->getUnitType(), code);
        EXPECT_TRUE(b->getIsBoss());
        EXPECT_NE(b->getSkeleton()->getSkeletonData(), nullptr) << "raid_list row 2's skeleton";
        EXPECT_FLOAT_EQ(b->getSkeleton()->getScaleX(), -0.25f);
        EXPECT_NEAR(b->getBossBar()->getPercentage(), 40, 1e-4) << "HP x 100 / maximum";
        const std::string key = "TEXT_POP_RAID_" + std::to_string(code - 18);
        ASSERT_NE(b->getNameLabel(), nullptr);
        EXPECT_EQ(b->getNameLabel()->getString(), "Lv.?? " + dm->getTextData(key.c_str()));
        EXPECT_DOUBLE_EQ(b->getAtkSmall(), 100);
        EXPECT_DOUBLE_EQ(b->getMaxMp(), 50);
    }
    // The world boss: its bar on the UI layer opens full whatever the pool has left.
    C_COPY_BOSS* w = boss(22, R"("hp": 2500)");
    EXPECT_EQ(w->getBossBar()->getParent(), ui);
    EXPECT_FLOAT_EQ(w->getBossBar()->getPercentage(), 100);
    ASSERT_NE(w->getTrailGauge(), nullptr);
    EXPECT_EQ(w->getNameLabel(), nullptr);
    EXPECT_FLOAT_EQ(w->getSkeleton()->getScaleX(), 0.22f) << "not mirrored";
}

TEST_F(CopyBoss, TheBlowLastsHalfItsCycleTimesTheAttackSpeed) {
    struct Case {
        int code;
        float lasts, sound, hit, timeScale;
    };
    for (const Case& c : {Case{19, 2.5f, 0.5f, 0.875f, 0.4f}, Case{20, 0.5f, 0.1f, 0.175f, 2.0f},
                          Case{21, 1.5f, 0.3f, 0.525f, 2.0f / 3}, Case{22, 2.5f, 0.5f, 0.875f, 0.4f}}) {
        TestHero* h = hero(240, 260);
        C_COPY_BOSS* b = boss(c.code);
        ASSERT_TRUE(b->setTarget(h));
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::ATTACK);
        EXPECT_NEAR(b->getStateTime(), c.lasts, 1e-5) << c.code;
        EXPECT_NEAR(b->getSoundMoment(), c.sound, 1e-5) << c.code;
        EXPECT_NEAR(b->getHitMoment(), c.hit, 1e-5) << c.code;
        EXPECT_NEAR(b->getSkeleton()->getTimeScale(), c.timeScale, 1e-5) << c.code;
        clearField();
    }
}

TEST_F(CopyBoss, IdleSpellsAreShorterOnceBuffed) {
    C_COPY_BOSS* b = boss(19);
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        b->changeState(C_UNITSTATE::IDLE);
        lo = std::min(lo, b->getStateTime());
        hi = std::max(hi, b->getStateTime());
    }
    EXPECT_NEAR(lo, 0.2f, 1e-5);
    EXPECT_NEAR(hi, 1.0f, 1e-5);
    // A buff without effect (kind 4) still counts and shortens the idle spells.
    b->setBuffSkill(4);
    EXPECT_EQ(b->getBuffCount(), 1);
    EXPECT_TRUE(b->getIsBuffed());
    lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        b->changeState(C_UNITSTATE::IDLE);
        lo = std::min(lo, b->getStateTime());
        hi = std::max(hi, b->getStateTime());
    }
    EXPECT_NEAR(lo, 0.1f, 1e-5);
    EXPECT_NEAR(hi, 0.4f, 1e-5);
}

TEST_F(CopyBoss, WithoutContactItRunsAndNeverCasts) {
    hero(-400, 260);
    C_COPY_BOSS* b = boss(19, "", 480);
    b->setSkillTimer(-1);
    b->setBuffTimer(-1);
    advance(8);
    EXPECT_EQ(b->getUnitState(), C_UNITSTATE::RUN);
    EXPECT_NEAR(b->getSprite()->getPositionX(), 240, 1) << "at its post";
    EXPECT_TRUE(raidSkills().empty());
    EXPECT_EQ(b->getBuffCount(), 0);
}

TEST_F(CopyBoss, AnIdleExpiryInContactStrikesCastsOrBuffsByItsTimersAndOneDraw) {
    struct Case {
        float skillTimer, buffTimer;
        int draw;
        C_UNITSTATE::E_STATE state;
        int buffs;
    };
    // The timers fall by the frame's 1.1 s before the choice.
    for (const Case& c : {Case{5, -1, 0, C_UNITSTATE::ATTACK, 0}, Case{-1, 5, 0, C_UNITSTATE::SKILL_ATTACK, 0},
                          Case{-1, -1, 1, C_UNITSTATE::SKILL_ATTACK, 1}, Case{-1, 5, 1, C_UNITSTATE::ATTACK, 0}}) {
        TestHero* h = hero(240, 260);
        C_COPY_BOSS* b = boss(19);
        b->setTargetUnit(h);
        b->setSkillTimer(c.skillTimer);
        b->setBuffTimer(c.buffTimer);
        eng::queueRandom({c.draw});
        b->update1(1.1f);
        eng::clearQueuedRandom();
        EXPECT_EQ(b->getUnitState(), c.state) << c.skillTimer << " " << c.buffTimer << " " << c.draw;
        EXPECT_EQ(b->getBuffCount(), c.buffs);
        if (c.skillTimer < 0) {
            EXPECT_FLOAT_EQ(b->getSkillTimer(), 3) << "3 s to the next choice";
        }
        if (c.buffs) {
            EXPECT_FLOAT_EQ(b->getBuffTimer(), 5);
        }
        clearField();
    }
}

TEST_F(CopyBoss, SkillPatternsPlaceTheirStrikesAndSummons) {
    TestHero* h = hero(240, 260);
    h->setHpNow(500);
    // Kind 1: an even draw one strike of 80 % of the hero's HP, an odd one five of 20 %.
    C_COPY_BOSS* b = boss(19);
    b->setTargetUnit(h);
    eng::queueRandom({0, 0});  // the pose, then the pattern
    b->setSkillAttack(layer, 1, 0);
    eng::clearQueuedRandom();
    ASSERT_EQ(raidSkills().size(), 1u);
    EXPECT_FLOAT_EQ(raidSkills()[0]->getAtk(), 400);
    C_RAID_SKILLMGR::getInstance()->deleteAll();
    b->changeState(C_UNITSTATE::IDLE);
    eng::queueRandom({0, 1});
    b->setSkillAttack(layer, 1, 0);
    eng::clearQueuedRandom();
    ASSERT_EQ(raidSkills().size(), 5u);
    for (C_FALLING_EFFECT* s : raidSkills()) EXPECT_FLOAT_EQ(s->getAtk(), 100);
    C_RAID_SKILLMGR::getInstance()->deleteAll();
    // Kind 2: raid boss 1 calls a table boss (unit 10); raid boss 2 rains ten strikes of 10 %.
    b->changeState(C_UNITSTATE::IDLE);
    b->setSkillAttack(layer, 2, 0);
    ASSERT_EQ(countOf("C_MON_BOSS"), 1);
    for (C_UNIT* u : units->getUnitList()) {
        if (u && u->className() == "C_MON_BOSS") {
            EXPECT_EQ(u->getUnitNum(), 10);
        }
    }
    C_COPY_BOSS* girl = boss(20);
    girl->setTargetUnit(h);
    girl->setSkillAttack(layer, 2, 0);
    ASSERT_EQ(raidSkills().size(), 10u);
    EXPECT_FLOAT_EQ(raidSkills()[9]->getAtk(), 50);
    EXPECT_EQ(countOf("C_MON_BOSS"), 1);
    // A kind outside 1..5 poses for its second and casts nothing.
    C_RAID_SKILLMGR::getInstance()->deleteAll();
    C_COPY_BOSS* other = boss(21);
    other->setSkillAttack(layer, 7, 0);
    EXPECT_EQ(other->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    EXPECT_TRUE(raidSkills().empty());
    // The world boss's kind 1 is its own falling strike.
    C_COPY_BOSS* w = boss(22);
    w->setTargetUnit(h);
    eng::queueRandom({0, 0});
    w->setSkillAttack(layer, 1, 0);
    eng::clearQueuedRandom();
    int falls = 0;
    for (auto* s : C_WORLDBOSS_SKILLMGR::getInstance()->getSkills()) {
        if (!s) continue;
        ++falls;
        EXPECT_FLOAT_EQ(s->getAtk(), 450);
    }
    EXPECT_EQ(falls, 1);
    EXPECT_TRUE(raidSkills().empty());
}

// In a raid whose camera has slid its layers left, the raid bosses' summons start and take their
// post where the window places them.
TEST_F(CopyBoss, InASlidFieldTheSummonsStartAndStandOnTheWindow) {
    const float W = eng::Director::getInstance()->getWinSize().width, slid = 534;
    slideField(slid);
    struct Case {
        int skill;  // 0: the skill attack of kind 2, else the special skill
        int code;
    } cases[] = {{0, 11}, {1, 11}, {5, 14}};
    for (const Case& c : cases) {
        TestHero* h = hero(240 + slid, 260);
        C_COPY_BOSS* b = boss(19, "", 240 + slid);
        b->setTargetUnit(h);
        b->changeState(C_UNITSTATE::IDLE);
        if (c.skill == 0)
            b->setSkillAttack(layer, 2, 0);
        else
            b->setSpecialSkill(c.skill);
        int summons = 0;
        for (C_UNIT* u : units->getUnitList()) {
            auto* s = dynamic_cast<C_STAGE_ENEMY*>(u);
            if (!s || u->getUnitType() != c.code) continue;
            ++summons;
            // The k-th comes in 150 k right of the window's middle, on the window as it stands.
            const float k = (u->getSprite()->getPositionX() - slid - W / 2) / 150;
            EXPECT_NEAR(k, std::round(k), 1e-4) << c.skill;
            EXPECT_GE(k, 1) << c.skill;
            EXPECT_LE(k, 3) << c.skill;
            EXPECT_NEAR(s->getHomePosition().x - slid, W / 2 + 40, 0.01) << c.skill << ": the post on the window";
        }
        EXPECT_GE(summons, 1) << c.skill;
        clearField();
    }
}

TEST_F(CopyBoss, BuffsMultiplyTheBaseByTheCountAndAddDefenceBelow98) {
    // Raid boss 1 of type 2: the first buff 1.5 / 2 x base, the third 4.5 / 6 x.
    C_COPY_BOSS* b = boss(19, R"("raid_mon_type": 2, "atk_min": 100, "atk_max": 200)");
    const double mins[3] = {150, 300, 450}, maxes[3] = {400, 800, 1200};
    for (int i = 0; i < 3; ++i) {
        b->changeState(C_UNITSTATE::IDLE);
        b->setBuffSkill(2);
        EXPECT_DOUBLE_EQ(b->getAtkSmall(), mins[i]);
        EXPECT_DOUBLE_EQ(b->getAtkLarge(), maxes[i]);
        EXPECT_FLOAT_EQ(b->getAttackSpeed(), 0.75f);
    }
    // Type 1 with defence 97.9 and two buffs behind it: 99.1, then no further.
    C_COPY_BOSS* d = boss(19, R"("def": 97.9)");
    for (int i = 0; i < 2; ++i) {
        d->changeState(C_UNITSTATE::IDLE);
        d->setBuffSkill(4);
    }
    d->changeState(C_UNITSTATE::IDLE);
    d->setBuffSkill(1);
    EXPECT_NEAR(d->getDef(), 99.1f, 1e-4);
    d->changeState(C_UNITSTATE::IDLE);
    d->setBuffSkill(1);
    EXPECT_NEAR(d->getDef(), 99.1f, 1e-4);
    // A refused cast (stunned) counts nothing.
    ASSERT_TRUE(d->setStun());
    d->setBuffSkill(1);
    EXPECT_EQ(d->getBuffCount(), 4);
    // Raid boss 2's first buff of its type calls a hero copy, and never again.
    C_COPY_BOSS* girl = boss(20, R"("raid_mon_type": 2)");
    for (int i = 0; i < 2; ++i) {
        girl->changeState(C_UNITSTATE::IDLE);
        girl->setBuffSkill(2);
    }
    EXPECT_EQ(countOf("C_MON_HERO_COPY"), 1);
}

TEST_F(CopyBoss, PotionsAndSpecialSkills) {
    // Speed: e + "spd_potion" x 100 = 40 gives the attack speed 0.8; the boost never runs out.
    const double e = dm->getPvpPotionEffectValue(4, 3);
    C_COPY_BOSS* b = boss(19, "\"potion_level\": [0, 0, 0, 0, 3, 0], \"spd_potion\": " + std::to_string((40 - e) / 100));
    b->setPotion(4);
    EXPECT_NEAR(b->getAttackSpeed(), 0.8f, 1e-5);
    EXPECT_TRUE(b->isSpeedUp());
    advance(60);
    EXPECT_TRUE(b->isSpeedUp());
    // Kinds 2..5 set the HP to half the maximum from above and from below.
    for (double start : {9000.0, 1000.0}) {
        C_COPY_BOSS* s = boss(21);
        s->changeState(C_UNITSTATE::IDLE);
        s->setTouchHit(10000 - start);
        s->changeState(C_UNITSTATE::IDLE);
        s->setSpecialSkill(4);
        EXPECT_DOUBLE_EQ(s->getHp(), 5000) << start;
        EXPECT_FLOAT_EQ(s->getCrt(), 30);
    }
}

TEST_F(CopyBoss, MeleeHitsTakeWhatDefenceLeavesAndReportTheIncomingDamage) {
    struct Case {
        int code;
        const char* def;
        double taken;
    };
    for (const Case& c : {Case{19, "50", 500}, Case{19, "100", 0}, Case{19, "150", 1}, Case{19, "-20", 1000},
                          Case{21, "50", 1000}, Case{22, "50", 500}}) {
        TestHero* h = sureHero();
        C_COPY_BOSS* b = boss(c.code, std::string("\"def\": ") + c.def);
        const double e = c.code == 22 ? 0 : dm->getPropertyDamage(1);
        const double raid = dm->getRaidDamage(), world = dm->getWorldBossDamage();
        b->setHit(1000, h, 0);
        EXPECT_NEAR(10000 - b->getHp(), c.taken * (1 + e * 0.01), 1e-6) << c.code << " def " << c.def;
        const double reported = c.code == 22 ? dm->getWorldBossDamage() - world : dm->getRaidDamage() - raid;
        EXPECT_NEAR(reported, 1000 + c.taken * e * 0.01, 1e-6) << "the incoming damage (and the bonus)";
        EXPECT_DOUBLE_EQ(c.code == 22 ? dm->getRaidDamage() : dm->getWorldBossDamage(), c.code == 22 ? raid : world)
            << "the other total stays";
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::IDLE) << "a blow never changes the state";
        clearField();
    }
}

// A critical against more critical-damage resistance than it carries weakens the blow on a raid
// boss; on the world boss it never goes below the blow itself.
TEST_F(CopyBoss, OnlyTheWorldBossKeepsACriticalAtLeastTheBlow) {
    struct Case {
        int code;
        double taken;
    } cases[] = {{19, 600}, {22, 1000}};
    for (const Case& c : cases) {
        TestHero* h = sureHero();
        h->setCritical(100, 80);
        C_COPY_BOSS* b = boss(c.code, R"("crt_dmg_def": 120)");
        const double e = c.code == 22 ? 0 : dm->getPropertyDamage(1);
        b->setHit(1000, h, 0);
        EXPECT_NEAR(10000 - b->getHp(), c.taken * (1 + e * 0.01), 1e-9) << c.code;
        clearField();
    }
}

TEST_F(CopyBoss, SkillsAndTouchesReportWhatTheyTake) {
    TestHero* h = sureHero();
    C_COPY_BOSS* b = boss(19, R"("def_magic": 20)");
    b->setSkillHit(100, 3, 0, 0, nullptr);
    EXPECT_NEAR(10000 - b->getHp(), 80, 1e-9);
    EXPECT_NEAR(dm->getRaidDamage(), 80, 1e-9);
    EXPECT_EQ(pose(b), "hit");
    // In SkillAttack only touches land and report.
    b->changeState(C_UNITSTATE::SKILL_ATTACK);
    const double hp = b->getHp();
    b->setHit(1000, h, 0);
    b->setSkillHit(1000, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(b->getHp(), hp);
    EXPECT_NEAR(dm->getRaidDamage(), 80, 1e-9);
    b->setTouchHit(20);
    EXPECT_DOUBLE_EQ(b->getHp(), hp - 20);
    EXPECT_NEAR(dm->getRaidDamage(), 100, 1e-9);
    // A touch to 0 kills; another still lands and reports, the death is not played again.
    b->changeState(C_UNITSTATE::IDLE);
    b->setTouchHit(hp);
    EXPECT_EQ(b->getUnitState(), C_UNITSTATE::DIE);
    sounds();
    b->setTouchHit(5);
    EXPECT_NEAR(b->getHp(), -25, 1e-9);
    EXPECT_NEAR(dm->getRaidDamage(), 100 + hp + 5, 1e-6);
    const std::vector<std::string> heard = sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sounds/character_die.mp3"), 0) << "no second voice";
    // A skill to 0 on the world boss hides its trail and goes to the world total alone.
    C_COPY_BOSS* w = boss(22);
    const double raid = dm->getRaidDamage();
    w->setSkillHit(1e6, 3, 0, 0, nullptr);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::DIE);
    EXPECT_FALSE(w->getTrailGauge()->isVisible());
    EXPECT_FLOAT_EQ(w->getBossBar()->getPercentage(), 0);
    EXPECT_NEAR(dm->getWorldBossDamage(), 1e6, 1e-3);
    EXPECT_DOUBLE_EQ(dm->getRaidDamage(), raid);
}

TEST_F(CopyBoss, TheWorldBossOutlivesItsBarWhenTheUiLayerGoesFirst) {
    C_COPY_BOSS* w = boss(22);
    ASSERT_NE(w->getBossBar(), nullptr);
    ui->removeFromParent();  // the scene's UI layer goes; the registry still holds the boss
    ui = nullptr;
    step(1);
    EXPECT_EQ(w->getBossBar(), nullptr);
    EXPECT_EQ(w->getTrailGauge(), nullptr);
    w->setSkillHit(100, 3, 0, 0, nullptr);
    w->changeState(C_UNITSTATE::IDLE);
    w->setTouchHit(1e6);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::DIE);
    EXPECT_NEAR(dm->getWorldBossDamage(), 100 + 1e6, 1e-3);
}

TEST_F(CopyBoss, DeathSlowsToHalfSpeedTakesTheCopiesAlongAndEndsAtTheNormalSpeed) {
    struct Case {
        int code;
        const char* voice;
        int copyType;
    };
    for (const Case& c : {Case{19, "sounds/character_die.mp3", 16}, Case{20, "sounds/character_girl.mp3", 30},
                          Case{22, "sounds/character_die.mp3", 16}}) {
        C_BATTLE_CLOCK::setNormalSpeed(1.5f);
        C_BATTLE_CLOCK::restoreNormalSpeed();
        battle_test::StandInUnit::Spec copy;
        copy.type = c.copyType;
        auto* taken = addUnit(copy);
        copy.type = c.copyType == 16 ? 30 : 16;
        auto* left = addUnit(copy);
        C_COPY_BOSS* b = boss(c.code);
        EXPECT_FALSE(b->setDead()) << "not in Die";
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.5f);
        sounds();
        ASSERT_TRUE(b->setDie());
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.5f);
        const std::vector<std::string> heard = sounds();
        EXPECT_NE(std::find(heard.begin(), heard.end(), c.voice), heard.end()) << c.code;
        EXPECT_EQ(taken->getUnitState(), C_UNITSTATE::DIE);
        EXPECT_NE(left->getUnitState(), C_UNITSTATE::DIE);
        EXPECT_FALSE(b->setDie()) << "once";
        // The Die second runs in slow motion, then Dead brings the battle's normal speed back.
        advance(2.5);
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::DEAD);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.5f);
        clearField();
        C_BATTLE_CLOCK::resetNormalSpeed();
        C_BATTLE_CLOCK::restoreNormalSpeed();
    }
}

}  // namespace
}  // namespace monster_test
