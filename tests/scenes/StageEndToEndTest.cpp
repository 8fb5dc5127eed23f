// Stage 1-1 through the command channel of the real executable and the local servers the start
// script runs: a new player boots to the hub, enters the stage, steers the hero with the stick
// (towards the nearest enemy, right while none is near) and the attack button through the four
// rooms to the clear, goes home, enters again and lets automatic play clear it alone.
#include <gtest/gtest.h>
#include <json/json.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

// Design points of the first start's control layout on the 480 x 270 frame.
constexpr float kStickX = 90, kStickY = 50;
constexpr float kAttackX = 390, kAttackY = 50;
constexpr float kJumpX = 422, kJumpY = 95;

class StageEndToEnd : public testing_support::PlayedGameTest {
protected:
    Json::Value stage() { return send("stage")["stage"]; }
    Json::Value saveFile() const {
        Json::Value root;
        std::ifstream in(dir.file("game/user_data.json"));
        Json::Reader().parse(in, root);
        return root;
    }
    // A player's hands for at most `seconds` of game time: the stick towards the nearest enemy,
    // the attack button when one is near, a jump first when it flies; an offered card choice is
    // taken by its middle card. True once the victory shows, or with `untilCardChoice` once a
    // card choice is open (the stick let go).
    bool playByHand(double seconds, bool untilCardChoice = false) {
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        float pushed = 0;
        for (double t = 0; t < seconds; t += 0.25) {
            const Json::Value s = stage();
            if (s["cleared"].asBool()) {
                send("up 1 " + std::to_string(kStickX + pushed) + " " + std::to_string(kStickY));
                return true;
            }
            const std::string take = testing_support::takeOfferedCard(s);
            if (!take.empty()) {
                if (untilCardChoice) {
                    send("up 1 " + std::to_string(kStickX + pushed) + " " + std::to_string(kStickY));
                    return true;
                }
                send(take);
                send("advance 0.25");
                continue;
            }
            const testing_support::HandMove hand = testing_support::handMove(s);
            const float dx = hand.push;
            const bool strike = hand.strike, jump = hand.jump;
            if (dx != pushed) {
                send("move 1 " + std::to_string(kStickX + dx) + " " + std::to_string(kStickY));
                pushed = dx;
            }
            if (jump) send("tap " + std::to_string(kJumpX) + " " + std::to_string(kJumpY));
            if (strike) send("tap " + std::to_string(kAttackX) + " " + std::to_string(kAttackY));
            send("advance 0.25");
        }
        return false;
    }
    bool waitForClear(double seconds) {
        for (double t = 0; t < seconds; t += 2) {
            if (stage()["cleared"].asBool()) return true;
            send("advance 2");
        }
        return stage()["cleared"].asBool();
    }

    // A new player's shorter road to the hub: the first day's boards are left as they open, the
    // state these plays start from; false when a scene on it did not come.
    bool shortBootToHub() {
        send("advance 10");
        send("tap_node C_MAINLOADING/signin_button");
        if (!met("run_until scene Intro_Scene 5")) return false;
        send("server wait 60");
        send("advance 0.5");
        send("tap_node Intro_Scene/skip_button");
        if (!met("run_until scene INTRO_BATTLE_SCENE 15")) return false;
        for (const std::string& line : testing_support::leaveTutorialForHome()) send(line);
        if (!met("run_until scene LOBBY_SCENE_01 30")) return false;
        send("advance 1");
        return true;
    }
    // The newest card choice among the log's last lines, as (grade, type, count); -1s without one.
    std::array<int, 3> lastChoice() {
        std::array<int, 3> last{-1, -1, -1};
        const Json::Value log = send("log 50");
        for (const Json::Value& line : log["lines"]) {
            const std::string text = line.asString();
            const size_t at = text.find("card Select : ");
            std::array<int, 3> c{};
            if (at != std::string::npos &&
                std::sscanf(text.c_str() + at, "card Select : Grade = %d, Type = %d, Count = %d", &c[0], &c[1], &c[2]) == 3)
                last = c;
        }
        return last;
    }
    // The dump's node of this name (or class) under the running scene, or null.
    static const Json::Value* node(const Json::Value& dump, const std::string& name) {
        return testing_support::findNamed(dump["dump"]["scene"], name);
    }
};

