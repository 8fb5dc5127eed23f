// A buff or debuff on a monster changes its stats only while it lasts: when it ends, every stat
// is back at the value the monster was built with, whichever table row it came from.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Random.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

constexpr int kLevel = 20;

class StatsAfterBuff : public MonsterFixture {
protected:
    // The skeleton data for the week dungeon and the raid is dropped and loaded again, and the
    // seed is locked, so that a monster is built under the same conditions in each test.
    void SetUp() override {
        MonsterFixture::SetUp();
        C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
        spine->deleteAll_WeekDungeon();
        spine->loadSpineDataByWeekDungeon();
        spine->deleteAll_Raid();
        spine->loadSpineDataByRaid();
        eng::lockRandomSeed(41);
        dm->setIsGoldBooster(false, false);
        dm->setInfinityDifficulty(-1);
        dm->setBossDifficulty(-100);
        // Every stat of the level's row set, so none can pass for an unset base of 0.
        std::map<int, std::string> row;
        // Column c holds c + 3, so column 2 is 5 and column 36 is 39. The values differ from one
        // another as well, so a stat restored from the wrong column would show up. Column 11, the
        // health, is then raised to 100000.
        for (int c = 2; c <= 36; ++c) row[c] = std::to_string(c + 3);
        row[11] = "100000";
        setRow("monster_stat", kLevel, row);
    }
    void TearDown() override {
        // Queued draws and the locked seed belong to the random generator, not to the fixture, and
        // would carry over into the next test.
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        MonsterFixture::TearDown();
    }
    // code picks the kind of monster and unit its number within that kind. Callers check the
    // result for null before using it.
    C_UNIT* make(int code, int unit, int bossFlag, eng::Rect box, eng::Vec2 at, eng::Vec2 home) {
        return units->createMon(layer, at, home, unit, kLevel, 0, code, bossFlag, box, 3.5f, 3.5f, false, 0, 0);
    }

    struct Stats {
        std::vector<double> values;
        // Compares exactly and without a tolerance, so a stat that comes back merely close to its
        // old value counts as changed.
        bool operator==(const Stats& o) const { return values == o.values; }
    };
    static Stats read(C_UNIT* u) {
        return {{u->getAtkSmall(), u->getAtkLarge(), u->getAtkMagic(), u->getCrt(), u->getCrtDmg(), u->getDef(),
                 u->getDefMagic(), u->getPen(), u->getPenMagic(), u->getAcc(), u->getDod(), u->getCrt_Def(),
                 u->getCrtDmg_Def(), u->getEffectResistance(), u->getAttackSpeed()}};
    }
};

TEST_F(StatsAfterBuff, EveryTableBuiltMonsterGetsItsBuiltStatsBackWhenABuffEnds) {
    struct Case {
        const char* name;
        // A function rather than a finished monster, so that each one is built in its own round,
        // after the one before it has been cleared away.
        std::function<C_UNIT*()> make;
    };
    const eng::Rect small(0, 0, 80, 60), big(0, 0, 120, 120);
    const Case cases[] = {
        {"week dragon minion", [&] { return make(402, 1, 0, small, {500, 90}, {500, 90}); }},
        {"boss-flagged week dragon minion", [&] { return make(402, 1, 1, small, {500, 90}, {500, 90}); }},
        {"ruvir minion", [&] { return make(302, 1, 0, small, {500, 90}, {300, 90}); }},
        {"week dragon", [&] { return make(401, 3, 1, eng::Rect(0, 0, 240, 120), {830, 90}, {830, 90}); }},
        {"ruvir", [&] { return make(301, 3, 1, small, {512, 90}, {512, 90}); }},
        {"summoned mob", [&] { return make(14, 7, 0, big, {600, 260}, {280, 260}); }},
        {"field mob", [&] { return make(10, 7, 0, big, {850, 260}, {280, 260}); }},
        {"week boss", [&] { return make(26, 2, 1, eng::Rect(0, 0, 250, 120), {730, 260}, {280, 260}); }},
        {"tower boss", [&] { return make(60, 2, 1, big, {730, 260}, {280, 260}); }},
        {"stage monster", [&] { return make(70, 1, 0, small, {500, 90}, {300, 90}); }},
    };
    for (const Case& c : cases) {
        C_UNIT* u = c.make();
        ASSERT_NE(u, nullptr) << c.name;
        // Taken before any buff, and used as the reference for all kinds below. A stat lost to one
        // kind would therefore also fail the kinds after it.
        const Stats built = read(u);
        EXPECT_NE(u->getDef(), 0) << c.name << ": a defence of 0 would not show the fault";
        // Walks the enum by number, so a new kind is tested only if it lies between these two
        // ends.
        for (int k = C_UNITSTATE::BUFF_ATK_UP; k <= C_UNITSTATE::BUFF_ATTACK_SPEED_DOWN; ++k) {
            const auto kind = static_cast<C_UNITSTATE::E_BUFF>(k);
            if (kind == C_UNITSTATE::BUFF_ICON_ONLY) continue;
            u->setBuff(kind, 10, 5);
            // Ends the buff at once instead of waiting out its 5 seconds. The test below covers
            // the ending by time.
            u->removeBuff(kind);
            EXPECT_TRUE(read(u) == built) << c.name << " after buff kind " << k;
        }
        clearField();
    }
}

// The week dragon's minion, as seen in the day dungeon: the skill that lowers its defence by 10
// for five seconds leaves it at its row's 30 afterwards, not at 0.
TEST_F(StatsAfterBuff, AMinionsDefenceComesBackWhenTheFiveSecondDebuffEnds) {
    // Replaces the 15 that the set-up gave column 12, so the expected values are 30 before, 20
    // during and 30 after.
    setRow("monster_stat", kLevel, {{11, "100000"}, {12, "30"}, {13, "0"}});
    hero(100);
    auto* m = dynamic_cast<C_MON_WEEK_DRAGON_MINI*>(
        make(402, 1, 0, eng::Rect(0, 0, 80, 60), {500, 90}, {500, 90}));
    ASSERT_NE(m, nullptr);
    m->setTargetUnit(m_hero);
    m->setSkillHit(1, 16, 0, 0, nullptr);
    // Without this check a debuff that was never set would let the waiting loop end at once.
    ASSERT_TRUE(m->hasBuff(C_UNITSTATE::BUFF_DEF_DOWN));
    EXPECT_FLOAT_EQ(m->getDef(), 20);
    // Moves on in steps of 0.1 s and stops as soon as the debuff is gone, so the defence is read
    // right after it ends. The limit of 100 steps is 10 s, twice its length.
    for (int i = 0; i < 100 && m->hasBuff(C_UNITSTATE::BUFF_DEF_DOWN); ++i) advance(0.1);
    ASSERT_FALSE(m->hasBuff(C_UNITSTATE::BUFF_DEF_DOWN));
    EXPECT_FLOAT_EQ(m->getDef(), 30);
}

}  // namespace
}  // namespace monster_test
