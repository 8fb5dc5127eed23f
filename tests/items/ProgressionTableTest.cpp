// The story's progression over the generated tables, through the game's own stat sums and blow
// rules and the fight model: for every story stage, the hero of its level in its kit defeats it
// within the limit with HP to spare, loses it standing idle on the boss and semi-boss stages, and
// fells no monster with one plain blow; and the arena bot of the hero's level is an even fight
// that is lost standing idle and lasts. THORNWICK_STAT_FIGURES=1 prints the model's figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "data/generated/TableScales.h"
#include "engine/core/Log.h"
#include "tests/items/ItemsFixture.h"
#include "tests/model/ArenaBot.h"
#include "tests/model/StageFight.h"
#include "tests/support/StatFigures.h"

namespace items_test {
namespace {

using fight_model::Fighter;

class ProgressionTableTest : public ItemsFixture {
protected:
    // The hero of each level in its kit, dressed once.
    const Fighter& heroOfLevel(int level) {
        auto it = m_heroes.find(level);
        if (it == m_heroes.end())
            it = m_heroes.emplace(level, fight_model::heroOf(testing_support::KitHero::dress(table_scales::kitOf(level)))).first;
        return it->second;
    }

    std::map<int, Fighter> m_heroes;
};

constexpr int kTypes = 22, kStages = 40;
constexpr double kStageLimit = 300;
// The hero of a stage ends it with at least this share of its HP in the model: over 124 stages
// played on the real game's automatic play the game took 21 % of the HP on average, the model 19 %,
// and on nine stages in ten at most 13 points more than the model (37 at worst; one run of 6-10
// was lost to its boss's stuns and poison, which the model does not play out). Measured again on
// 28 stages once the gear grew with its wearer (6-10 and the fifth and eleventh areas among them):
// all won, the game took 10 % on average, the model 18 %, more than the model on two (21 and 39
// points, the second a battle card that costs half the HP, which the model leaves out).
constexpr double kHpLeft = 0.25;
// The shortest a ranked arena fight against a bot of the hero's level may last.
constexpr double kShortestArenaFight = 20;
// Two heroes of a level in its kit fell each other in about the same time, the one as much as a
// fifth sooner as the other: the game's fights between them, 200 at each of eleven levels, went
// the hero's way 42 to 57 % of the time from level 3 on (a fight is close: the winner keeps a sixth
// of its HP), but where the dressed hero's crafted options rolled some per cent off its kit's.
constexpr double kEvenFight = 1.25;

int stageLevel(int type, int stage) { return table_scales::kStageHeroLevel[kStages * (type - 1) + stage - 1]; }

TEST_F(ProgressionTableTest, EveryStoryStageIsWonByItsHeroInItsKitAndItsBossStagesAreLostStandingIdle) {
    int won = 0, lostIdle = 0, bossStages = 0;
    for (int t = 1; t <= kTypes; ++t)
        for (int n = 1; n <= kStages; ++n) {
            const int level = stageLevel(t, n);
            const Fighter& hero = heroOfLevel(level);
            const fight_model::Fight f = fight_model::storyStage(t, n, hero);
            const fight_model::Outcome o = fight_model::play(f);
            const std::string stage = eng::stringFormat("stage %d-%d (hero level %d)", t, n, level);
            if (testing_support::statFigures())
                std::printf("stage %d-%d hero %d: cleared %d in %.1f s, HP taken %.0f %% (blows %.0f, skills %.0f, hazards %.0f), "
                            "idle lost %d at %.1f s\n",
                            t, n, level, o.won, o.timeToWin, 100 * o.damageTaken / hero.hp, 100 * o.fromBlows / hero.hp,
                            100 * o.fromSkills / hero.hp, 100 * o.fromHazards / hero.hp, o.lostIdle, o.timeToLoseIdle);
            if (o.won && o.timeToWin <= kStageLimit && o.hpLeft >= kHpLeft * hero.hp) ++won;
            else ADD_FAILURE() << stage << " is not won with room to spare: " << o.timeToWin << " s, " << o.hpLeft
                               << " HP left of " << hero.hp;
            if (n % 5 == 0) {
                ++bossStages;
                if (o.lostIdle) ++lostIdle;
                else ADD_FAILURE() << stage << ": an idle hero stands its " << kStageLimit << " s";
            }
            // No monster falls to one plain blow, not even the hardest roll. The final monster of a
            // stage without a boss is left out: its level is the wave's count of kind-5 monsters (1 to
            // 3), as the stage table's layout fixes it.
            for (const fight_model::Leg& leg : f.legs) {
                if (leg.name == fight_model::kFinalMonster) continue;
                for (const fight_model::Group& g : leg.groups)
                    EXPECT_LT(fight_model::hardestPlainBlow(hero, g.foe, fight_model::Rules::Stage), g.foe.hp)
                        << stage << ", " << leg.name;
            }
        }
    EXPECT_EQ(won, kTypes * kStages);
    EXPECT_EQ(lostIdle, bossStages);
}

// The arena's made-up opponent of the hero's level (as the server makes a bot) is the hero of that
// level in its kit: an even fight, which either may win, which the hero loses standing idle, and
// which lasts.
TEST_F(ProgressionTableTest, TheArenaBotOfTheHerosLevelIsAnEvenFightLostStandingIdleThatLasts) {
    for (int level = 1; level <= table_scales::kTopLevel; ++level) {
        const Fighter bot = fight_model::arenaBot(level);
        const Fighter hero = fight_model::arenaHero(testing_support::KitHero::dress(table_scales::kitOf(level)));
        SCOPED_TRACE("hero level " + std::to_string(level));
        // What each needs to fell the other, fighting alone.
        const fight_model::Rules arena = fight_model::Rules::Arena;
        const double heroTime = bot.hp / (fight_model::damagePerSecond(hero, bot, arena) - bot.regenPerSecond);
        const double botTime = hero.hp / (fight_model::damagePerSecond(bot, hero, arena) - hero.regenPerSecond);
        const fight_model::Outcome o = fight_model::play(fight_model::arenaFight(hero, bot));
        if (testing_support::statFigures())
            std::printf("ARENA L%d hero fells the bot in %.1f s, the bot the hero in %.1f s; idle lost %d at %.1f s\n",
                        level, heroTime, botTime, o.lostIdle, o.timeToLoseIdle);
        EXPECT_GT(heroTime, 0) << "the hero's blows never outpace the bot's regeneration";
        EXPECT_GT(botTime, 0) << "the bot's blows never outpace the hero's regeneration";
        EXPECT_LE(heroTime, kEvenFight * botTime) << heroTime << " s against " << botTime << " s";
        EXPECT_LE(botTime, kEvenFight * heroTime) << heroTime << " s against " << botTime << " s";
        EXPECT_TRUE(o.lostIdle);
        EXPECT_GE(std::min(heroTime, botTime), kShortestArenaFight);
    }
}

}  // namespace
}  // namespace items_test
