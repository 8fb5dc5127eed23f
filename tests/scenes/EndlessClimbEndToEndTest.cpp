// The endless climb through the command channel of the real executable and the local servers: a
// new player at level 10 with 5000 diamonds opens the endless setup over the lobby, buys the
// first upgrade, starts, taps through the first tutorial run, sets the speed to X1.5 in the second before
// its box, clears stage 1 in the third and finds stage 2 running; home by the pause button; the map
// selector's locked second map (with its toast) and its third.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/support/KeptShots.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class EndlessClimbEndToEnd : public testing_support::PlayedGameTest {
protected:
    bool met(const std::string& command) { return send(command)["met"].asBool(); }
    Json::Value fight() { return send("fight state")["fight"]; }
    Json::Value saved(const std::string& key) { return send("save_file " + key)["values"][key]; }
    // Steps until a run shows `markers` markers (and, with `box`, its tutorial box); false if it
    // never does.
    bool runWithMarkers(int markers, bool box) {
        for (int i = 0; i < 80; ++i) {
            const Json::Value f = fight();
            if (f["scene"].asString() == "BATTLE_SCENE" && f["markers"].asInt() == markers &&
                (!box || f["tutorial_box"].asBool()))
                return true;
            send("advance 0.1");
        }
        return false;
    }
    double dia() { return send("progress")["progress"]["currencies"]["dia"].asDouble(); }
    void fellWave() {
        for (int i = 0; i < 50; ++i) {
            if (send("fight hit touch 1e15", true)["ok"].asBool()) return;
            send("advance 0.1");
        }
        ADD_FAILURE() << "no monster came";
    }
    // The wave's monster and the hero as the player sees them: each figure within the field under
    // the top bar, the monster's health bar clear above the skill cells (it hung behind them),
    // its figure within the hit box the hero's blows meet.
    void fieldHoldsTheFighters() {
        const Json::Value d = send("dump-json")["dump"];
        const Json::Value* bar = find(d["scene"], "top_bar");
        ASSERT_NE(bar, nullptr);
        const double top = (*bar)["bounds"][1].asDouble();
        double cells = 0;
        for (int k = 0; k < 3; ++k) {
            const Json::Value* cell = find(d["scene"], "skill_back_" + std::to_string(k));
            ASSERT_NE(cell, nullptr) << k;
            cells = std::max(cells, (*cell)["bounds"][1].asDouble() + (*cell)["bounds"][3].asDouble());
        }
        int seen = 0;
        for (const Json::Value& u : d["sections"]["battle"]["units"]) {
            const int type = u["type"].asInt();
            if ((type != 0 && type != 10) || u["die"].asBool()) continue;
            ++seen;
            const Json::Value& figure = u["figure_box"];
            ASSERT_GT(figure[3].asDouble(), 0) << type << ": a figure is drawn";
            EXPECT_LE(figure[1].asDouble() + figure[3].asDouble(), top + 0.5) << type << ": its head under the bar";
            if (type == 10) {
                EXPECT_GE(u["bar_box"][1].asDouble(), cells) << "the bar clear above the skill cells";
                const Json::Value& box = u["screen_box"];
                EXPECT_LE(box[0].asDouble(), figure[0].asDouble()) << "the figure within its hit box";
                EXPECT_GE(box[0].asDouble() + box[2].asDouble(), figure[0].asDouble() + figure[2].asDouble());
            }
        }
        EXPECT_EQ(seen, 2) << "the hero and the wave's monster";
    }
    // The text of the label named `name` under the first node named `under` on screen.
    std::string labelText(const std::string& under, const std::string& name) {
        const Json::Value d = send("dump-json")["dump"]["scene"];
        const Json::Value* parent = find(d, under);
        const Json::Value* label = parent ? find(*parent, name) : nullptr;
        return label ? (*label)["extra"]["text"].asString() : "";
    }
};

