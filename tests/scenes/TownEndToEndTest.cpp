// The walkable town through the command channel of the real executable and the local servers the
// start script runs: a new player boots to the hub, pushes the town over it, walks to the shop
// and opens it through the interaction button, fights a boss stage of the town battle by hand to
// the clear screen, leaves, and fights a stage of the hub's own town mode; a stage fought
// through its four rooms in both keeps the hero, its monsters and the street on the window; the
// hero and the camera of both through the gates' pans, the walks to each room's closed gate and
// back to the one behind, the blows that step the hero on in every room, and the street's ends;
// and home from the clear box or leave from the defeat box brings the player to a working hub.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

constexpr float kStickX = 90, kStickY = 50;
constexpr float kAttackX = 390, kAttackY = 50;
constexpr float kWindowWidth = 480;

class TownEndToEnd : public testing_support::PlayedGameTest {
protected:
    Json::Value town() { return send("town")["town"]; }
    static bool holds(const Json::Value& list, int index) {
        for (const Json::Value& p : list)
            if (p.asInt() == index) return true;
        return false;
    }
    bool popupOpen(int index) { return holds(town()["popups"], index); }
    Json::Value saveFile() const {
        Json::Value root;
        std::ifstream in(dir.file("game/user_data.json"));
        Json::Reader().parse(in, root);
        return root;
    }
    // A player's hands on the town battle: the stick towards the nearest enemy (right while none
    // is there) and the attack button when one is near, until popup `until` opens or `seconds`
    // of game time pass. The first time the boss banner shows, its picture is taken. On the way
    // it counts the rooms it saw cleared (their gate open, the hero not through it yet) with the
    // gate arrow shown (`waysShown`) and without (`waysHidden`). `look` sees the town's state of
    // each step.
    int waysShown = 0, waysHidden = 0;
    bool fightUntil(int until, double seconds, const std::string& bannerShot = "",
                    const std::function<void(const Json::Value&)>& look = {}) {
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        waysShown = waysHidden = 0;
        float pushed = 0;
        bool shot = bannerShot.empty();
        int lastCleared = 0;
        for (double t = 0; t < seconds; t += 0.25) {
            const Json::Value s = town();
            // A room whose gate opened and that the hero has not left yet: the way on shows.
            const int room = s["room"].asInt();
            if (room >= 1 && room <= 3 && s["rooms_opened"].asInt() > room && s["enemies"].empty() && lastCleared < room) {
                lastCleared = room;
                (s["arrow_shown"].asBool() ? waysShown : waysHidden) += 1;
            }
            if (holds(s["popups"], until)) {
                send("up 1 " + std::to_string(kStickX + pushed) + " " + std::to_string(kStickY));
                return true;
            }
            const float hx = s["hero_position"][0].asFloat();
            float best = 1e9f;
            for (const Json::Value& e : s["enemies"])
                if (std::fabs(e[0].asFloat() - hx) < std::fabs(best)) best = e[0].asFloat() - hx;
            // Near one, the stick turns the hero to face it and then lets go: held, every blow
            // steps the hero on, through the foe it strikes.
            const bool none = best > 1e8f, facing = (best >= 0) == (s["hero_facing"].asInt() > 0);
            const float push = none || best > 30 ? 40.0f : best < -30 ? -40.0f : facing ? 0.0f : best >= 0 ? 1.0f : -1.0f;
            if (push != pushed) {
                send("move 1 " + std::to_string(kStickX + push) + " " + std::to_string(kStickY));
                pushed = push;
            }
            if (!none && std::fabs(best) < 120) send("tap " + std::to_string(kAttackX) + " " + std::to_string(kAttackY));
            if (!shot && s["boss_banner"].asBool()) {
                send("screenshot " + bannerShot);
                shot = true;
            }
            if (look) look(s);
            send("advance 0.25");
        }
        return false;
    }