TEST_F(StageEndToEnd, ByHandThenByAutomaticPlay) {
    ASSERT_TRUE(shortBootToHub());

    // Stage 1-1 by hand.
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    send("advance 3");
    const Json::Value first = stage();
    EXPECT_FALSE(first["auto_offered"].asBool()) << "never cleared: no automatic switch";
    ASSERT_TRUE(playByHand(280)) << Json::FastWriter().write(stage());
    EXPECT_GT(stage()["play_time"].asDouble(), 30) << "a fight through four rooms";
    send("advance 3");  // the clear records are stored 4 s after the clear test
    const Json::Value dump = send("dump-json")["dump"];
    for (const Json::Value& u : dump["sections"]["battle"]["units"])
        if (!u.isNull()) {
            EXPECT_LE(u["type"].asInt(), 9) << "no enemy is left: " << Json::FastWriter().write(u);
        }
    EXPECT_TRUE(send("screenshot " + dir.file("victory.png"))["ok"].asBool());
    std::ifstream shot(dir.file("victory.png"), std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(shot.tellg()), 1000);
    const Json::Value saved = saveFile();
    EXPECT_GT(saved["stage_01_clear_time_000"].asInt(), 0);
    EXPECT_GE(saved["stage_01_clear_combo_000"].asInt(), 1);
    EXPECT_GE(saved["stage_01_clear_star_000"].asInt(), 1);
    EXPECT_TRUE(saved["stage_01_star_mission_01_001"].asBool());
    EXPECT_EQ(saved["stage_01_stage_clear_latest_num"].asInt(), 1);
    EXPECT_GE(saved["quest_story_now_value_07"].asInt(), 1) << "story quest 6";

    // Home through the pause box (the clear result has no screen yet).
    send("key 6");
    send("tap_node TEST_SCENE/pause_popup/#1");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));

    // Again: the switch is offered, one tap turns it on and the hero clears the waves alone. The
    // stage type's rolling hazards wear a first-level hero down on the way, so it has grown some.
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    send("advance 3");
    ASSERT_TRUE(stage()["auto_offered"].asBool());
    send("tap_node TEST_SCENE/joystick_layer/auto_play_button");
    EXPECT_TRUE(stage()["auto_play"].asBool());
    ASSERT_TRUE(waitForClear(280)) << Json::FastWriter().write(stage());
    send("advance 3");
    EXPECT_GT(stage()["play_time"].asDouble(), 30);
    EXPECT_EQ(saveFile()["auto_type"].asInt(), 1);
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// A new hero (no weapon, skills locked) off the whole boot road of a new save, the first day's
// boards closed as a player closes them, clears stage 1-1 played by hand: its waves were five
// monsters at once and wore the starting hero down in the first room.
TEST_F(StageEndToEnd, ANewHeroClearsTheFirstStageByHand) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    send("advance 3");
    const double startHp = stage()["hero"].asDouble();
    ASSERT_GT(startHp, 0);
    ASSERT_TRUE(playByHand(280)) << Json::FastWriter().write(stage());
    // A quarter of the bar at least: the hero heals 2 % of it every 10 s on the way (five monsters a
    // wave wear it down to nothing).
    EXPECT_GT(stage()["hero"].asDouble(), startHp / 4) << "a clear with the hero's health to spare";
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// A new hero's equipped skills are cast by hand: the first slot's button shows once the fight
// runs, a tap casts its skill, taps while its cooldown runs cast nothing, and once the cooldown
// is over a tap casts it again.
TEST_F(StageEndToEnd, ANewHeroCastsItsEquippedSkillByHandAsItsCooldownAllows) {
    ASSERT_TRUE(shortBootToHub());
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    const std::string button = "TEST_SCENE/joystick_layer/skill_button_1";
    auto shown = [&] {
        const Json::Value dump = send("dump-json");
        const Json::Value* b = node(dump, "skill_button_1");
        return b && (*b)["visible"].asBool();
    };
    bool ready = false;
    for (int i = 0; i < 80 && !ready; ++i) {
        send("advance 0.25");
        ready = shown();
    }
    ASSERT_TRUE(ready) << "the equipped skill's button shows: " << Json::FastWriter().write(stage());
    ASSERT_EQ(stage()["skill_uses"].asInt(), 0);
    send("tap_node " + button);
    send("advance 0.1");
    const Json::Value first = stage();
    ASSERT_EQ(first["skill_uses"].asInt(), 1) << "the tap casts the skill";
    // The first preset's first skill, the warrior's skill 0, with its cooldown from its table row.
    const double cooldown = std::stod(send("table character_01_skill 1 6")["text"].asString());
    ASSERT_GT(cooldown, 0.5);
    double again = -1;
    for (int i = 0; i < 80 && again < 0; ++i) {
        send("advance 0.25");
        if (shown()) send("tap_node " + button, true);
        send("advance 0.05");
        const Json::Value s = stage();
        ASSERT_LE(s["skill_uses"].asInt(), 2);
        if (s["skill_uses"].asInt() == 2) again = s["play_time"].asDouble();
    }
    ASSERT_GT(again, 0) << "the skill is cast again after its cooldown";
    EXPECT_GE(again - first["play_time"].asDouble(), cooldown - 0.1) << "not before its cooldown is over";
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// A card pickup by hand: the battle holds with the controls hidden and three owned cards offered,
// nothing is taken by itself, a tap on the middle card gives it and the battle goes on with the
// card in the bar's first slot; each of the three pickups offers cards not chosen before, and the
// clear is stored as ever. Then automatic play, which takes a card 2 s after each pickup.
TEST_F(StageEndToEnd, ACardPickupHoldsTheBattleUntilACardIsTaken) {
    ASSERT_TRUE(shortBootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());  // a sure victory
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    send("advance 3");
    ASSERT_TRUE(playByHand(120, true)) << "no card pickup in the first room: " << Json::FastWriter().write(stage());

    const Json::Value held = stage();
    EXPECT_EQ(held["card_choice"].asInt(), 3);
    const Json::Value open = send("dump-json");
    EXPECT_TRUE(testing_support::popupOnStack(open, 142, "PopupCardSelect"));
    ASSERT_NE(node(open, "joystick_layer"), nullptr);
    EXPECT_FALSE((*node(open, "joystick_layer"))["visible"].asBool());
    send("advance 2.5");
    const Json::Value later = stage();
    EXPECT_EQ(later["card_choice"].asInt(), 3) << "by hand nothing is taken by itself";
    EXPECT_EQ(later["play_time"].asDouble(), held["play_time"].asDouble()) << "the battle holds";
    EXPECT_EQ(later["enemies"], held["enemies"]);
    EXPECT_TRUE(send("screenshot " + dir.file("choice.png"))["ok"].asBool());
    std::ifstream shot(dir.file("choice.png"), std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(shot.tellg()), 1000);

    send("tap 240 135");  // the middle card
    EXPECT_EQ(stage()["card_choice"].asInt(), 0);
    std::vector<std::array<int, 3>> chosen{lastChoice()};
    EXPECT_EQ(chosen[0][2], 0);
    send("advance 1");
    const Json::Value going = send("dump-json");
    EXPECT_GT(going["dump"]["sections"]["stage"]["play_time"].asDouble(), held["play_time"].asDouble());
    EXPECT_FALSE(testing_support::popupOnStack(going, 142, "PopupCardSelect"));
    ASSERT_NE(node(going, "joystick_layer"), nullptr);
    EXPECT_TRUE((*node(going, "joystick_layer"))["visible"].asBool());
    ASSERT_NE(node(going, "card_slot_1"), nullptr);
    EXPECT_NE((*node(going, "card_slot_1"))["extra"]["image"].asString(), "11_Battle_locked.png");

    // The other two pickups, each card taken by hand, then the clear.
    for (int n = 1; n < 3; ++n) {
        ASSERT_TRUE(playByHand(120, true)) << "pickup " << n << ": " << Json::FastWriter().write(stage());
        send(testing_support::takeOfferedCard(stage()));
        EXPECT_EQ(stage()["card_choice"].asInt(), 0);
        chosen.push_back(lastChoice());
        EXPECT_EQ(chosen[n][2], n);
    }
    EXPECT_NE(std::make_pair(chosen[0][0], chosen[0][1]), std::make_pair(chosen[1][0], chosen[1][1]));
    EXPECT_NE(std::make_pair(chosen[0][0], chosen[0][1]), std::make_pair(chosen[2][0], chosen[2][1]));
    EXPECT_NE(std::make_pair(chosen[1][0], chosen[1][1]), std::make_pair(chosen[2][0], chosen[2][1]));
    ASSERT_TRUE(playByHand(280)) << Json::FastWriter().write(stage());
    send("advance 3");  // the clear records are stored 4 s after the clear test
    EXPECT_GT(saveFile()["stage_01_clear_time_000"].asInt(), 0);

    // Again with automatic play: each choice holds the battle and takes a card by itself 2 s
    // after it opened.
    send("key 6");
    send("tap_node TEST_SCENE/pause_popup/#1");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    send("advance 3");
    send("tap_node TEST_SCENE/joystick_layer/auto_play_button");
    ASSERT_TRUE(stage()["auto_play"].asBool());
    std::vector<std::array<int, 3>> automatic;
    for (int n = 0; n < 2; ++n) {
        // Opened within the last quarter second.
        bool opened = false;
        for (int i = 0; i < 480 && !opened; ++i) {
            send("advance 0.25");
            opened = stage()["card_choice"].asInt() > 0;
        }
        ASSERT_TRUE(opened) << "pickup " << n << " of automatic play: " << Json::FastWriter().write(stage());
        const Json::Value open = send("dump-json");
        EXPECT_TRUE(testing_support::popupOnStack(open, 142, "PopupCardSelect"));
        ASSERT_NE(node(open, "joystick_layer"), nullptr);
        EXPECT_FALSE((*node(open, "joystick_layer"))["visible"].asBool());
        send("advance 1.7");
        EXPECT_GT(stage()["card_choice"].asInt(), 0) << "still open before 2 s";
        send("advance 0.35");
        EXPECT_EQ(stage()["card_choice"].asInt(), 0) << "taken at 2 s";
        automatic.push_back(lastChoice());
        EXPECT_EQ(automatic[n][2], n);
    }
    EXPECT_NE(std::make_pair(automatic[0][0], automatic[0][1]), std::make_pair(automatic[1][0], automatic[1][1]));
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

}  // namespace