TEST_F(EndlessClimbEndToEnd, SetupUpgradeTutorialRunsAndTheClimbToStageTwo) {
    ASSERT_TRUE(bootToHub());
    const long long exp = std::stoll(send("table level 9 3")["text"].asString());
    send("progress exp 0 " + std::to_string(exp));
    EXPECT_EQ(send("progress")["progress"]["heroes"][0]["level"].asInt(), 10);
    send("progress add dia 5000");

    const Json::Value opened = send("endless open");
    EXPECT_EQ(opened["stage"].asInt(), 1);
    ASSERT_TRUE(met("run_until node LOBBY_SCENE_01/PopupInfinity 5"));
    send("advance 0.5");
    send("screenshot " + dir.file("endless_setup.png"));

    const double before = dia();
    send("tap_node LOBBY_SCENE_01/PopupInfinity/frame/upgrades");
    ASSERT_TRUE(met("run_until node LOBBY_SCENE_01/PopupInfinity/PopupInfinityUpgrade 5"));
    send("advance 0.5");
    send("screenshot " + dir.file("endless_upgrades.png"));
    send("tap_node LOBBY_SCENE_01/PopupInfinity/PopupInfinityUpgrade/frame/box/list/ui::Layout/upgrade_0/row/buy");
    send("advance 0.3");
    send("tap_node LOBBY_SCENE_01/PopupOk/#300");
    EXPECT_DOUBLE_EQ(saved("dia").asDouble(), before - 10) << "spent in the file";
    send("advance 0.6");
    EXPECT_EQ(saved("infinity_upgrade_00_level").asInt(), 1);
    EXPECT_EQ(labelText("upgrade_0", "level"),
              "Lv.001");
    send("tap_node LOBBY_SCENE_01/PopupInfinity/PopupInfinityUpgrade/frame/close");
    send("advance 0.3");

    send("tap_node LOBBY_SCENE_01/PopupInfinity/frame/start");
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    ASSERT_TRUE(runWithMarkers(9, false));
    ASSERT_TRUE(runWithMarkers(9, true)) << "the guide's box a second later";
    send("advance 1.5");
    EXPECT_TRUE(fight()["tutorial_box"].asBool()) << "the box waits for its tap";
    send("screenshot " + dir.file("endless_guide.png"));
    send("tap_node BATTLE_SCENE/PopupTutorial");
    // The second run shows its three markers; its box waits a second after the fade, so the speed
    // button the markers point at is tapped first, and the speed carries into the next run.
    ASSERT_TRUE(runWithMarkers(3, false));
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 8")) << "the fade over";
    EXPECT_FALSE(fight()["tutorial_box"].asBool()) << "no box over the run as it shows";
    send("screenshot " + dir.file("endless_markers.png"));
    send("tap_node BATTLE_SCENE/ui_layer/speed_button");
    send("advance 0.1");
    EXPECT_DOUBLE_EQ(fight()["shown_speed"].asDouble(), 1.5);
    EXPECT_EQ(labelText("speed_button", "speed_label"), "X1.5");
    EXPECT_EQ(fight()["markers"].asInt(), 2) << "the speed marker goes";
    ASSERT_TRUE(runWithMarkers(2, true));
    send("tap_node BATTLE_SCENE/PopupTutorial");
    ASSERT_TRUE(met("run_until log \"auto battle start\" 15"));
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    EXPECT_DOUBLE_EQ(fight()["shown_speed"].asDouble(), 1.5) << "the third run plays at the speed set";
    EXPECT_EQ(fight()["markers"].asInt(), 0);
    for (int w = 1; w <= 10; ++w) {
        ASSERT_TRUE(met("run_until log \"wave label WAVE " + std::to_string(w) + "\" 30")) << w;
        if (w == 3) {
            send("advance 1");
            send("screenshot " + dir.file("endless_climb.png"));
            fieldHoldsTheFighters();
        }
        fellWave();
    }
    ASSERT_TRUE(met("run_until log \"wave label BOSS!!!\" 10"));
    send("advance 1.5");
    fellWave();
    ASSERT_TRUE(met("run_until node BATTLE_SCENE/ui_layer/stage_clear.png 8"));
    send("advance 0.5");
    send("screenshot " + dir.file("endless_clear.png"));
    ASSERT_TRUE(met("run_until log \"endless stage 2 next\" 5"));
    send("advance 1.5");
    EXPECT_EQ(labelText("ui_layer", "stage_label"), "STAGE 2");
    EXPECT_EQ(saved("stage_infinity_num").asInt(), 2);
    EXPECT_DOUBLE_EQ(saved("game_speed").asDouble(), 1.25);

    send("advance 2");
    send("tap_node BATTLE_SCENE/ui_layer/top_bar/pause_button");
    ASSERT_TRUE(met("run_until node BATTLE_SCENE/pause_popup 3"));
    send("tap_node BATTLE_SCENE/pause_popup/pause_tag_1");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    EXPECT_DOUBLE_EQ(send("fight gains")["gains"]["time_scale"].asDouble(), 1.0);
    // Home sends the mail check, whose answer toasts the waiting mail: one message toast shows at
    // a time, so its answer is in before the map's lock is toasted, or it would take its place.
    EXPECT_TRUE(send("server wait 60")["settled"].asBool());

    send("popup 124 main");
    send("advance 0.5");
    send("tap_node LOBBY_SCENE_01/PopupMapSelect/map_button_1");
    send("advance 0.2");
    EXPECT_FALSE(met("run_until node LOBBY_SCENE_01/PopupMapSelect/PopupStageSelect02 0.2")) << "the second map stays shut";
    const Json::Value toasts = send("dump-json")["dump"]["sections"]["toasts"]["messages"];
    const std::string locked = send("text_key TEXT_MAP_UNLOCK_01")["text"].asString();
    bool told = false;
    for (const Json::Value& t : toasts) told = told || t.asString() == locked;
    EXPECT_TRUE(told) << "the lock is told: " << toasts;
    send("tap_node LOBBY_SCENE_01/PopupMapSelect/map_button_2");
    EXPECT_TRUE(met("run_until node LOBBY_SCENE_01/PopupMapSelect/PopupStageSelect03 3"));
    const auto shots = {"endless_setup.png", "endless_upgrades.png", "endless_guide.png", "endless_markers.png",
                        "endless_climb.png", "endless_clear.png"};
    for (const char* shot : shots) EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
    testing_support::keepShots(dir, shots);
}

}  // namespace