    // The window x spans the drawn pictures of one street set (their texture's name starts with
    // `set`) cover, and whether they cover [from, to] without a gap.
    static void setSpans(const Json::Value& node, const std::string& set, std::vector<std::pair<float, float>>& out) {
        if (!node["visible"].asBool()) return;
        const Json::Value& b = node["bounds"];
        if (node["extra"]["texture"].asString().rfind(set, 0) == 0)
            out.emplace_back(b[0].asFloat(), b[0].asFloat() + b[2].asFloat());
        for (const Json::Value& c : node["children"]) setSpans(c, set, out);
    }
    static bool covers(std::vector<std::pair<float, float>> spans, float from, float to) {
        std::sort(spans.begin(), spans.end());
        float reached = from;
        for (const auto& [left, right] : spans)
            if (left <= reached + 0.01f) reached = std::max(reached, right);
        return reached >= to - 0.01f;
    }
    // The looks at a running town battle, one each step of the fight: the hero's box on the
    // window and every live monster on it or within a stride of its edges (walking in, or
    // thrown); every fourth step, through the dump, the street (the houses' set with its road and
    // the front's paving) drawn across the whole window, so under the hero too. What is found
    // wrong is counted, with the first case told.
    struct Looks {
        int taken = 0, heroOff = 0, foesAway = 0, streetShort = 0, streetLooks = 0;
        double battleSeconds = 0;  // the looks' 0.25 s each at the battle's time scale
        std::string firstHeroOff, firstFoeAway, firstStreetShort;
        std::set<int> rooms;
    };
    void lookAtTheWindow(Looks& l, const Json::Value& t) {
        if (!t["battle"].asBool()) return;
        const int room = t["room"].asInt();
        l.rooms.insert(room);
        l.battleSeconds += 0.25 * t["time_scale"].asDouble();
        const float camera = t["camera_x"].asFloat();
        const std::string at = "room " + std::to_string(room) + ", camera x " + std::to_string(camera) + ", hero x " +
                               std::to_string(t["hero_position"][0].asFloat());
        const Json::Value& box = t["hero_box"];
        const float x = box[0].asFloat(), w = box[2].asFloat();
        if ((box.size() != 4 || x < 0 || x + w > kWindowWidth) && !l.heroOff++)
            l.firstHeroOff = "box from " + std::to_string(x) + " to " + std::to_string(x + w) + ", " + at;
        constexpr float kStride = 60;
        for (const Json::Value& e : t["enemies"]) {
            const float windowX = e[0].asFloat() + camera;
            if ((windowX < -kStride || windowX > kWindowWidth + kStride) && !l.foesAway++)
                l.firstFoeAway = "at window x " + std::to_string(windowX) + ", " + at;
        }
        if (l.taken++ % 4) return;
        ++l.streetLooks;
        const Json::Value scene = send("dump-json")["dump"]["scene"];
        for (const char* set : {"lobby/bg/02_", "lobby/bg/01_"}) {
            std::vector<std::pair<float, float>> spans;
            setSpans(scene, set, spans);
            if (!covers(spans, 0, kWindowWidth) && !l.streetShort++) l.firstStreetShort = std::string(set) + ", " + at;
        }
    }
    // The walkable town pushed over the hub, or the hub's town mode built in it, 3 s in. The
    // requests a town sends as it opens hold loading boxes over its controls until their replies
    // come, which a slow server sends after 3 s of game time: they are taken in before the clock
    // runs, so the boxes are gone by then whatever the server's pace.
    void openTown(bool hub) {
        if (hub) {
            ASSERT_TRUE(send("town field")["ok"].asBool());
        } else {
            ASSERT_TRUE(send("scene push LOBBY_SCENE")["ok"].asBool());
        }
        ASSERT_TRUE(send("server settle 60")["settled"].asBool());
        send("advance 3");
    }
    // Out of the walkable town (its battle torn down) back to the hub.
    void leaveTheWalkableTown() {
        send("popup_close all");
        ASSERT_TRUE(send("scene pop")["ok"].asBool());
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    }
    // `body` run in the walkable town pushed over the hub, then in the hub's town mode, each 3 s
    // in; the walkable town is left for the hub after its run.
    void inBothTowns(const std::function<void(bool hub)>& body) {
        for (const bool hub : {false, true}) {
            SCOPED_TRACE(hub ? "the hub's town mode" : "LOBBY_SCENE");
            openTown(hub);
            if (HasFatalFailure()) return;
            body(hub);
            if (HasFatalFailure()) return;
            if (!hub) leaveTheWalkableTown();
            if (HasFatalFailure()) return;
        }
    }
    // Every live monster of the battle falls to one blow; the town's state after.
    Json::Value fellTheFoes(Json::Value t) {
        for (Json::ArrayIndex i = 0; i < t["enemies"].size(); ++i) send("fight hit melee 1e12");
        return t["enemies"].empty() ? t : town();
    }
    // Frames of 1/60 s, each room's foes falling as they come, until `done` holds (false after
    // `frames` frames).
    bool felling(int frames, const std::function<bool(const Json::Value&)>& done) {
        for (int i = 0; i < frames; ++i) {
            if (done(fellTheFoes(town()))) return true;
            send("step 1");
        }
        return false;
    }
    void stick(float dx) { send("move 1 " + std::to_string(kStickX + dx) + " " + std::to_string(kStickY)); }
    static float boxLeft(const Json::Value& t) { return t["hero_box"][0].asFloat(); }
    static float boxRight(const Json::Value& t) { return t["hero_box"][0].asFloat() + t["hero_box"][2].asFloat(); }
    // The hub the player stands in once a town battle is left: alone on the stack, with no town
    // field and so no battle, its top bar opening the options and its bottom menu the equipment
    // screen. A rebuilt hub comes under a fade, so the town's state is looked at until it is gone.
    void expectAWorkingHub() {
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
        for (int i = 0; i < 40 && !town().empty(); ++i) send("advance 0.25");
        const Json::Value t = town();
        EXPECT_TRUE(t.empty()) << "the battle is still there: " << Json::FastWriter().write(t);
        EXPECT_FALSE(t["battle"].asBool());
        send("advance 1");
        // The fresh hub's requests hold their loading boxes over it, which take the taps, until
        // the server has answered them; each box closes on its own watch a moment of game time
        // after its reply, so a reply that came in at the end of the wait still has its box up.
        EXPECT_TRUE(send("server wait 60")["settled"].asBool());
        send("advance 0.5");
        const Json::Value layers = send("dump-json")["dump"]["stack_layers"];
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(layers[0].asString(), "LOBBY_SCENE_01");
        expectOpens("LOBBY_SCENE_01/topLayer/settingsButton", 48);
        expectOpens("LOBBY_SCENE_01/bottomLayer/inventoryButton", 139);
    }
    // A tap on the hub's button opens the popup, and the back key closes it again.
    void expectOpens(const std::string& button, int popup) {
        ASSERT_TRUE(send("tap_node " + button)["ok"].asBool());
        send("advance 0.5");
        EXPECT_TRUE(hubPopupOpen(popup)) << button << ": " << Json::FastWriter().write(send("dump-json")["dump"]["sections"]["popups"]);
        send("key 6");
        send("advance 0.5");
        EXPECT_FALSE(hubPopupOpen(popup)) << button;
    }
    bool hubPopupOpen(int index) {
        const Json::Value dump = send("dump-json")["dump"];
        for (const Json::Value& p : dump["sections"]["popups"])
            if (p["index"].asInt() == index) return true;
        return false;
    }

