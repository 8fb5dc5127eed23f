// The player's hero fighting by itself (and its raid twin): set-up, behaviour, hits, potions and
// its death in slow motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/copies/C_ARENA_COPY.h"
#include "core/C_JSON_MGR.h"
#include "data/generated/TableScales.h"
#include "engine/visuals/Label.h"
#include "tests/battle/copies/ArenaFixture.h"

using namespace battle_test;

namespace {
class ArenaHeroTest : public ArenaFixture {};

std::string cell(C_DATA_MANAGER* dm, const char* table, int row, int col) {
    const char* s = dm->getXmlGameData(table, row, col);
    return s ? s : "";
}
}  // namespace

TEST_F(ArenaHeroTest, SetUpReadsTheCostumeRowTheStatsAndTheLabels) {
    auto* h = pvpHero();
    EXPECT_EQ(h->getUnitType(), 2);
    EXPECT_TRUE(h->isSmall());
    EXPECT_TRUE(h->getIsBoss());
    EXPECT_FLOAT_EQ(h->getSprite()->getOpacity(), 0);
    EXPECT_EQ(h->getSkeletonFile(), cell(dm, "costume_info", dm->getCostumeSelectedNum(0) + 1, 11));
    const int c = dm->getCharacterType();
    EXPECT_DOUBLE_EQ(h->getHp(), dm->getHp(c));
    EXPECT_DOUBLE_EQ(h->m_dAtkLarge, dm->getATK_Max(c));
    EXPECT_FLOAT_EQ(h->m_fStateTime[C_UNITSTATE::ATTACK], 0.5f);
    EXPECT_FLOAT_EQ(h->m_fStateTime[C_UNITSTATE::STUN], 3.0f);
    EXPECT_GT(h->getSkeleton()->getScaleX(), 0);
    EXPECT_EQ(h->getSprite()->getChildByName("guild"), nullptr);  // no guild mark
    ASSERT_NE(h->getSprite()->getChildByName("name"), nullptr);
    char name[96];
    std::snprintf(name, sizeof name, "Lv.%d %s", dm->getLevel(c), dm->getUserName().c_str());
    EXPECT_EQ(h->getNameText(), name);
    // A purchased costume reads the paid table's row of the same number.
    dm->setIsSelectPurchaseCostume(true);
    auto* paid = pvpHero();
    EXPECT_EQ(paid->getSkeletonFile(), cell(dm, "pay_costume_info", dm->getCostumeSelectedNum(0) + 1, 11));
}

TEST_F(ArenaHeroTest, GuildLabelOnlyWithAMarkAndNeverOnTheRaidHero) {
    dm->setGuildMarkNum(7);
    dm->setGuildName("Oaks");
    auto* h = pvpHero();
    ASSERT_NE(h->getSprite()->getChildByName("guild"), nullptr);
    EXPECT_EQ(h->getGuildText(), "Oaks");
    auto* r = raidHero();
    EXPECT_EQ(r->getSprite()->getChildByName("guild"), nullptr);
    EXPECT_NE(r->getSprite()->getChildByName("name"), nullptr);
}

TEST_F(ArenaHeroTest, RegenerationEverySixSecondsNeverWhileDying) {
    auto* h = pvpHero();
    h->m_dMaxHp = 1000;
    h->m_dHp = 500;
    h->m_fHpRevival = static_cast<float>(1000 * (0 + static_cast<double>(0.02f)));
    h->setIsStop(true);
    h->update1(5.9f);
    EXPECT_DOUBLE_EQ(h->getHp(), 500);
    h->update1(0.2f);
    EXPECT_NEAR(h->getHp(), 520, 1e-3);
    h->m_dHp = 999;
    h->update1(6.1f);
    EXPECT_DOUBLE_EQ(h->getHp(), 1000);  // never above the maximum
    h->m_dHp = 500;
    ASSERT_TRUE(h->setDie());
    h->update1(0.5f);
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    EXPECT_DOUBLE_EQ(h->getHp(), 500);
}

