// The side modes over the generated tables, through the game's own stat sums and blow rules and
// the fight model: the week and guild bosses at every difficulty, the endless climb's floors, the
// kingdom's stages, the towers and the day dungeons, each met by the hero of its level in the kit
// the story's progression gives that level (past level 99, the level-99 hero in the best kit,
// which climbs there), and the default seed's raids and world boss. The hero wins within the limit
// with HP to spare, no monster falls to one plain blow, and standing idle the hero loses to each
// boss but the raids' and the world boss's (whose hero fights by itself). THORNWICK_STAT_FIGURES=1
// prints the model's figures.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/generated/TableScales.h"
#include "engine/core/Log.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "server/core/ArenaCopy.h"
#include "tests/items/ItemsFixture.h"
#include "tests/model/AutoBattleFight.h"
#include "tests/support/PlayRun.h"
#include "tests/support/SharedBossFights.h"
#include "tests/model/StageFight.h"
#include "tests/support/StatFigures.h"

namespace items_test {
namespace {

using fight_model::Fighter;
using fight_model::Outcome;

// The longest fight a mode asks of its hero: the story stage's limit (the automatic fights have
// none of their own, and a fight that outlasts a stage is no fight a player waits through).
constexpr double kLimit = 300;
// The hero ends a fight with at least this share of its HP, as on the story's stages.
constexpr double kHpLeft = 0.25;
// A boss fight costs the hero a real share of its HP.
constexpr double kRealShare = 0.1;
// No fight is over in a few blows: the boss that ends it takes at least this many of the hero's
// blows (criticals counted), half of a story boss's forty plain ones.
constexpr double kBossBlows = 20;
// Raid boss 2 falls before its first buff: the hero's blows in the eight seconds from its first
// one to the boss's earliest buff.
constexpr double kShortBossBlows = 8;

class SideModesTableTest : public ItemsFixture {
protected:
    static int heroLevel(int level) { return std::clamp(level, 1, table_scales::kTopLevel); }
    // The hero of a level (its kit's), dressed once, for the automatic fights and the arena.
    const Fighter& autoHero(int level) { return cached(m_auto, level, Kind::Auto); }
    const Fighter& arenaHero(int level) { return cached(m_arena, level, Kind::Arena); }
    // The player's fighter of a level in the raid and world-boss fights.
    const Fighter& raidHero(int level) { return cached(m_raid, level, Kind::Raid); }
    // The hero on a player's hands in the battles without automatic play (the day dungeons): as
    // a story stage's automatic play fights.
    const Fighter& handHero(int level) { return cached(m_hand, level, Kind::Hand); }

