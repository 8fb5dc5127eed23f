// The story road as a player plays it: the game and its local servers started by the start
// script on a fresh writable folder (seeded), the boot road into the hub, then the hub's
// adventure button, the world map, the first map's area screen, the first area's stage list,
// the first stage's entry and its battle, steered by hand until the victory screen; home brings
// the screens back with the next stage open; a second run of the stage is left to automatic play.
// Every step is a command on the command channel, answered before the next is sent.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CommandSession.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::CommandSession;

const std::string kWorldMap = "LOBBY_SCENE_01/PopupWorldMap";
const std::string kArea = kWorldMap + "/PopupStageSelect01";
const std::string kList = kArea + "/PopupStageList";
const std::string kFirstMap = kList + "/difficulty_layer_0/map/ui::Layout";
const std::string kControls = "TEST_SCENE/joystick_layer";

// The popup values on the factory's stack, oldest first.
std::vector<int> popups(const Json::Value& dump) {
    std::vector<int> out;
    for (const Json::Value& p : dump["dump"]["sections"]["popups"]) out.push_back(p["index"].asInt());
    return out;
}
bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
bool battleOver(const Json::Value& dump) {
    const std::vector<int> open = popups(dump);
    return has(open, 146) || has(open, 152) || has(open, 153);
}

std::vector<std::string> layers(const Json::Value& dump) {
    std::vector<std::string> out;
    for (const Json::Value& l : dump["dump"]["stack_layers"]) out.push_back(l.asString());
    return out;
}