TEST_F(ArenaHeroTest, AttackTimingSoundBlowAndIdle) {
    auto* h = pvpHero(200);
    auto* m = foe(260, 70);
    h->m_dAtkSmall = 100;
    h->m_dAtkLarge = 100;
    ASSERT_TRUE(h->setAttack(m));
    EXPECT_NEAR(h->getHitTime(), 0.175f, 1e-6);
    EXPECT_NEAR(h->getSoundTime(), 0.1f, 1e-6);
    h->updateAttackState(0.11f);
    EXPECT_EQ(playing("sounds/attack.mp3"), 1);
    EXPECT_EQ(m->hits, 0);
    h->updateAttackState(0.07f);
    EXPECT_EQ(m->hits, 1);
    EXPECT_DOUBLE_EQ(m->damage, 100);  // max - min below 1: the minimum
    h->updateAttackState(0.30f);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::ATTACK);
    h->updateAttackState(0.03f);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_EQ(playing("sounds/attack.mp3"), 1);  // once per attack
}

TEST_F(ArenaHeroTest, BlowDamageDrawsMinimumPlusRemainder) {
    auto* h = pvpHero(200);
    auto* m = foe(260, 70);
    h->m_dAtkSmall = 100;
    h->m_dAtkLarge = 150;
    eng::queueRandom({0, 123});  // the attack animation's pick, then the damage
    ASSERT_TRUE(h->setAttack(m));
    h->updateAttackState(0.2f);
    EXPECT_DOUBLE_EQ(m->damage, 100 + 123 % 50);
}

TEST_F(ArenaHeroTest, TargetRemovedBeforeTheBlowGoesIdleWithoutDamage) {
    auto* h = pvpHero(200);
    auto* m = foe(260, 70);
    ASSERT_TRUE(h->setAttack(m));
    m->kill();
    m->makeDead();
    units->deleteDeadUnit();
    h->updateAttackState(0.2f);
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::IDLE);
}

TEST_F(ArenaHeroTest, RunsAtOneAndAHalfOrOneTimesItsSpeed) {
    for (int roll : {0, 1}) {
        auto* h = pvpHero(0);
        eng::queueRandom({roll});
        ASSERT_TRUE(h->setRun(eng::Vec2(300, 260)));
        frame(60);
        EXPECT_NEAR(h->getSprite()->getPositionX(), roll == 0 ? 225 : 150, 4) << roll;
        h->getSprite()->stopAllActions();
    }
}

namespace {
struct MeleeRow {
    float acc, dod, pen, crt, crtDmg, def;
    int roll;
    double damage;
    double taken;  // -1: a miss
};
}  // namespace

TEST_F(ArenaHeroTest, MeleeTable) {
    const MeleeRow rows[] = {
        {100, 10, 0, 0, 0, 0, 900, 1000, 1000},   // threshold 900 lands at 900
        {100, 10, 0, 0, 0, 0, 901, 1000, -1},     // and misses above
        {20, 10, 0, 0, 0, 0, 200, 1000, 1000},    // the floor 200
        {20, 10, 0, 0, 0, 0, 201, 1000, -1},
        {100, 0, 10, 0, 0, 30, 0, 1000, 800},     // defence 30 less penetration 10
        {100, 0, 10, 100, 150, 30, 0, 1000, 2000},  // critical (150) after the defence
        {100, 0, 0, 0, 0, 95, 0, 1000, 100},      // 10 % floor
    };
    for (const MeleeRow& row : rows) {
        auto* h = pvpHero(200);
        auto* a = foe(260, 40);
        a->setAttackerStats(row.acc, row.pen, row.crt, row.crtDmg);
        h->m_fDod = row.dod;
        h->m_fDef = row.def;
        h->m_dHp = h->m_dMaxHp = 1e6;
        eng::clearQueuedRandom();
        eng::queueRandom({row.roll, 0});
        ASSERT_TRUE(h->setHit(row.damage, a, 0));
        if (row.taken < 0)
            EXPECT_DOUBLE_EQ(h->getHp(), 1e6) << row.roll;
        else
            EXPECT_NEAR(1e6 - h->getHp(), row.taken, 1e-6) << row.def << " " << row.crt;
        units->deleteAll();
    }
    // Without an attacker only the roll 0 lands.
    auto* h = pvpHero();
    h->m_dHp = h->m_dMaxHp = 1e6;
    h->m_fDef = 0;
    eng::clearQueuedRandom();
    eng::queueRandom({0});
    h->setHit(100, nullptr, 0);
    EXPECT_DOUBLE_EQ(h->getHp(), 1e6 - 100);
    eng::queueRandom({1});
    h->setHit(100, nullptr, 0);
    EXPECT_DOUBLE_EQ(h->getHp(), 1e6 - 100);
}