    // The fight won within the limit with HP to spare.
    static void expectWon(const Outcome& o, const Fighter& hero, const std::string& what) {
        EXPECT_TRUE(o.won && o.timeToWin <= kLimit && o.hpLeft >= kHpLeft * hero.hp)
            << what << " is not won with room to spare: " << o.timeToWin << " s, " << o.hpLeft << " HP left of "
            << hero.hp;
    }
    static void print(const std::string& what, int level, const Outcome& o, const Fighter& hero) {
        if (testing_support::statFigures())
            std::printf("%s (level %d, hero %d): won %d in %.1f s, HP taken %.0f %%, idle lost %d at %.1f s\n",
                        what.c_str(), level, heroLevel(level), o.won, o.timeToWin, 100 * (hero.hp - o.hpLeft) / hero.hp,
                        o.lostIdle, o.timeToLoseIdle);
    }
    // No foe of the fight falls to one plain blow, not even the hardest roll.
    static void expectNoOneBlowFoe(const fight_model::Fight& f, const std::string& what) {
        for (const fight_model::Leg& leg : f.legs)
            for (const fight_model::Group& g : leg.groups)
                EXPECT_LT(fight_model::hardestPlainBlow(f.hero, g.foe, f.rules), g.foe.hp) << what << ", " << leg.name;
    }

private:
    enum class Kind { Auto, Arena, Raid, Hand };
    const Fighter& cached(std::map<int, Fighter>& cache, int level, Kind kind) {
        const int l = heroLevel(level);
        auto it = cache.find(l);
        if (it == cache.end()) {
            const testing_support::HeroTotals h = testing_support::KitHero::dress(table_scales::kitOf(l));
            const Fighter f = kind == Kind::Arena  ? fight_model::arenaHero(h)
                              : kind == Kind::Raid ? fight_model::copyBossHero(h)
                              : kind == Kind::Auto ? fight_model::autoHero(h)
                                                   : fight_model::heroOf(h);
            it = cache.emplace(l, f).first;
        }
        return it->second;
    }
    std::map<int, Fighter> m_auto, m_arena, m_raid, m_hand;
};

struct BossTable {
    const char* name;
    int bosses;
    fight_model::Fight (*fight)(int, int, const Fighter&);
    const char* table;
};

TEST_F(SideModesTableTest, EveryWeekAndGuildBossAtEveryDifficultyIsABossForTheHeroOfItsLevel) {
    for (const BossTable& t : {BossTable{"week boss", 5, &fight_model::weekBoss, "boss_week"},
                               BossTable{"guild boss", 3, &fight_model::guildBoss, "boss_guild"}})
        for (int n = 0; n < t.bosses; ++n)
            for (int d = 1; d <= 10; ++d) {
                const int level = dm->getXmlGameInt(t.table, d + 10 * n, 8);
                const Fighter& hero = autoHero(level);
                const fight_model::Fight f = t.fight(n, d, hero);
                const Outcome o = fight_model::playAuto(f);
                const std::string what = eng::stringFormat("%s %d difficulty %d", t.name, n, d);
                print(what, level, o, hero);
                expectWon(o, hero, what);
                EXPECT_TRUE(o.lostIdle) << what << ": an idle hero stands it " << kLimit << " s";
                EXPECT_GE(hero.hp - o.hpLeft, kRealShare * hero.hp) << what << " costs the hero little";
            }
}

// Floor s of the climb is met by the hero of level s (its mobs are the story's monsters of that
// level) and, past 99, by the level-99 hero in the best kit: a player of a level climbs at least
// to the floor of its level, and the best a player may hold climbs to the top.
TEST_F(SideModesTableTest, EveryFloorOfTheEndlessClimbIsClearedByTheHeroThatReachesIt) {
    for (int s = 1; s <= 3500; ++s) {
        const Fighter& hero = autoHero(s);
        const fight_model::Fight f = fight_model::endlessFloor(s, hero);
        const Outcome o = fight_model::playAuto(f);
        const std::string what = eng::stringFormat("endless floor %d", s);
        if (s % 100 == 0 || (s < 100 && s % 10 == 0)) print(what, s, o, hero);
        expectWon(o, hero, what);
        expectNoOneBlowFoe(f, what);
        if (s % 100 == 0) {
            EXPECT_TRUE(o.lostIdle) << what << ": an idle hero stands its boss " << kLimit << " s";
        }
    }
}

TEST_F(SideModesTableTest, EveryKingdomStageIsClearedByTheHeroOfItsLevel) {
    for (int k = 1; k <= 440; ++k) {
        const int level = dm->getXmlGameInt("kingdom_stage", k, 2);
        const Fighter& hero = autoHero(level);
        const fight_model::Fight f = fight_model::kingdomStage(k, hero);
        const Outcome o = fight_model::playAuto(f);
        const std::string what = eng::stringFormat("kingdom stage %d", k);
        if (k % 20 == 0 || (k < 20 && k % 5 == 0)) print(what, level, o, hero);
        expectWon(o, hero, what);
        expectNoOneBlowFoe(f, what);
        if (k % 20 == 0) {
            EXPECT_TRUE(o.lostIdle) << what << ": an idle hero stands its dragon " << kLimit << " s";
        }
    }
}

// Neither side of a fight ends it in a few blows: each needs at least this many of its landed
// blows (mean rolls, criticals counted) to fell the other.
constexpr double kFewBlows = 10;

void expectNoFightOfAFewBlows(const Fighter& hero, const Fighter& foe, fight_model::Rules rules, const std::string& what) {
    EXPECT_GE(fight_model::blowsToFell(hero, foe, rules), kFewBlows) << what << ": the hero's blows";
    EXPECT_GE(fight_model::blowsToFell(foe, hero, rules), kFewBlows) << what << ": its foe's blows";
}

// The towers' heroes meet the hero of their floor's level as the arena's copies do, picking their
// skills less often: the hero wins, narrowly (the game's fights on floors 1, 2, 5 and 10, the
// player's fighter on the arena scenes' automatic skills, went its way 1, 5, 6 and 4 times of 8),
// and loses standing idle; their bosses and dragons are the
// automatic fights' bosses of their levels. No foe falls to one blow, nor a fight to a few.
TEST_F(SideModesTableTest, TheTowersHeroesAndBossesAreFightsForTheHeroOfTheirLevel) {
    for (int floor = 1; floor <= 10; ++floor) {
        const int level = dm->getXmlGameInt("tower_hero", floor, 4);
        const Fighter& hero = arenaHero(level);
        const fight_model::Fight f = fight_model::towerHero(floor, hero);
        const Outcome o = fight_model::playAuto(f);
        const std::string what = eng::stringFormat("tower hero %d", floor);
        print(what, level, o, hero);
        EXPECT_TRUE(o.won) << what;
        EXPECT_TRUE(o.lostIdle) << what;
        expectNoOneBlowFoe(f, what);
        expectNoFightOfAFewBlows(f.hero, f.legs.front().groups.front().foe, f.rules, what);
    }
    for (auto [kind, table] : {std::pair{fight_model::BossKind::TowerBoss, "tower_boss"},
                               std::pair{fight_model::BossKind::TowerDragon, "tower_dragon"}})
        for (int n = 1; n <= 3; ++n) {
            const int level = dm->getXmlGameInt(table, n, 8);
            const Fighter& hero = autoHero(level);
            const fight_model::Fight f = fight_model::towerBoss(kind, n, hero);
            const Outcome o = fight_model::playAuto(f);
            const std::string what = eng::stringFormat("%s %d", table, n);
            print(what, level, o, hero);
            expectWon(o, hero, what);
            EXPECT_TRUE(o.lostIdle) << what;
            expectNoOneBlowFoe(f, what);
            // The boss as its row makes it (its special skill may harden it half way).
            expectNoFightOfAFewBlows(f.hero, fight_model::tableBoss(kind, n), f.rules, what);
        }
}

// Difficulty d of day dungeon w is for a hero level (the generated header's): the hero of that
// level in its kit, on a player's hands, fells the dragon and the minions its rock drops hatch
// within the limit with HP to spare, after a real fight (the dragon takes some twenty of its blows
// and more), and standing idle it falls. The minions are the monsters of the dragon's row.
TEST_F(SideModesTableTest, EveryDayDungeonAtEveryDifficultyIsAFightForTheHeroOfItsLevel) {
    for (int w = 0; w < 5; ++w)
        for (int d = 1; d <= 9; ++d) {
            const int level = table_scales::kDayDungeonLevel[w][d - 1];
            const Fighter& hero = handHero(level);
            const Outcome o = fight_model::playDayDungeon(w, d, hero);
            const std::string what = eng::stringFormat("day dungeon %d difficulty %d", w, d);
            print(what, level, o, hero);
            expectWon(o, hero, what);
            EXPECT_TRUE(o.lostIdle) << what << ": an idle hero stands it " << kLimit << " s";
            const int row = fight_model::dragonRow(w, d);
            const Fighter dragon = fight_model::weekDragon(w, row, fight_model::day_dungeon::kFoughtReach), minion = fight_model::dragonMinion(row);
            for (const Fighter* foe : {&dragon, &minion})
                EXPECT_LT(fight_model::hardestPlainBlow(hero, *foe, fight_model::Rules::Stage), foe->hp) << what;
            EXPECT_GE(fight_model::blowsToFell(hero, dragon, fight_model::Rules::Stage), kBossBlows) << what;
        }
}

// The default seed's bots stand at every hero level, each reporting the attack power the game
// counts for the kit of its level, the power the server matches its made-up copy by, so a player
// in its level's kit is nearest to the bots of its own level when the ranked arena draws an
// opponent by strength (five at each level: the draw's pool).
TEST_F(SideModesTableTest, TheDefaultSeedsBotsReportThePowerOfTheKitOfTheirLevel) {
    const Json::Value& seed = testing_support::defaultServerSeed();
    ASSERT_TRUE(seed.isObject());
    std::map<int, std::vector<double>> powers;
    for (const Json::Value& b : seed["bots"]) powers[b["level"].asInt()].push_back(b["power_max"].asDouble());
    ASSERT_EQ(powers.size(), static_cast<size_t>(table_scales::kTopLevel));
    double below = 0;
    for (const auto& [level, reported] : powers) {
        SCOPED_TRACE("level " + std::to_string(level));
        testing_support::KitHero::dress(table_scales::kitOf(level));
        const double power = dm->getAttackPower(0);
        EXPECT_EQ(reported.size(), 5u);
        for (double p : reported) EXPECT_NEAR(p, power, 0.05 + 1e-6 * power);
        EXPECT_NEAR(srv::ArenaCopy::madeUpPower(level), power, 0.05 + 1e-6 * power);
        EXPECT_GT(power, below) << "above every lower level's";
        below = power;
    }
}

// The default seed's raids and world boss (data/generated/server_seed.json, the local server's
// seed under ./run.sh): each falls to a lone hero of the level it asks (the look tables' column 4)
// in its kit, fighting as the raid scenes' hero does, after a real fight inside the bounds the real
// game keeps to as well (tests/support/SharedBossFights.h). No hero stands idle there (the hero
// fights by itself, whatever the player touches), so no idle loss is asked of these. No boss
// falls to one blow, and none but raid boss 2 (sized to fall before its first buff, which calls
// the hero's double) in fewer than kBossBlows.
TEST_F(SideModesTableTest, TheDefaultSeedsRaidsAndWorldBossAreFightsForALoneHeroOfTheLevelTheyAsk) {
    const Json::Value& seed = testing_support::defaultServerSeed();
    ASSERT_TRUE(seed.isObject());
    std::map<int, const Json::Value*> records;
    for (const Json::Value& r : seed["bosses"]["raid"]) {
        const int type = r["raid_type"].asInt();
        records[type - 1] = &r;
        EXPECT_EQ(r["raid_mon_type"].asInt(), type) << "the look of its own raid";
        EXPECT_EQ(dm->getXmlGameInt("raid_list", type, 4), testing_support::kSharedBossFights[type - 1].level);
    }
    for (const Json::Value& r : seed["bosses"]["worldboss"]) {
        records[fight_model::kWorldBoss] = &r;
        EXPECT_EQ(dm->getXmlGameInt("worldboss_list", r["mon_type"].asInt(), 4),
                  testing_support::kSharedBossFights[fight_model::kWorldBoss].level);
    }
    ASSERT_EQ(records.size(), 4u) << "three raids and the world boss";
    for (const testing_support::SharedBossFight& b : testing_support::kSharedBossFights) {
        const Json::Value& record = *records.at(b.boss);
        const Fighter& hero = raidHero(b.level);
        const fight_model::CopyBossOutcome o = fight_model::playCopyBoss(b.boss, record, hero);
        const std::string what = b.boss == fight_model::kWorldBoss ? "the world boss" : eng::stringFormat("raid %d", b.boss);
        print(what, b.level, o, hero);
        const double taken = (hero.hp - o.hpLeft) / hero.hp;
        EXPECT_TRUE(o.won && o.timeToWin <= kLimit) << what << " is not won: " << o.timeToWin << " s";
        EXPECT_GE(o.timeToWin, b.shortest) << what;
        EXPECT_LE(o.timeToWin, b.longest) << what;
        EXPECT_GE(taken, b.leastTaken) << what;
        EXPECT_LE(taken, b.mostTaken) << what;
        if (testing_support::statFigures())
            std::printf("  with its skills stopped: won %d, lost %d, at %.1f s\n", o.wonWithoutSkills, o.lostWithoutSkills,
                        o.timeWithoutSkills);
        Fighter striker = hero;
        striker.pen = 0;
        const Fighter boss = fight_model::copyBoss(record);
        if (testing_support::statFigures()) {
            Fighter held = striker;
            held.penMagic = 0;
            std::printf("  hero dps %.0f (blows %.0f skills %.0f), boss blow %.0f lands %.2f, hero hp %.0f regen %.0f/s\n",
                        fight_model::damagePerSecond(held, boss, fight_model::Rules::Stage),
                        fight_model::blowsPerSecondDamage(held, boss, fight_model::Rules::Stage),
                        fight_model::skillsPerSecondDamage(held, boss),
                        fight_model::plainBlow(boss, hero, fight_model::Rules::Arena),
                        fight_model::landedShare(boss, hero, fight_model::Rules::Arena), hero.hp, hero.regenPerSecond);
        }
        EXPECT_LT(fight_model::hardestPlainBlow(striker, boss, fight_model::Rules::Stage), boss.hp) << what;
        EXPECT_GE(fight_model::blowsToFell(striker, boss, fight_model::Rules::Stage), b.boss == 1 ? kShortBossBlows : kBossBlows)
            << what;
    }
}

// A tower's hero is the arena's made-up copy of its level as its reader reads a row: the kit's
// stat sums, the copies' quick bar, the kit's heal under the arena's cap, and, as the player's
// fighter it meets has none, no MP, no resistance to instant kills, criticals and critical damage
// and no magic penetration; its blows land on the hero of its level every time.
TEST_F(SideModesTableTest, TheTowersHeroesAreTheArenasCopiesOfTheirLevel) {
    for (int floor = 1; floor <= 10; ++floor) {
        SCOPED_TRACE("tower hero " + std::to_string(floor));
        auto c = [&](int column) { return dm->getXmlGameDouble("tower_hero", floor, column); };
        const int level = dm->getXmlGameInt("tower_hero", floor, 4);
        srv::CopySource src;
        src.level = level;
        const Json::Value copy = srv::ArenaCopy::synthesize(src);
        const std::pair<int, const char*> same[] = {{16, "hp"},      {17, "mp"},        {18, "atk_min"}, {19, "atk_max"},
                                                    {20, "atk_magic"}, {21, "def"},     {22, "def_magic"}, {24, "dod"},
                                                    {25, "crt"},     {26, "crt_dmg"},   {27, "pen"},     {32, "hp_res"}};
        for (const auto& [column, member] : same) EXPECT_NEAR(c(column), copy[member].asDouble(), 1e-6) << member;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(dm->getXmlGameInt("tower_hero", floor, 11 + k), copy["select_skill"][k].asInt());
        for (int column : {29, 30, 31, 53}) EXPECT_DOUBLE_EQ(c(column), 0) << "column " << column;
        EXPECT_GE(C_BLOW_ROLLS::landsUpTo(static_cast<float>(c(23)), static_cast<float>(c(24)), 200), 999);
    }
}

}  // namespace
}  // namespace items_test