// The node of the dumped tree whose path (names, or kinds for unnamed nodes) is `path`.
const Json::Value* nodeAt(const Json::Value& node, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const Json::Value& c : node["children"]) {
        const bool match = c["name"].asString() == head || (c["name"].asString().empty() && c["kind"].asString() == head);
        if (!match) continue;
        if (slash == std::string::npos) return &c;
        if (const Json::Value* found = nodeAt(c, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

struct Unit {
    double x = 0, y = 0;
    int facing = 0;
};
// The hero and the living enemies of the dump's battle section.
bool battleUnits(const Json::Value& dump, Unit& hero, std::vector<Unit>& enemies) {
    bool found = false;
    for (const Json::Value& u : dump["dump"]["sections"]["battle"]["units"]) {
        if (u.isNull()) continue;
        const Unit unit{u["position"][0].asDouble(), u["position"][1].asDouble(), u["facing"].asInt()};
        const int type = u["type"].asInt();
        if (type == 0 || type == 1) {
            hero = unit;
            found = true;
        } else if (type > 9 && !u["die"].asBool() && !u["dead"].asBool()) {
            enemies.push_back(unit);
        }
    }
    return found;
}

class StoryRoadEndToEnd : public ::testing::Test {
protected:
    // The dump, written to a file and read back (a long reply line is slow to read from a pipe).
    Json::Value dump() {
        const std::string file = dir.file("dump.json");
        if (!CommandSession::ok(must("dump-json " + file))) return Json::Value();
        std::ifstream in(file);
        Json::Value tree;
        Json::Reader().parse(in, tree);
        Json::Value wrapped;
        wrapped["ok"] = true;
        wrapped["dump"] = tree;
        return wrapped;
    }
    // Sends a command that must succeed.
    Json::Value must(const std::string& command) {
        Json::Value r = game.send(command);
        EXPECT_TRUE(CommandSession::ok(r)) << command << ": " << CommandSession::text(r).substr(0, 300);
        return r;
    }
    Json::Value saved(const std::string& key) { return must("save_file " + key)["values"][key]; }
    // A new player's boot road into the hub, with the first day's attendance board and the guide's
    // first lines closed.
    void bootRoad() {
        must("advance 10");
        must("tap_node C_MAINLOADING/signin_button");
        EXPECT_TRUE(must("run_until scene Intro_Scene 5")["met"].asBool());
        must("server wait 60");
        must("advance 0.5");
        must("tap_node Intro_Scene/skip_button");
        for (const char* scene : {"Loading_Scene 5", "INTRO_BATTLE_SCENE 10"})
            EXPECT_TRUE(must(std::string("run_until scene ") + scene)["met"].asBool()) << scene;
        for (const std::string& line : testing_support::leaveTutorialForHome()) must(line);
        for (const char* scene : {"Loading_Scene 20", "LOBBY_SCENE_01 10"})
            EXPECT_TRUE(must(std::string("run_until scene ") + scene)["met"].asBool()) << scene;
        must("advance 4");
        must("server wait 60");
        must("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
        must("advance 1");
        // The guide's seven lines of a first visit, each tapped once it is written out.
        for (int line = 0; line < 7; ++line) {
            must("tap 240 200");
            must("advance 2");
        }
    }
    // The first stage's entry from the open stage list, and its enter button.
    void enterFirstStage() {
        must("tap_node " + kFirstMap + "/stage_circle_00");
        must("advance 1");
        EXPECT_TRUE(has(popups(dump()), 45)) << "the first stage's entry";
        must("tap_node LOBBY_SCENE_01/PopupKingdomEnter/entry_box/entry_enter");
    }
    // Steers the hero: runs to the nearest enemy, turns to it and strikes, jumping at flyers;
    // false when no result showed within the limit.
    bool steerToTheEnd(int limit) {
        int held = 0;
        for (int i = 0; i < limit; ++i) {
            const Json::Value now = dump();
            if (!CommandSession::ok(now)) return false;
            if (battleOver(now)) return true;
            const std::string take = testing_support::takeOfferedCard(now["dump"]["sections"]["stage"]);
            if (!take.empty()) {
                must(take);
                must("advance 0.25");
                continue;
            }
            Unit hero;
            std::vector<Unit> enemies;
            if (!battleUnits(now, hero, enemies)) {
                must("advance 0.25");
                continue;
            }
            const Unit* near = nullptr;
            for (const Unit& e : enemies)
                if (!near || std::fabs(e.x - hero.x) < std::fabs(near->x - hero.x)) near = &e;
            const double dx = near ? near->x - hero.x : 300;
            const int way = dx > 0 ? 1 : -1;
            if (!near || std::fabs(dx) > 35) {
                if (held != way) {
                    if (held) must("up 1 60 60");
                    must("down 1 60 60");
                    must("move 1 " + std::to_string(60 + 50 * way) + " 60");
                    held = way;
                }
                must("advance 0.25");
                continue;
            }
            if (held) must("up 1 60 60");
            held = 0;
            if (hero.facing != way) {
                const std::string to = std::to_string(60 + 50 * way) + " 60";
                must("down 2 60 60");
                must("move 2 " + to);
                must("up 2 " + to);
            }
            if (near->y > 150)
                for (int jump = 0; jump < 2; ++jump) {
                    must("tap_node " + kControls + "/jump_button");
                    must("advance 0.15");
                }
            must("tap_node " + kControls + "/attack_button");
            must("advance 0.2");
        }
        return false;
    }

    testing_support::TempDir dir;
    CommandSession game;
};

TEST_F(StoryRoadEndToEnd, FromTheHubThroughTheFirstStageTwice) {
    ASSERT_TRUE(game.start(dir.file("game"), dir.file("server"), {"--seed", "7"}));
    bootRoad();
    // A first-level hero steered this simply loses stage 1-1 on some rolls of the monsters' blows;
    // a few levels make the victory sure whatever the battles before it drew.
    must("progress exp 0 3000");
    const double energy = saved("power_roll").asDouble();

    must("tap_node LOBBY_SCENE_01/bottomLayer/adventureButton");
    must("advance 1");
    EXPECT_TRUE(has(popups(dump()), 125)) << "the world map";
    must("tap_node " + kWorldMap + "/map_layer/map_list/ui::Layout/map_button_0");
    must("advance 1");
    EXPECT_TRUE(has(popups(dump()), 126)) << "the first map's areas";
    must("tap_node " + kArea + "/background_layer/card_row/ui::Layout/area_card_0");
    must("advance 2.5");
    EXPECT_TRUE(has(popups(dump()), 132)) << "the first area's stages";
    must("screenshot " + dir.file("stage_list.png"));

    enterFirstStage();
    must("advance 0.5");
    EXPECT_DOUBLE_EQ(saved("power_roll").asDouble(), energy - 5) << "5 energy, in the file";
    EXPECT_TRUE(must("run_until scene TEST_SCENE 10")["met"].asBool());
    const Json::Value battle = dump();
    EXPECT_EQ(layers(battle), (std::vector<std::string>{"LOBBY_SCENE_01", "TEST_SCENE"})) << "the battle over the hub";
    EXPECT_FALSE(has(popups(battle), 45)) << "the entry closed";
    must("advance 3");  // the entry banner and the hero's entrance

    // By hand: the hero through the rooms until the victory screen counts up.
    ASSERT_TRUE(steerToTheEnd(1500));
    const Json::Value won = dump();
    ASSERT_TRUE(has(popups(won), 146)) << "a clear, not a defeat";
    must("advance 3");
    must("screenshot " + dir.file("result.png"));
    const Json::Value counted = dump();
    const Json::Value* gold = nodeAt(counted["dump"]["scene"], "TEST_SCENE/PopupClearResult/victory_box/result_gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ((*gold)["extra"]["text"].asString().rfind("+", 0), 0u) << "the gold counted up";
    EXPECT_GE(saved("stage_01_clear_star_000").asInt(), 1);
    EXPECT_EQ(saved("stage_01_stage_clear_latest_num").asInt(), 1);
    EXPECT_GT(saved("stage_01_clear_time_000").asInt(), 0);
    EXPECT_TRUE(saved("stage_01_star_mission_01_001").asBool());

    // Home: the screens left open show again, and within a second the next stage is open.
    must("tap_node TEST_SCENE/PopupClearResult/victory_box/result_home");
    EXPECT_TRUE(must("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    must("advance 1");
    const Json::Value back = dump();
    EXPECT_EQ(layers(back), std::vector<std::string>{"LOBBY_SCENE_01"});
    for (int value : {125, 126, 132}) EXPECT_TRUE(has(popups(back), value)) << value;
    const Json::Value* second = nodeAt(back["dump"]["scene"], kFirstMap + "/stage_circle_01");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ((*second)["extra"]["image"].asString(), "12_map_circle_01_on.png");
    EXPECT_FALSE((*nodeAt(back["dump"]["scene"], kFirstMap + "/stage_circle_01/lock"))["visible"].asBool());
    EXPECT_NE(nodeAt(back["dump"]["scene"], kFirstMap + "/stage_circle_01/next_marker"), nullptr);

    // Again, with automatic play switched on: the hero clears the waves alone.
    enterFirstStage();
    EXPECT_TRUE(must("run_until scene TEST_SCENE 10")["met"].asBool());
    must("advance 3");
    must("tap_node " + kControls + "/auto_play_button");
    must("advance 0.5");
    EXPECT_TRUE(dump()["dump"]["sections"]["stage"]["auto_play"].asBool());
    bool over = false;
    for (int i = 0; i < 200 && !over; ++i) {
        must("advance 2");
        over = battleOver(dump());
    }
    EXPECT_TRUE(has(popups(dump()), 146)) << "automatic play clears the stage";
    EXPECT_EQ(game.quit(), 0);
    for (const char* shot : {"stage_list.png", "result.png"}) EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
}

}  // namespace