TEST_F(ArenaHeroTest, RaidHeroFloorAndInstantKill) {
    auto* r = raidHero();
    auto* a = foe(260, 22);
    a->setAttackerStats(0, 0, 0, 0);
    r->m_dHp = r->m_dMaxHp = 1000;
    r->m_fDef = 0;
    r->m_fDod = 0;
    eng::queueRandom({50, 999});  // lands at the floor 50, no instant kill
    r->setHit(100, a, 0);
    EXPECT_NEAR(r->getHp(), 1000 - 100, 1e-6);
    eng::queueRandom({51});
    r->setHit(100, a, 0);
    EXPECT_NEAR(r->getHp(), 900, 1e-6);
    r->m_fDef = 99;
    eng::queueRandom({0, 999, 999});
    r->setHit(100, a, 0);
    EXPECT_NEAR(r->getHp(), 900 - 5, 1e-6);  // 5 % floor
    // An instant kill takes a fifth of the current HP.
    r->m_dHp = 1000;
    struct Killer : Monster {
        using Monster::Monster;
        void setDieRate(float v) { m_fDie = v; }
    };
    StandInUnit::Spec spec;
    spec.type = 22;
    spec.at = {260, 260};
    auto* k = new Killer(layer, spec);
    units->pushBattleUnit(k);
    k->setDieRate(100);
    eng::queueRandom({0, 0});
    r->setHit(100, k, 0);
    EXPECT_NEAR(r->getHp(), 800, 1e-6);
}