    void expectOnTheWindow(const Looks& l) {
        EXPECT_EQ(l.heroOff, 0) << "looks with the hero off the window, the first: " << l.firstHeroOff;
        EXPECT_EQ(l.foesAway, 0) << "looks with a monster away from the window, the first: " << l.firstFoeAway;
        EXPECT_EQ(l.streetShort, 0) << "looks with the street ending within the window, the first: " << l.firstStreetShort;
        EXPECT_GT(l.streetLooks, 20);
        for (int room = 1; room <= 4; ++room) EXPECT_EQ(l.rooms.count(room), 1u) << "room " << room << " looked at";
    }
};

TEST_F(TownEndToEnd, WalkTalkFightAndTheHubsTownMode) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());  // a sure victory
    EXPECT_FALSE(send("scene push NO_SUCH_SCENE", true)["ok"].asBool());
    EXPECT_FALSE(send("town battle 0 5", true)["ok"].asBool()) << "no town runs yet";

    // The town over the hub, with its residents.
    ASSERT_NO_FATAL_FAILURE(openTown(false));
    const Json::Value dump = send("dump-json")["dump"];
    ASSERT_EQ(dump["stack_layers"].size(), 2u);
    EXPECT_EQ(dump["stack_layers"][0].asString(), "LOBBY_SCENE_01");
    EXPECT_EQ(dump["stack_layers"][1].asString(), "LOBBY_SCENE");
    Json::Value t = town();
    EXPECT_EQ(t["lobby_heroes"].asInt(), 2);
    EXPECT_EQ(t["npcs"].asInt(), 13);
    EXPECT_EQ(t["animals"].asInt(), 12);
    // The slots by the buttons hold the quick bar's skills; a press casts and dims the slot
    // while it cools down.
    ASSERT_EQ(t["skill_slots"].size(), 4u);
    int open = -1;
    for (int k = 3; k >= 0; --k) {
        EXPECT_FALSE(t["skill_slots"][k]["cooling"].asBool());
        if (t["skill_slots"][k]["open"].asBool()) open = k;
    }
    ASSERT_GE(open, 0) << "a new player's quick bar has skills";
    send("tap_node LOBBY_SCENE/control_layer/skill_button_" + std::to_string(open + 1));
    t = town();
    EXPECT_TRUE(t["skill_slots"][open]["cooling"].asBool());
    EXPECT_EQ(t["skill_slots"][open]["opacity"].asInt(), 50);
    // The energy box counts down to the next step, or shows nothing while full.
    const std::string countdown = t["energy_countdown"].asString();
    EXPECT_TRUE(countdown.empty() || (countdown.size() == 5 && countdown[2] == ':')) << countdown;
    send("advance 2");
    EXPECT_TRUE(send("screenshot " + dir.file("town.png"))["ok"].asBool());

    // Left along the street to the shopkeeper: the interaction offers the shop.
    send("down 1 90 50");
    send("move 1 40 50");
    for (int i = 0; i < 100 && town()["interact_npc"].asInt() != 5; ++i) send("advance 0.1");
    send("up 1 40 50");
    send("advance 0.2");
    t = town();
    EXPECT_EQ(t["interact_npc"].asInt(), 5) << Json::FastWriter().write(t);
    EXPECT_EQ(t["caption"].asString(), send("text_key TEXT_SHOP")["text"].asString());
    EXPECT_TRUE(t["interaction_shown"].asBool());
    send("tap 291 66");
    EXPECT_TRUE(popupOpen(25)) << "the shop";
    EXPECT_FALSE(town()["world_shown"].asBool()) << "the full-screen shop hides the street";
    send("key 6");
    EXPECT_FALSE(popupOpen(25));
    EXPECT_TRUE(town()["world_shown"].asBool());

    // The quick menu: opened, it offers every screen; raids wait for an update, the dungeon for
    // level 20.
    send("tap_node LOBBY_SCENE/quick_layer/quick_bar/open_button");
    EXPECT_TRUE(town()["menu_open"].asBool());
    EXPECT_TRUE(send("screenshot " + dir.file("menu.png"))["ok"].asBool());
    send("tap_node LOBBY_SCENE/quick_layer/quick_menu/entry_20");
    EXPECT_EQ(send("dump-json")["dump"]["sections"]["toasts"]["messages"].size(), 1u) << "raids are not open yet";
    send("tap_node LOBBY_SCENE/quick_layer/quick_menu/entry_3");
    EXPECT_TRUE(popupOpen(139)) << "the equipment screen";
    send("key 6");
    EXPECT_FALSE(popupOpen(139));
    send("tap_node LOBBY_SCENE/quick_layer/quick_menu/close_button");
    EXPECT_FALSE(town()["menu_open"].asBool());

    // The developer panel of game mode 2.
    send("tap_node LOBBY_SCENE/dev_open_button");
    EXPECT_TRUE(send("screenshot " + dir.file("developer.png"))["ok"].asBool());
    send("tap_node LOBBY_SCENE/dev_panel/dev_close_button");

    // A boss stage: the first room's monsters come, and the fight ends in the clear screen.
    EXPECT_FALSE(send("town battle 0 61", true)["ok"].asBool()) << "map 0 has 60 stages";
    ASSERT_TRUE(send("town battle 0 5")["ok"].asBool());
    EXPECT_FALSE(send("town battle 0 5", true)["ok"].asBool()) << "one battle at a time";
    send("advance 2");
    t = town();
    ASSERT_GE(t["enemies"].size(), 1u);
    // Room 1's summons come on the window, where the hero stands in the street: none left of it.
    for (const Json::Value& e : t["enemies"]) {
        const float windowX = e[0].asFloat() + t["camera_x"].asFloat();
        EXPECT_GE(windowX, 0) << "a summon left of the window";
        EXPECT_LE(windowX, 480);
    }
    // The navigation bar under the top bar fills by the rooms, as the stage's does.
    const Json::Value tree = send("dump-json")["dump"]["scene"];
    const Json::Value* fill = find(tree, "navi_progress");
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE((*fill)["visible"].asBool());
    EXPECT_FLOAT_EQ(std::stof((*fill)["extra"]["percentage"].asString()), 11.5f) << "a boss stage's first room";
    ASSERT_NE(find(tree, "navi_bar"), nullptr);
    ASSERT_TRUE(fightUntil(146, 400, dir.file("boss.png"))) << Json::FastWriter().write(town());
    EXPECT_GE(waysShown, 1) << "a cleared room shows the way on";
    EXPECT_EQ(waysHidden, 0) << "a cleared room without its way on";
    const Json::Value saved = saveFile();
    EXPECT_GE(saved["stage_00_clear_star_004"].asInt(), 1);
    EXPECT_EQ(saved["stage_00_stage_clear_latest_num"].asInt(), 5);
    std::ifstream boss(dir.file("boss.png"), std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(boss.tellg()), 1000) << "the boss banner's picture";

    // Back to the hub, then the same road in the hub's own town mode.
    send("popup_close");
    ASSERT_TRUE(send("scene pop")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    ASSERT_NO_FATAL_FAILURE(openTown(true));
    t = town();
    EXPECT_EQ(t["scene"].asString(), "LOBBY_SCENE_01");
    EXPECT_EQ(t["npcs"].asInt(), 13);
    EXPECT_TRUE(t["caption_shown"].asBool()) << "the hub keeps the caption shown";
    ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
    ASSERT_TRUE(fightUntil(146, 300)) << Json::FastWriter().write(town());
    EXPECT_GE(waysShown, 1);
    EXPECT_EQ(waysHidden, 0);
    EXPECT_EQ(saveFile()["stage_00_stage_clear_latest_num"].asInt(), 5) << "the better record stays";
    EXPECT_GE(saveFile()["stage_00_clear_star_000"].asInt(), 1);
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

TEST_F(TownEndToEnd, EveryRoomOfTheFightStaysOnTheWindowOverTheStreet) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());  // a sure victory
    // A stage fought through its four rooms to the clear box, looked at all the way.
    auto fightLooking = [&](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
        Looks looks;
        ASSERT_TRUE(fightUntil(146, 300, "", [&](const Json::Value& t) { lookAtTheWindow(looks, t); }))
            << Json::FastWriter().write(town());
        expectOnTheWindow(looks);
        // The battle's clock counted the seconds fought (0.25 a look, at the battle's time scale)
        // up to its clear box.
        EXPECT_NEAR(town()["play_time"].asFloat(), looks.battleSeconds, 2.5);
    };
    // The walkable town's battle, then the hub's town mode.
    ASSERT_NO_FATAL_FAILURE(openTown(false));
    fightLooking("LOBBY_SCENE");
    if (HasFatalFailure()) return;
    EXPECT_GT(saveFile()["stage_00_clear_time_000"].asInt(), 0) << "the clear time recorded";
    send("popup_close");
    ASSERT_TRUE(send("scene pop")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    ASSERT_NO_FATAL_FAILURE(openTown(true));
    fightLooking("the hub's town mode");
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// Room 1 of a stage falls at once while the hero stands where it came in (x 910): the gate's pan
// takes the camera 130 points on. The hub's town mode leaves it there; the walkable town takes the
// camera back to the hero every 3 s, so the hero stands in the window's middle a few seconds on.
TEST_F(TownEndToEnd, TheHubsTownModeLeavesTheCameraWhereTheGatesPanPutIt) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    inBothTowns([&](bool hub) {
        ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
        ASSERT_TRUE(felling(60 * 20, [](const Json::Value& t) { return t["rooms_opened"].asInt() == 2; }));
        Json::Value t = town();
        ASSERT_FLOAT_EQ(t["hero_position"][0].asFloat(), 910);
        const float before = t["camera_x"].asFloat();
        send("advance 1.3");  // the pan: 0.2 s, then 1 s
        t = fellTheFoes(town());
        const float panned = t["camera_x"].asFloat();
        // (The walkable town's own re-centring may run along with the pan.)
        if (hub) {
            EXPECT_NEAR(panned, before - 130, 1) << "the pan brings x 780 where the hero stood";
        }
        for (int i = 0; i < 65; ++i) {
            send("advance 0.1");
            t = fellTheFoes(town());
        }
        EXPECT_FLOAT_EQ(t["hero_position"][0].asFloat(), 910);
        if (hub) {
            EXPECT_FLOAT_EQ(t["camera_x"].asFloat(), panned) << "6.5 s on";
        } else {
            EXPECT_NEAR(t["camera_x"].asFloat() + 910, kWindowWidth / 2, 1) << "re-centred, 6.5 s on";
        }
    });
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// In room 2, walked on into it past the gate that closed behind the hero, the stick held left
// walks the hero left, as on the street, in both towns.
TEST_F(TownEndToEnd, InTheSecondRoomTheStickWalksTheHeroLeft) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    inBothTowns([&](bool hub) {
        ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        stick(40);
        ASSERT_TRUE(felling(60 * 30, [](const Json::Value& t) { return t["rooms_entered"].asInt() == 2; }));
        send("advance 1.5");  // on into the room
        stick(0);
        send("advance 0.5");
        Json::Value t = fellTheFoes(town());
        const float from = t["hero_position"][0].asFloat();
        stick(-40);
        for (int i = 0; i < 15; ++i) {
            send("advance 0.1");
            t = fellTheFoes(town());
            EXPECT_GE(boxLeft(t), 0) << "the hero's box on the window";
        }
        send("up 1 " + std::to_string(kStickX - 40) + " " + std::to_string(kStickY));
        EXPECT_EQ(t["room"].asInt(), 2);
        EXPECT_LT(t["hero_position"][0].asFloat(), from - 100) << "1.5 s left from x " << from;
    });
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// The stick held right through all four rooms while each room's foes fall as they come, looked
// at every frame: the gates' pans (a room opening with the hero far past its threshold, then the
// pass into the next running with it) and the window's following never take the hero's box off
// the window, and the camera never jumps: no frame moves it further than a pan at its fastest.
TEST_F(TownEndToEnd, TheGatesPansKeepTheHeroOnTheWindowAndTheCameraNeverJumps) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    constexpr float kMostAFrame = 24;
    inBothTowns([&](bool hub) {
        ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        stick(40);
        std::set<int> rooms;
        int off = 0, jumps = 0;
        std::string firstOff, firstJump;
        float camera = 0;
        bool first = true;
        const bool cleared = felling(60 * 120, [&](const Json::Value& t) {
            if (holds(t["popups"], 146) || !t["battle"].asBool()) return true;
            const int room = t["room"].asInt();
            rooms.insert(room);
            const float x = t["camera_x"].asFloat();
            const std::string at = "room " + std::to_string(room) + ", hero x " +
                                   std::to_string(t["hero_position"][0].asFloat()) + ", camera x " + std::to_string(x);
            if ((boxLeft(t) < 0 || boxRight(t) > kWindowWidth) && !off++)
                firstOff = "box from " + std::to_string(boxLeft(t)) + " to " + std::to_string(boxRight(t)) + ", " + at;
            if (!first && std::fabs(x - camera) > kMostAFrame && !jumps++)
                firstJump = "from camera x " + std::to_string(camera) + ", " + at;
            camera = x;
            first = false;
            return false;
        });
        send("up 1 " + std::to_string(kStickX + 40) + " " + std::to_string(kStickY));
        ASSERT_TRUE(cleared) << Json::FastWriter().write(town());
        for (int room = 1; room <= 4; ++room) EXPECT_EQ(rooms.count(room), 1u) << "room " << room;
        EXPECT_EQ(off, 0) << "frames with the hero's box off the window, the first: " << firstOff;
        EXPECT_EQ(jumps, 0) << "frames the camera jumped, the first: " << firstJump;
    });
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// The stick turned at every gate of a stage's four rooms, looked at every frame. In each room the
// foes stand while the stick, held right with a dash now and then, takes the hero to the room's
// closed gate (in the last room, its end), where it stops; then they fall as they come, the gate
// opens and the hero goes through. In rooms 2 to 4 the stick turns at once: left with a dash and
// a jump while the gates' pans run, then right, then left again with a dash, and the hero goes
// back only as far as the gate it came through, and reaches it. On every frame the hero's box is
// on the window, the hero over no closed gate, the camera inside the street's ends and never past
// where it shows the hero on the closed gate ahead with its box 20 points inside the window, and
// it never moves more than 24 points between two frames. Standing on a gate, ahead or behind, the
// hero's figure (wider than its box, and wider yet as it runs and strikes) is whole on the window.
TEST_F(TownEndToEnd, TheStickTurnedAtEveryGateStopsOnItWithTheHeroOnTheWindow) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    constexpr float kLastRoomEnd = 960 * 4 + 50;
    // How far inside the window a battle keeps the hero's box at its gates.
    constexpr float kGateMargin = 20;
    auto gate = [](int room) { return 960.0f * static_cast<float>(room) + 50; };
    inBothTowns([&](bool hub) {
        const std::string controls = std::string(hub ? "LOBBY_SCENE_01" : "LOBBY_SCENE") + "/control_layer/";
        auto press = [&](const char* button) { send("tap_node " + controls + button); };
        ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        stick(40);
        // Per room: the turn (rooms 2 to 4), the press on the closed gate, the foes' fall.
        enum class Phase { turn, press, fall } phase = Phase::press;
        int entered = 1, frame = 0, onGate = 0, off = 0, shownPast = 0, pastStop = 0, jumps = 0, overGate = 0, overClosed = 0;
        int figureLooks = 0, figureOff = 0;
        std::string firstOff, firstPast, firstPastStop, firstJump, firstOver, firstOverClosed, firstFigureOff;
        std::set<int> gatesMet;         // the closed gates stood on, by rooms opened (4: the last room's end)
        std::map<int, float> leftmost;  // the least hero x of each room's walks left
        float camera = 0, overAhead = 0, cameraOver = 0;
        bool first = true, cleared = false;
        for (int i = 0; i < 60 * 240 && !cleared; ++i) {
            Json::Value t = town();
            if (phase == Phase::fall) t = fellTheFoes(t);
            if (holds(t["popups"], 146) || !t["battle"].asBool()) {
                cleared = true;
                break;
            }
            const int rooms = t["rooms_entered"].asInt(), opened = t["rooms_opened"].asInt();
            const float x = t["hero_position"][0].asFloat(), L = t["camera_x"].asFloat();
            const float halfBox = boxRight(t) - (x + L);
            const std::string at = "room " + std::to_string(rooms) + ", " + std::to_string(opened - 1) + " gates open, hero x " +
                                   std::to_string(x) + ", camera x " + std::to_string(L) + ", frame " + std::to_string(frame);
            if ((boxLeft(t) < -0.01f || boxRight(t) > kWindowWidth + 0.01f) && !off++)
                firstOff = "box from " + std::to_string(boxLeft(t)) + " to " + std::to_string(boxRight(t)) + ", " + at;
            if ((L > 0.01f || L < kWindowWidth - (kLastRoomEnd + halfBox + kGateMargin) - 0.01f) && !shownPast++) firstPast = at;
            if (!first && std::fabs(L - camera) > 24.01f && !jumps++) firstJump = "from camera x " + std::to_string(camera) + ", " + at;
            if (rooms >= 2 && x < gate(rooms - 1) - 0.01f && !overGate++) firstOver = at;
            // The closed gate ahead, and the camera's stop that shows the hero's box on it: a
            // start may set either down past, from where it comes back nearer every frame.
            const float ahead = gate(std::min(opened, 4)), over = x - ahead;
            const float past = kWindowWidth - (ahead + halfBox + kGateMargin) - L;
            if (over > 0.01f && i > 0 && over >= overAhead && !overClosed++) firstOverClosed = at;
            if (past > 0.01f && i > 0 && past >= cameraOver && !pastStop++) firstPastStop = at;
            overAhead = over;
            cameraOver = past;
            camera = L;
            first = false;
            const bool standsOnGate = std::fabs(over) <= 0.5f;
            if (standsOnGate) gatesMet.insert(opened);
            if (standsOnGate || (rooms >= 2 && std::fabs(x - gate(rooms - 1)) <= 0.5f)) {
                ++figureLooks;
                const Json::Value& figure = t["hero_figure"];
                const float left = figure[0].asFloat(), right = left + figure[2].asFloat();
                if ((figure.size() != 4 || left < 0 || right > kWindowWidth) && !figureOff++)
                    firstFigureOff = "figure from " + std::to_string(left) + " to " + std::to_string(right) + ", " + at;
            }
            if (rooms > entered) {
                entered = rooms;
                phase = Phase::turn;
                frame = 0;
            }
            // (The stick's and the buttons' commands run frames of their own: the next look
            // does not weigh the camera's way against one frame's.)
            if (phase == Phase::turn) {
                if (frame < 48 || frame >= 96) leftmost[rooms] = leftmost.count(rooms) ? std::min(leftmost[rooms], x) : x;
                if (frame == 0 || frame == 96) {
                    stick(-40);
                    press("dash_button");
                    first = true;
                }
                if (frame == 20) {
                    press("jump_button");
                    first = true;
                }
                if (frame == 48 || frame == 186) {
                    stick(40);
                    first = true;
                }
                if (frame == 186) {
                    phase = Phase::press;
                    frame = onGate = 0;
                }
            } else if (phase == Phase::press) {
                if (frame % 60 == 0) {
                    press("dash_button");
                    first = true;
                }
                onGate = standsOnGate ? onGate + 1 : 0;
                if (onGate == 30) phase = Phase::fall;
            }
            ++frame;
            send("step 1");
        }
        send("up 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        ASSERT_TRUE(cleared) << Json::FastWriter().write(town());
        EXPECT_EQ(entered, 4);
        EXPECT_EQ(gatesMet, (std::set<int>{1, 2, 3, 4})) << "the closed gates the hero stood on";
        EXPECT_EQ(off, 0) << "frames with the hero's box off the window, the first: " << firstOff;
        EXPECT_EQ(shownPast, 0) << "frames showing past the street's ends, the first: " << firstPast;
        EXPECT_EQ(pastStop, 0) << "frames showing past the hero's stop at the closed gate, the first: " << firstPastStop;
        EXPECT_EQ(jumps, 0) << "frames the camera jumped, the first: " << firstJump;
        EXPECT_EQ(overGate, 0) << "frames with the hero back over the gate it came through, the first: " << firstOver;
        EXPECT_EQ(overClosed, 0) << "frames with the hero over the closed gate ahead, the first: " << firstOverClosed;
        EXPECT_GT(figureLooks, 100) << "frames standing on a gate";
        EXPECT_EQ(figureOff, 0) << "frames on a gate with the hero's figure off the window, the first: " << firstFigureOff;
        for (int room = 2; room <= 4; ++room)
            EXPECT_NEAR(leftmost[room], gate(room - 1), 0.5f) << "room " << room << " walked back to its gate";
    });
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// The stick held right and the attack tapped every 6 frames, in both towns: through room 1 from
// where the hero stood when the battle began, through rooms 2 and 3 once each is cleared with the
// hero standing where it came in, and on into room 4 as its foes come and fall. A blow steps the
// hero on in every room as it does in the first, so it crosses each near the walk's pace, its box
// never held at the window's left edge, where the camera's slide of each blow leaves a hero whose
// blows do not step (a battle keeps the box 20 points inside).
TEST_F(TownEndToEnd, BlowsWithTheStickHeldStepTheHeroOnInEveryRoom) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    struct Road {
        float pace = 0, leastBox = 1e9f;
    };
    // `frames` frames of the stick right with a blow every `every` (none at 0), the foes falling
    // as they come, until the hero reaches `stop`: how far it went a second of the battle's time
    // (which a felled foe's slow motion holds back) and the least x of its box on the window.
    auto road = [&](int frames, int every, float stop) {
        Road r;
        stick(40);
        const float from = town()["hero_position"][0].asFloat();
        float x = from, seconds = 0;
        for (int f = 0; f < frames && x < stop; ++f) {
            if (every > 0 && f % every == 0) send("tap " + std::to_string(kAttackX) + " " + std::to_string(kAttackY));
            seconds += send("fight gains")["gains"]["time_scale"].asFloat() / 60;
            send("step 1");
            const Json::Value t = fellTheFoes(town());
            x = t["hero_position"][0].asFloat();
            r.leastBox = std::min(r.leastBox, boxLeft(t));
        }
        r.pace = seconds > 0 ? (x - from) / seconds : 0;
        return r;
    };
    inBothTowns([&](bool) {
        // Room 1 from half way along the street.
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        stick(-40);
        send("advance 3");
        stick(0);
        send("advance 0.5");
        ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
        const Road first = road(60 * 10, 6, 960 + 10);
        EXPECT_GT(first.pace, 40) << "room 1";
        for (int room = 2; room <= 4; ++room) {
            SCOPED_TRACE("room " + std::to_string(room));
            ASSERT_TRUE(felling(60 * 30, [room](const Json::Value& t) { return t["rooms_entered"].asInt() == room; }));
            // Rooms 2 and 3 cleared with the stick let go, and the pans over. Room 4 ends once
            // cleared: its roads run while its foes still come (its clear test waits 2 s).
            if (room < 4) {
                stick(0);
                ASSERT_TRUE(felling(60 * 30, [room](const Json::Value& t) { return t["rooms_opened"].asInt() == room + 1; }));
                send("advance 1.5");
            }
            // A walk to where a blow slides the camera on (the hero past the window's middle),
            // then the blows.
            const float gate = 960.0f * static_cast<float>(room) + 50;
            const Road walk = road(60 * 5, 0, 960.0f * static_cast<float>(room - 1) + kWindowWidth / 2 + 40);
            const Road blows = road(room < 4 ? 60 * 10 : 45, 6, gate - 40);
            EXPECT_GT(blows.pace, 0.4f * walk.pace) << "the walk's " << walk.pace << " a second";
            EXPECT_GT(blows.pace, 0.7f * first.pace) << "room 1's " << first.pace << " a second";
            EXPECT_GT(blows.leastBox, 40) << "the box held at the window's left edge";
        }
        send("up 1 " + std::to_string(kStickX + 40) + " " + std::to_string(kStickY));
    });
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// Walked to the street's ends, the hero stops with its box on the window: the camera stops at
// -1380 (the street's 1860 less the window's 480), the hero with its box's right edge at the
// street's end; on the left at x 10, its box's left edge on the window's, in both towns (the
// residents' entry shakes, which overlap, leave the world layer at its place).
TEST_F(TownEndToEnd, AtTheStreetsEndsTheHerosBoxStaysOnTheWindow) {
    ASSERT_TRUE(bootToHub());
    auto walk = [&](float dx, double seconds) {
        stick(dx);
        Json::Value t;
        for (double s = 0; s < seconds; s += 0.1) {
            send("advance 0.1");
            t = town();
            EXPECT_GE(boxLeft(t), dx < 0 ? 0 : -100) << "at hero x " << t["hero_position"][0].asFloat();
            EXPECT_LE(boxRight(t), dx > 0 ? kWindowWidth : 1e4f) << "at hero x " << t["hero_position"][0].asFloat();
        }
        return t;
    };
    inBothTowns([&](bool) {
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        Json::Value t = walk(40, 8);  // from x 910 at 150 a second
        EXPECT_NEAR(t["camera_x"].asFloat(), -1380, 3) << "the camera's right stop";
        EXPECT_GE(t["hero_position"][0].asFloat(), 1840) << "at the street's end";
        t = walk(-40, 14);
        EXPECT_FLOAT_EQ(t["hero_position"][0].asFloat(), 10) << "the street's left end";
        EXPECT_NEAR(t["camera_x"].asFloat(), 0, 3) << "the camera's left stop";
        EXPECT_LE(t["camera_x"].asFloat(), 0) << "nothing shown left of the street's start";
        send("up 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
    });
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

// The boxes an ended battle waits on, answered home, in both towns: leave on the defeat box
// (a new player's hero falls to the fifth map's monsters), then home on the clear box. The
// walkable town goes back to the hub under it, the hub's town mode becomes a fresh hub.
TEST_F(TownEndToEnd, HomeFromTheEndedBattlesBoxesGoesBackToAWorkingHub) {
    ASSERT_TRUE(bootToHub());
    struct Town {
        const char* layer;
        bool hub;
    };
    const Town towns[] = {{"LOBBY_SCENE", false}, {"LOBBY_SCENE_01", true}};
    for (const Town& where : towns) {
        SCOPED_TRACE(std::string(where.layer) + ", the defeat box's leave");
        ASSERT_NO_FATAL_FAILURE(openTown(where.hub));
        ASSERT_TRUE(send("town battle 5 6")["ok"].asBool());
        const std::string leave = std::string(where.layer) + "/failed_popup/#4";
        ASSERT_TRUE(met("run_until node " + leave + " 300")) << Json::FastWriter().write(town());
        send("advance 0.5");
        ASSERT_TRUE(send("tap_node " + leave)["ok"].asBool());
        expectAWorkingHub();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());  // a sure victory
    for (const Town& where : towns) {
        SCOPED_TRACE(std::string(where.layer) + ", the clear box's home");
        ASSERT_NO_FATAL_FAILURE(openTown(where.hub));
        ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
        ASSERT_TRUE(fightUntil(146, 300)) << Json::FastWriter().write(town());
        send("advance 1");
        ASSERT_TRUE(send("tap_node " + std::string(where.layer) + "/PopupClearResult/victory_box/result_home")["ok"].asBool());
        expectAWorkingHub();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

}  // namespace
