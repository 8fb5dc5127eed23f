// The day dungeons on the story's progression through the real game: the hero of a day dungeon's
// level in the kit the progression gives that level (set up through the command channel) fights
// its dragon by a player's simple hands (towards the nearest enemy, a blow when one is near, the
// quick bar's skills as they come), and a second time stands idle. It wins, and standing idle it
// falls. THORNWICK_STAT_FIGURES=1 prints each run's course, the game's side of the fight model's
// day dungeons (tests/items/SideModesTableTest.cpp prints the model's, whose measured rates come
// from these runs); THORNWICK_STAT_TRACE=1 every five seconds of them.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

bool figures() { return std::getenv("THORNWICK_STAT_FIGURES") != nullptr; }

// One day-dungeon battle as the scene's stage section saw it.
struct DungeonRun {
    bool cleared = false;
    double time = 0;     // from the dragon's entrance to the clear or the hero's fall
    double lowest = 1;   // the hero's lowest HP, a share of its most
    double dragonHp = 0; // the dragon's HP at its entrance
};

class DayDungeonFightEndToEnd : public testing_support::PlayedGameTest {
protected:
    // Enters day dungeon `dungeon` at `difficulty` and plays it to its end: by hand, or standing
    // idle where the hero stands at the start.
    DungeonRun play(int dungeon, int difficulty, bool idle) {
        DungeonRun run;
        EXPECT_TRUE(send("dungeon_enter " + std::to_string(dungeon) + " " + std::to_string(difficulty))["ok"].asBool());
        EXPECT_TRUE(met("run_until scene DAY_DUNGEON_SCENE 10"));
        const std::string controls = "DAY_DUNGEON_SCENE/joystick_layer/";
        float held = 0;
        double since = -1, most = 0;
        for (int step = 0; step < 3000; ++step) {
            const Json::Value s = send("stage")["stage"];
            if (s["cleared"].asBool()) {
                run.cleared = true;
                break;
            }
            if (s["hero"].isNull() || s["hero"].asDouble() <= 0 || s["play_time"].asDouble() > 300) break;
            if (!s["dragon_hp"].isNull()) {
                if (since < 0) {
                    since = s["play_time"].asDouble();
                    run.dragonHp = s["dragon_max_hp"].asDouble();
                }
                run.time = s["play_time"].asDouble() - since;
            }
            most = std::max(most, s["hero_max_hp"].asDouble());
            if (std::getenv("THORNWICK_STAT_TRACE") && step % 20 == 0)
                std::printf("  t %.1f hero %.0f of %.0f at x %.0f, dragon %.0f, %d enemies\n", s["play_time"].asDouble(),
                            s["hero"].asDouble(), most, s["hero_position"][0].asDouble(), s["dragon_hp"].asDouble(),
                            static_cast<int>(s["enemies"].size()));
            run.lowest = std::min(run.lowest, s["hero"].asDouble() / most);
            if (!idle) {
                const std::string card = testing_support::takeOfferedCard(s);
                if (!card.empty()) {
                    send(card);
                    send("advance 0.25");
                    continue;
                }
                const testing_support::HandMove m = testing_support::handMove(s);
                // The stick is pressed again now and then: a touch that went down while the
                // controls were parked for the dragon's entrance never reached it.
                if (m.push != held || step % 8 == 0) {
                    if (held != 0) send("up 1 60 60");
                    send("down 1 60 60");
                    send("move 1 " + std::to_string(60 + static_cast<int>(m.push)) + " 60");
                    held = m.push;
                }
                if (m.jump) send("tap_node " + controls + "jump_button", true);
                if (m.strike) {
                    send("tap_node " + controls + "attack_button", true);
                    send("tap_node " + controls + "skill_button_" + std::to_string(1 + step % 2), true);
                }
            }
            send("advance 0.25");
        }
        if (held != 0) send("up 1 60 60");
        // Home from the result box (or from whatever the battle left open).
        send("fight end", true);
        EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 20"));
        send("popup_close all", true);
        return run;
    }
};

struct DayDungeon {
    int dungeon, difficulty;
};
class HeroOfTheDayDungeon : public DayDungeonFightEndToEnd, public ::testing::WithParamInterface<DayDungeon> {};

TEST_P(HeroOfTheDayDungeon, WinsAFightWithHpToSpareAndFallsStandingIdle) {
    const DayDungeon c = GetParam();
    const int level = table_scales::kDayDungeonLevel[c.dungeon][c.difficulty - 1];
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kitOf(level));
    const DungeonRun fought = play(c.dungeon, c.difficulty, false);
    const DungeonRun idle = play(c.dungeon, c.difficulty, true);
    if (figures())
        std::printf("day dungeon %d difficulty %d, hero level %d, dragon %.0f HP: %s in %.1f s, lowest HP %.0f %%; "
                    "idle %s at %.1f s\n",
                    c.dungeon, c.difficulty, level, fought.dragonHp, fought.cleared ? "won" : "lost", fought.time,
                    100 * fought.lowest, idle.cleared ? "won" : "lost", idle.time);
    EXPECT_TRUE(fought.cleared);
    EXPECT_FALSE(idle.cleared);
    EXPECT_EQ(quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Spread, HeroOfTheDayDungeon,
                         ::testing::Values(DayDungeon{0, 2}, DayDungeon{4, 1}, DayDungeon{1, 4}, DayDungeon{2, 6},
                                           DayDungeon{3, 8}, DayDungeon{0, 9}, DayDungeon{4, 9}),
                         [](const ::testing::TestParamInfo<DayDungeon>& i) {
                             return "Dungeon" + std::to_string(i.param.dungeon) + "_" + std::to_string(i.param.difficulty);
                         });

}  // namespace