TEST_F(ArenaHeroTest, SkillHitsNeverHealAndInstantKills) {
    auto* h = pvpHero();
    auto* t = foe(260, 40);
    t->setAttackerStats(0, 0, 0, 0, 20);
    h->setTargetUnit(t);
    h->m_dHp = h->m_dMaxHp = h->m_dHpBase = 1000;
    h->m_fDefMagic = 150;  // less penetration 20: the factor turns negative
    ASSERT_TRUE(h->setSkillHit(100, 3, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(h->getHp(), 999);
    h->m_fDefMagic = 0;  // from here the target's penetration 20 raises a hit by a fifth
    struct Row {
        int type, roll;
        bool kills;
    };
    for (const Row& row : {Row{12, 1, true}, Row{12, 2, false}, Row{13, 3, true}, Row{13, 4, false}}) {
        h->m_dHp = 1000;
        h->m_fStateTimer = 0;
        h->setIdle();
        eng::clearQueuedRandom();
        eng::queueRandom({row.roll});
        h->setSkillHit(50, row.type, 0, 0, nullptr);
        EXPECT_NEAR(1000 - h->getHp(), row.kills ? 100 : 60, 1e-6) << row.type << " " << row.roll;
    }
    // The raid hero's instant kill takes a fifth of the current HP.
    auto* r = raidHero();
    r->m_dHp = 500;
    eng::queueRandom({0});
    r->setSkillHit(50, 12, 0, 0, nullptr);
    EXPECT_NEAR(r->getHp(), 400, 1e-6);
    // A touch of -5 takes 1.
    h->m_dHp = 1000;
    h->setTouchHit(-5);
    EXPECT_DOUBLE_EQ(h->getHp(), 999);
}

TEST_F(ArenaHeroTest, KnockBackByTypeAndStuns) {
    struct Row {
        int type;
        float start, end;
    };
    const Row rows[] = {{0, 100, 90}, {2, 40, 40}, {1, 100, 95}, {7, 100, 70}, {8, 100, 50}, {13, 40, 40},
                        {11, 100, 90}, {5, 100, 100}, {4, 100, 110}, {3, 100, 100}};
    for (const Row& row : rows) {
        auto* h = pvpHero(row.start);
        h->m_dHp = h->m_dMaxHp = 1e6;
        ASSERT_TRUE(h->setSkillHit(1, row.type, 0, 0, nullptr));
        frame(30);
        EXPECT_NEAR(h->getSprite()->getPositionX(), row.end, 0.01) << row.type;
        if (row.type == 4) {
            EXPECT_EQ(h->getUnitState(), C_UNITSTATE::STUN);
            EXPECT_TRUE(h->getIsStun());
            EXPECT_FLOAT_EQ(h->m_fStateTime[C_UNITSTATE::STUN], 3.0f);
        }
        units->deleteAll();
    }
    // The raid hero stuns for the raid skill's power.
    auto* r = raidHero();
    r->m_dHp = r->m_dMaxHp = 1e6;
    r->setSkillHit(1, 4, 1.5f, 0, nullptr);
    EXPECT_FLOAT_EQ(r->m_fStateTime[C_UNITSTATE::STUN], 1.5f);
    r->setIdle();
    r->setSkillHit(1, 10, 1.5f, 0, nullptr);
    EXPECT_FLOAT_EQ(r->m_fStateTime[C_UNITSTATE::STUN], 3.0f);
}

// A type-4 or type-10 skill hit on a fighter that is stunned already stuns it again for the full
// Stun time (the hit itself clears the stun and would end it after the 1-s hit time): the heroes,
// an opponent and the copies alike.
TEST_F(ArenaHeroTest, TypesFourAndTenStunAStunnedFighterAgain) {
    struct Row {
        const char* name;
        std::function<C_UNIT*()> make;
        bool raisesFlag;
    };
    const auto sturdy = [](auto* f) -> C_UNIT* {
        f->m_dHp = f->m_dMaxHp = 1e6;
        return f;
    };
    const Row rows[] = {
        {"arena hero", [&] { return sturdy(pvpHero()); }, true},
        {"raid hero", [&] { return sturdy(raidHero()); }, true},
        {"mirror opponent", [&] { return sturdy(mirror()); }, true},
        {"hero copy", [&] { return sturdy(fighter<C_HERO_PVP_COPY>(200, false, 3)); }, false},
        {"raid copy", [&] { return sturdy(fighter<C_MON_HERO_COPY>(200, true, 30)); }, false},
        {"mirror copy", [&] { return sturdy(fighter<C_MIRROR_HERO_COPY>(200, true, 41)); }, false},
    };
    for (const Row& row : rows) {
        for (int again : {4, 10}) {
            SCOPED_TRACE(std::string(row.name) + ", stunned again by type " + std::to_string(again));
            C_UNIT* f = row.make();
            ASSERT_TRUE(f->setSkillHit(1, 4, 3.0f, 0, nullptr));
            play(60);  // stunned at 0.2 s, for 3 s
            ASSERT_EQ(f->getUnitState(), C_UNITSTATE::STUN);
            ASSERT_TRUE(f->setSkillHit(1, again, 3.0f, 0, nullptr));
            play(120);  // 2 s on: past the old stun's end and the hit time
            EXPECT_EQ(f->getUnitState(), C_UNITSTATE::STUN);
            EXPECT_EQ(f->getIsStun(), row.raisesFlag);
            play(90);  // the new stun's 3 s ran out 0.3 s ago
            EXPECT_NE(f->getUnitState(), C_UNITSTATE::STUN);
            EXPECT_FALSE(f->getIsStun());
            units->deleteAll();
        }
    }
}

TEST_F(ArenaHeroTest, BlowAfterBlowPushesAFighterNoFurtherThanTheWindowsEdge) {
    struct Row {
        const char* name;
        std::function<C_UNIT*()> make;
        bool toTheRight;
    };
    // Posted where it stands, with no one to run at, so only the blows move it.
    const auto posted = [&]<class T>(float x, int type) -> C_UNIT* {
        auto* f = new OpenFighter<T>();
        f->setUnit(layer, {x, 260}, {x, 260}, 0, 0, 0, type, 0, eng::Rect(0, 0, 130, 100), 2.5f, 2.5f, false, 0, 0);
        units->pushBattleUnit(f);
        f->m_dHp = f->m_dMaxHp = 1e6;
        return f;
    };
    const Row rows[] = {
        {"arena hero", [&] { return posted.operator()<C_HERO_PVP>(70, 2); }, false},
        {"mirror opponent", [&] { return posted.operator()<C_MIRROR_HERO>(410, 40); }, true},
        {"hero copy", [&] { return posted.operator()<C_HERO_PVP_COPY>(70, 3); }, false},
        {"mirror copy", [&] { return posted.operator()<C_MIRROR_HERO_COPY>(410, 41); }, true},
    };
    const float W = eng::Director::getInstance()->getWinSize().width;
    // The run back to its post may reach a point further than the pose it was pushed in.
    constexpr float kPose = 1.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        C_UNIT* f = row.make();
        play(1);
        const float start = f->getSprite()->getPositionX();
        // The pushes that never look for room (5 and 10), the guarded ones (30, 50) and the stun.
        for (int blow = 0; blow < 24; ++blow) {
            const int type = std::vector<int>{1, 11, 7, 8, 4, 13}[blow % 6];
            f->setSkillHit(1, type, 0.5f, 0, nullptr);
            play(13);  // the 0.2-s push done, the next blow lands before it runs back
            const eng::Rect figure = C_BATTLE_FIELD::figureBox(f), bar = C_BATTLE_FIELD::barBox(f);
            for (const eng::Rect& r : {figure, bar}) {
                if (r.size.width <= 0) continue;
                EXPECT_GE(r.getMinX(), -kPose) << "blow " << blow << " type " << type;
                EXPECT_LE(r.getMaxX(), W + kPose) << "blow " << blow << " type " << type;
            }
        }
        const float moved = f->getSprite()->getPositionX() - start;
        EXPECT_TRUE(row.toTheRight ? moved > 0 : moved < 0) << "pushed back as far as the edge: " << moved;
        units->deleteAll();
    }
}

TEST_F(ArenaHeroTest, HitsRefusedDuringSkillPosesMakeNoSound) {
    auto* h = pvpHero();
    h->m_dHp = h->m_dMaxHp = 1000;
    h->changeState(C_UNITSTATE::SKILL_ATTACK);
    EXPECT_FALSE(h->setHit(100, nullptr, 0));
    EXPECT_FALSE(h->setSkillHit(100, 0, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(h->getHp(), 1000);
    EXPECT_EQ(playing("sounds/hit.mp3") + playing("sounds/hit1.mp3"), 0);
}

TEST_F(ArenaHeroTest, PotionsSetTheirStatsAndExpireTheSameFrame) {
    auto* h = pvpHero();
    h->setIsStop(true);
    const double e4 = dm->getPotionEffectValue(4), e5 = dm->getPotionEffectValue(5), e2 = dm->getPotionEffectValue(2);
    h->setPotion(4);
    EXPECT_NEAR(h->getAttackSpeed(), 1 - (e4 + 100) * 0.005, 1e-5);
    EXPECT_TRUE(h->isSpeedUp());
    h->m_dAtkSmallBase = 10;
    h->m_dAtkLargeBase = 20;
    h->m_dAtkMagicBase = 30;
    h->setPotion(5);
    const double k = 1 + (e5 + 100) * 0.01;
    EXPECT_NEAR(h->m_dAtkLarge, 20 * k, 1e-9);
    EXPECT_NEAR(h->m_dAtkMagic, 30 * k, 1e-9);
    h->setPotion(2);
    EXPECT_NEAR(h->getAcc(), h->m_fAccBase + 100 + e2, 1e-3);
    // The speed boost runs "potion" row 5's seconds; the frame it runs out, 1.0 again.
    const float seconds = static_cast<float>(dm->getXmlGameDouble("potion", 5, 8));
    h->update1(seconds - 0.01f);
    EXPECT_TRUE(h->isSpeedUp());
    h->update1(0.02f);
    h->update1(0.0f);
    EXPECT_FALSE(h->isSpeedUp());
    EXPECT_FLOAT_EQ(h->getAttackSpeed(), 1.0f);
    EXPECT_EQ(playing("sounds/potion.mp3"), 3);
}

TEST_F(ArenaHeroTest, HpPotionHealsTheHeroSideButNeverPets) {
    auto* h = pvpHero();
    h->m_dMaxHp = 1000;
    h->m_dHp = 100;
    StandInUnit::Spec petSpec;
    petSpec.type = 4;
    petSpec.hp = 100;
    auto* pet = addUnit(petSpec);
    pet->setHpNow(50);
    h->setPotion(0);
    EXPECT_NEAR(h->getHp(), 100 + dm->getPotionEffectValue(0), 1e-9);
    EXPECT_DOUBLE_EQ(pet->getHp(), 50);
}

TEST_F(ArenaHeroTest, DeathSlowsTheBattleEndsTheCopiesAndRestoresTheNormalSpeed) {
    for (float normal : {1.0f, 2.0f}) {
        C_BATTLE_CLOCK::resetNormalSpeed();
        if (normal != 1.0f) C_BATTLE_CLOCK::setNormalSpeed(normal);
        C_BATTLE_CLOCK::restoreNormalSpeed();
        auto* h = pvpHero();
        StandInUnit::Spec copy;
        copy.type = 16;
        auto* c = addUnit(copy);
        StandInUnit::Spec other;
        other.type = 51;
        auto* o = addUnit(other);
        h->m_dHp = 10;
        h->setTouchHit(20);
        EXPECT_TRUE(h->isDie());
        EXPECT_FLOAT_EQ(timeScale(), 0.5f);
        EXPECT_EQ(c->getUnitState(), C_UNITSTATE::DIE);
        EXPECT_NE(o->getUnitState(), C_UNITSTATE::DIE);
        h->updateDieState(1.1f);
        EXPECT_FLOAT_EQ(timeScale(), normal);
        h->update1(0);
        EXPECT_TRUE(h->isDead());
        units->deleteAll();
    }
}

// The player's fighter heals as its copy of the same totals does: the store's rate and a copy's
// "hp_res" both count up to the arena's one cap (the stat points alone lift a hero's rate past
// it by level 60, where the copy's stopped at it).
TEST_F(ArenaHeroTest, TheHeroHealsAsItsCopyOfTheSameTotalsDoes) {
    for (int points : {0, 60}) {
        SCOPED_TRACE(std::to_string(points) + " points in the third slot");
        C_JSON_MGR::getInstance()->setIntegerForKey("character_01_stat_03", points, false);
        dm->initCharacterStat(0, 3);
        dm->setStateAll(0);
        const double rate = dm->getHP_RES(0);
        if (points > 0) {
            EXPECT_GT(rate, table_scales::kArenaRegenCap);
        }
        auto* h = pvpHero();
        char copy[160];
        std::snprintf(copy, sizeof copy, R"({"hp": %.17g, "hp_res": %.17g})", h->getMaxHp(), rate);
        auto* o = infinity(copy);
        EXPECT_FLOAT_EQ(h->getHpRevival(), o->getHpRevival());
        const double heal = h->getMaxHp() * (std::min(rate, table_scales::kArenaRegenCap) + static_cast<double>(0.02f));
        EXPECT_FLOAT_EQ(h->getHpRevival(), static_cast<float>(heal));
    }
}

// What changes a fighter's HP is booked by its source, for the dump: blows, each skill by its
// type, a skill's damage area under its skill, projectiles, heals and regeneration ticks.
TEST_F(ArenaHeroTest, EveryChangeOfHpIsBookedToItsSource) {
    auto* h = pvpHero();
    Monster* m = foe(200, 70);
    m->setAttackerStats(1000, 0, 0, 0);
    h->m_dMaxHp = h->m_dHp = 100000;
    h->m_fDef = 0;
    h->m_fDefMagic = 0;
    eng::lockRandomSeed(3);
    ASSERT_TRUE(h->setHit(1000, m, 0));
    ASSERT_TRUE(h->setHit(500, m, 0));
    h->setIdle();
    ASSERT_TRUE(h->setSkillHit(300, 7, 1, 0, nullptr));
    h->setIdle();
    ASSERT_TRUE(h->setSkillBulletHit(200, 5));
    ASSERT_TRUE(h->setTouchHit(50));
    h->setHpHeal(400);
    h->m_fHpRevival = 100;
    h->setIsStop(true);
    h->update1(6.1f);
    const auto& l = h->hpLedger();
    ASSERT_EQ(l.count("blows"), 1u);
    EXPECT_EQ(l.at("blows").times, 2);
    EXPECT_NEAR(l.at("blows").hp, -1500, 1e-6);
    EXPECT_NEAR(l.at("skill 7").hp, -300, 1e-6);
    EXPECT_NEAR(l.at("skill 5 area").hp, -200, 1e-6);
    EXPECT_NEAR(l.at("projectiles").hp, -50, 1e-6);
    EXPECT_NEAR(l.at("heals").hp, 400, 1e-6);
    EXPECT_NEAR(l.at("regeneration").hp, 100, 1e-3);
    EXPECT_EQ(l.count("skill 3"), 0u) << "the area is booked under its skill, not the skill type it strikes with";
    // A heal at full HP changes nothing and books nothing.
    h->m_dHp = h->m_dMaxHp;
    h->setHpHeal(10);
    EXPECT_EQ(h->hpLedger().at("heals").times, 1);
    Json::Value v;
    h->describeFight(v);
    EXPECT_EQ(v["hp_by_source"]["blows"]["times"].asInt(), 2);
    h->setIdle();
    ASSERT_TRUE(h->setSkillAttack(layer, 0, 1.0f, 0));
    h->describeFight(v);
    EXPECT_EQ(v["casts"]["0"].asInt(), 1);
}

// The fire slash runs along its caster's ground: the arena fighters cast it from 180, over their
// ground of 260, and its damage area strikes the foe standing before them; the story's hero casts
// it from 90 and its area runs at 120, as before.
TEST_F(ArenaHeroTest, TheFireSlashStrikesTheFoeOnTheArenasGround) {
    auto* h = pvpHero(200);
    Monster* m = foe(320, 70);
    h->setIsStop(true);
    ASSERT_TRUE(h->setSkillAttack(layer, 3, 1.0f, 0));
    play(90);
    EXPECT_GE(m->hits, 1) << "the slash's area reaches the arena's ground";
    EXPECT_EQ(m->lastKind, 3);
    // From the story's height the area runs where it always ran.
    C_SKILL* story = C_SKILLMGR::init()->createSkill(layer, 3, eng::Vec2(100, 90), 10, 0, 1, 0, 0);
    ASSERT_NE(story, nullptr);
    float areaY = -1;
    for (int i = 0; i < 60 && areaY < 0; ++i) {
        play(1);
        if (C_BULLETMGR* b = C_BULLETMGR::getInstance())
            for (C_BULLET* shot : b->getBullets())
                if (shot && shot->getSprite() && shot->getSprite()->getPositionX() < 200) areaY = shot->getSprite()->getPositionY();
    }
    EXPECT_FLOAT_EQ(areaY, 120);
}
