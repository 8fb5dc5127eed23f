// The live road as a new player walks it, through the real executable and its local servers:
// title, intro, the tutorial battle, the hub, every one of the hub's menu buttons' screens, the
// world map, an area, its stage list, the stage entry, a stage battle to its result, the
// day-dungeon list and battle, chat and the guild. It fails, naming them, when the game asked for
// art the data set lacks (`missing_assets`) or when a node of a screen's own frame (the screen's
// panels, title and buttons, from the dump) reaches outside the 480 x 270 window.
//
// With THORNWICK_SCREENS=DIR set, the screenshots it takes on the way are written into DIR under
// stable names: that is how the README's "Screens" pictures are made.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/CommandSession.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::CommandSession;

// Window, and how far a frame may lean past it (anti-aliased edges, half-point positions).
constexpr double kWidth = 480, kHeight = 270, kSlack = 2;

bool isContainer(const std::string& kind) {
    for (const char* k : {"ScrollView", "ListView", "Layout", "PageView", "Clipping", "TableView"})
        if (kind.find(k) != std::string::npos) return true;
    return false;
}
bool isFramePart(const std::string& kind) {
    for (const char* k : {"Sprite", "Button", "Label", "Text", "ImageView"})
        if (kind.find(k) != std::string::npos) return true;
    return false;
}

// A rectangle of the window, in points from the bottom left.
struct Box {
    double x, y, w, h;
};
constexpr Box kWindow{0, 0, kWidth, kHeight};

// The frame parts of a screen node (its own panels, title and buttons: the visible pictures,
// buttons and labels a few levels down, leaving out what scrolls inside lists and backdrops
// that cover the whole window) that reach outside `box` (the window, or the screen's own frame).
void framePartsOutside(const Json::Value& node, const std::string& path, int depth, std::vector<std::string>& out,
                       const Box& box = kWindow, int maxDepth = 3) {
    if (!node["visible"].asBool() || node["opacity"].asInt() == 0) return;
    const std::string kind = node["kind"].asString();
    if (depth > 0 && isContainer(kind)) return;
    const Json::Value& b = node["bounds"];
    if (depth > 0 && isFramePart(kind) && b.isArray() && b.size() == 4) {
        const double x = b[0].asDouble(), y = b[1].asDouble(), w = b[2].asDouble(), h = b[3].asDouble();
        // A backdrop spreads under the whole window (a dim layer, a full-screen picture).
        const double coverX = std::min(x + w, kWidth) - std::max(x, 0.0), coverY = std::min(y + h, kHeight) - std::max(y, 0.0);
        const bool backdrop = coverX > 0 && coverY > 0 && coverX * coverY >= 0.9 * kWidth * kHeight;
        const bool outside = x < box.x - kSlack || y < box.y - kSlack || x + w > box.x + box.w + kSlack ||
                             y + h > box.y + box.h + kSlack;
        if (w > 2 && h > 2 && outside && !backdrop)
            out.push_back(path + " [" + kind + "] at " + std::to_string(int(x)) + "," + std::to_string(int(y)) + " size " +
                          std::to_string(int(w)) + "x" + std::to_string(int(h)));
    }
    if (depth >= maxDepth) return;
    for (const Json::Value& c : node["children"]) {
        const std::string name = c["name"].asString().empty() ? c["kind"].asString() : c["name"].asString();
        framePartsOutside(c, path + "/" + name, depth + 1, out, box, maxDepth);
    }
}

const Json::Value* namedNode(const Json::Value& node, const std::string& name) {
    if (node["name"].asString() == name) return &node;
    for (const Json::Value& c : node["children"])
        if (const Json::Value* f = namedNode(c, name)) return f;
    return nullptr;
}

class LiveRoad : public ::testing::Test {
protected:
    Json::Value must(const std::string& command) {
        Json::Value r = game.send(command);
        EXPECT_TRUE(CommandSession::ok(r)) << command << ": " << CommandSession::text(r).substr(0, 300);
        return r;
    }
    bool met(const std::string& command) { return must(command)["met"].asBool(); }
    // The chat server's log, which says why a line was dropped.
    std::string chatLog() {
        std::ifstream in(tmp.file("server") + "/chat.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Whether the game's sockets heard EVENT since the log was last cleared, waiting up to
    // SECONDS for it: a reply can come in while the command that caused it still steps frames,
    // before a plain `sio wait` begins counting.
    bool heard(const std::string& event, double seconds = 30) {
        for (double waited = 0;; waited += 0.5) {
            const Json::Value log = must("sio log")["log"];
            for (const Json::Value& e : log)
                if (e["direction"].asString() != "emit" && e["event"].asString() == event) return true;
            if (waited >= seconds) return false;
            must("sio wait 0.5 " + event);
        }
    }
    std::string sioLog() { return must("sio log")["log"].toStyledString(); }
    Json::Value dump() { return must("dump-json"); }
    static std::vector<int> popups(const Json::Value& d) {
        std::vector<int> out;
        for (const Json::Value& p : d["dump"]["sections"]["popups"]) out.push_back(p["index"].asInt());
        return out;
    }
    // A screenshot under its stable name (in THORNWICK_SCREENS when set).
    void shot(const std::string& name) {
        const char* dir = std::getenv("THORNWICK_SCREENS");
        must("screenshot " + (dir && *dir ? std::string(dir) + "/" + name + ".png" : tmp.file(name + ".png")));
    }
    // The newest popup's frame (or that of the popup of class `only`, when a guide box stands over
    // it) against the window; its class, or "" when none is open.
    std::string checkScreen(const std::string& what, const std::string& only = "") {
        const Json::Value d = dump();
        const Json::Value& list = d["dump"]["sections"]["popups"];
        if (list.empty()) return "";
        const std::string cls = only.empty() ? list[list.size() - 1]["class"].asString() : only;
        const Json::Value* node = namedNode(d["dump"]["scene"], cls);
        if (!node) return cls;
        std::vector<std::string> out;
        framePartsOutside(*node, cls, 0, out);
        for (const std::string& o : out) outside.push_back(what + ": " + o);
        return cls;
    }
    // A screen laid out in a frame of its own (`screen` and `frame` are node names): every part of
    // it, however deep, in the window and inside that frame.
    void checkFramed(const std::string& what, const std::string& screen, const std::string& frame) {
        const Json::Value d = dump();
        const Json::Value* node = namedNode(d["dump"]["scene"], screen);
        const Json::Value* box = node ? namedNode(*node, frame) : nullptr;
        if (!node || !box) {
            outside.push_back(what + ": no " + screen + " with its " + frame);
            return;
        }
        const Json::Value& b = (*box)["bounds"];
        const Box inFrame{b[0].asDouble(), b[1].asDouble(), b[2].asDouble(), b[3].asDouble()};
        std::vector<std::string> out;
        framePartsOutside(*node, screen, 0, out, kWindow, 8);
        for (const std::string& o : out) outside.push_back(what + ": " + o);
        out.clear();
        framePartsOutside(*node, screen, 0, out, inFrame, 8);
        for (const std::string& o : out) outside.push_back(what + ", outside its frame: " + o);
    }
    // The list of that name, on a plate, at least `least` points tall.
    void expectListHeight(const std::string& what, const std::string& name, double least) {
        const Json::Value d = dump();
        const Json::Value* list = namedNode(d["dump"]["scene"], name);
        if (!list) {
            ADD_FAILURE() << what << ": no list " << name;
            return;
        }
        EXPECT_GE((*list)["bounds"][3].asDouble(), least) << what << "'s list height";
    }
    // A screen laid out in a frame of its own, as the road visits it.
    struct WindowedScreen {
        std::vector<std::string> open;  // the commands that bring it up and let it settle
        std::string what, screen, frame;
        std::string picture{};  // its README picture, or "" for none
        std::string list{};     // a list that must stand at least `listLeast` tall on its plate, or ""
        double listLeast = 0;
        std::string page{};  // a tap that turns it to its other page, checked again, or ""
        std::string pageWhat{};
        bool popupFrame = false;  // its popup's own frame is checked against the window too
    };
    // Opens, checks, pictures and closes one windowed screen.
    void windowedScreen(const WindowedScreen& w) {
        for (const std::string& command : w.open) must(command);
        if (w.popupFrame) checkScreen(w.what);
        checkFramed(w.what, w.screen, w.frame);
        if (!w.list.empty()) expectListHeight(w.what, w.list, w.listLeast);
        if (!w.picture.empty()) shot(w.picture);
        if (!w.page.empty()) {
            must("tap_node " + w.page);
            must("advance 0.5");
            checkFramed(w.pageWhat, w.screen, w.frame);
        }
        must("popup_close all");
        must("advance 0.5");
    }
    // A hub button's screen: opened, looked at, pictured, closed again.
    void hubScreen(const std::string& button, const std::string& picture) {
        must("tap_node LOBBY_SCENE_01/" + button);
        must("advance 1.5");
        const std::string cls = checkScreen(button);
        if (cls.empty()) unopened.push_back(button);
        if (!picture.empty()) shot(picture);
        must("popup_close all");
        must("advance 0.5");
    }
    // Steers the hero of the running battle by the player's simple rules until a result shows.
    bool fightToTheEnd(const std::string& scene, int limit) {
        const std::string controls = scene + "/joystick_layer";
        float held = 0;
        for (int i = 0; i < limit; ++i) {
            // The stage section alone (a whole dump a step would make the road slow); the popups
            // are looked at once the battle says it is over.
            const Json::Value reply = must("stage");
            const Json::Value& stage = reply["stage"];
            if (stage["cleared"].asBool() || stage["hero"].isNull()) {
                for (int wait = 0; wait < 40; ++wait) {
                    const std::vector<int> open = popups(dump());
                    for (int v : {146, 152, 153})
                        if (std::find(open.begin(), open.end(), v) != open.end()) return true;
                    must("advance 0.25");
                }
                return false;
            }
            const std::string card = testing_support::takeOfferedCard(stage);
            if (!card.empty()) {
                must(card);
                must("advance 0.25");
                continue;
            }
            const testing_support::HandMove m = testing_support::handMove(stage);
            if (m.push != held) {
                if (held != 0) must("up 1 60 60");
                must("down 1 60 60");
                must("move 1 " + std::to_string(60 + static_cast<int>(m.push)) + " 60");
                held = m.push;
            }
            if (m.jump) must("tap_node " + controls + "/jump_button");
            if (m.strike) must("tap_node " + controls + "/attack_button");
            must("advance 0.25");
        }
        return false;
    }

    // The boot road: title, intro, the tutorial battle left through its pause box, the hub, then
    // a hero strong enough for every menu (the guild asks for level 50) and the first stage.
    void bootRoad(bool pictures) {
        ASSERT_TRUE(game.start(tmp.file("game"), tmp.file("server"), {"--seed", "7"}));
        must("advance 10");
        pictured(pictures, "01_title");
        must("tap_node C_MAINLOADING/signin_button");
        EXPECT_TRUE(met("run_until scene Intro_Scene 5"));
        must("server wait 10");
        must("advance 2.5");
        pictured(pictures, "02_intro");
        must("tap_node Intro_Scene/skip_button");
        EXPECT_TRUE(met("run_until scene Loading_Scene 5"));
        EXPECT_TRUE(met("run_until scene INTRO_BATTLE_SCENE 10"));
        must("advance 9.5");
        pictured(pictures, "03_tutorial_box");
        for (int i = 0; i < 5; ++i) must("tap_node INTRO_BATTLE_SCENE/joystick_layer/tutorial_next_button");
        must("advance 2");
        pictured(pictures, "04_tutorial_battle");
        must("advance 1");
        must("key 6");
        must("tap_node INTRO_BATTLE_SCENE/pause_popup/#1");
        EXPECT_TRUE(met("run_until scene Loading_Scene 20"));
        EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
        must("advance 4");
        must("server wait 5");
        checkScreen("attendance");
        must("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
        must("advance 1");
        for (int line = 0; line < 7; ++line) {
            must("tap 240 200");
            must("advance 2");
        }
        must("advance 1");
        pictured(pictures, "05_hub");
        must("progress exp 0 100000000");
        must("advance 0.5");
        // The grant opens the skill slots at once, and their message toast would lie over the
        // next screens' pictures: the road goes on once it is gone.
        for (int wait = 0; wait < 40 && !dump()["dump"]["sections"]["toasts"]["messages"].empty(); ++wait)
            must("advance 0.25");
        EXPECT_TRUE(dump()["dump"]["sections"]["toasts"]["messages"].empty()) << "the skill slot toast went";
    }
    // A screenshot only on the road that takes the README's pictures of the boot road.
    void pictured(bool pictures, const std::string& name) {
        if (pictures) shot(name);
    }
    // What every road ends with: the art it asked for is all there, every frame in the window.
    void expectArtAndFrames() {
        const Json::Value missing = must("missing_assets");
        std::string names;
        for (const Json::Value& a : missing["assets"]) names += " " + a.asString();
        EXPECT_TRUE(names.empty()) << "art the data set lacks:" << names;
        std::string parts;
        for (const std::string& o : outside) parts += "\n  " + o;
        EXPECT_TRUE(outside.empty()) << "frame parts outside the window:" << parts;
        std::string closed;
        for (const std::string& b : unopened) closed += " " + b;
        EXPECT_TRUE(unopened.empty()) << "hub buttons that opened no screen:" << closed;
        EXPECT_EQ(game.quit(), 0);
    }

    testing_support::TempDir tmp;
    CommandSession game;
    std::vector<std::string> outside, unopened;
};

TEST_F(LiveRoad, TheHubAndEveryMenuScreenHaveTheirArtAndKeepTheirFrameInTheWindow) {
    bootRoad(true);
    // Every hub menu button's screen.
    const struct {
        const char* button;
        const char* picture;
    } menus[] = {
        {"bottomLayer/characterButton", "06_character"}, {"bottomLayer/inventoryButton", "07_equipment"},
        {"bottomLayer/runeButton", "49_runes"},          {"bottomLayer/cardButton", ""},
        {"bottomLayer/craftButton", ""},                 {"bottomLayer/questButton", "48_missions"},
        {"bottomLayer/petButton", "50_pets"},            {"bottomLayer/gachaButton", "09_draw"},
        {"bottomLayer/shopButton", "08_shop"},           {"bottomLayer/packageButton", ""},
        {"bottomLayer/freeAdsButton", ""},               {"bottomLayer/skinBox", ""},
        {"bottomLayer/collectionBox", ""},               {"bottomLayer/nameChangeBox", "05b_nickname"},
        {"topLayer/settingsButton", "47_options"},                 {"topLayer/attendanceButton", ""},
        {"topLayer/mailButton", ""},                     {"topLayer/passButton", ""},
    };
    for (const auto& m : menus) hubScreen(m.button, m.picture);
    // The mail button's answer (an empty mailbox) shows its box for 2.5 s: it is let in and
    // runs out before the windowed screens are pictured.
    must("server wait 30");
    must("advance 3");

    // The windowed screens, each laid out in a frame of its own: opened, checked in the window
    // and in its frame, pictured where the README shows it, closed again.
    const std::vector<WindowedScreen> windowed = {
        // The second hub's equipment popup, on both of its pages.
        {{"popup 2", "advance 0.5"}, "older equipment", "pop_equipment", "equipment_frame", "27_older_equipment",
         "", 0, "pop_equipment/equipment_frame/stats_layer/gauge/equipment_switch", "older equipment's rune page"},
        // The smithy on both of its sides, and the older craft window, each in two columns.
        {{"popup 7 main", "advance 0.5"}, "smithy", "pop_forge", "window_frame", "45_smithy",
         "", 0, "LOBBY_SCENE_01/PopupForge/window_frame/forge_stone_tab", "smithy's craft side"},
        {{"popup PopupCraft01 main", "advance 0.5"}, "older craft window", "pop_craft01", "window_frame", "46_older_craft"},
        // The arena hub: its plate takes the room between the tabs and the start bar, so the
        // opponent's copy shows more than a strip of itself.
        {{"hub arena", "server wait 30", "advance 1"}, "arena hub", "PopupCompetition", "competition_frame", "",
         "list_0", 100},
        // A list plate with nothing under it reaches down to its frame's foot.
        {{"popup PopupKingdomCopy", "advance 0.5"}, "kingdom list", "PopupKingdomCopy", "background", "",
         "kingdom_list", 120},
        // The artifact window: its level cells' icons, and the soul-coin row under its plate, which
        // takes the window-high frame's room over that row.
        {{"popup 16", "advance 0.5"}, "artifacts", "PopupArtifact", "artifact_background", "",
         "artifact_list_0", 100, "", "", true},
        // The older quest screen, which only the command channel opens: its tabs over its base, the
        // cells in its lists, the claim-all button in the frame.
        {{"popup PopupQuest main", "advance 0.5"}, "older quests", "PopupQuest", "quest_frame", "",
         "quest_list_0", 100},
    };
    for (const WindowedScreen& w : windowed) windowedScreen(w);

    // Chat, after every screen above was closed with the rest of the popups, then the guild.
    must("sio clear");
    must("tap_node LOBBY_SCENE_01/topLayer/chatButton");
    must("advance 1.5");
    // A line in Korean, as a player writes one: once the window has its channel's lines and the
    // server took the name (which opens the field to typing), the server sends the line back into
    // it (the waits end at the event; their limit allows a loaded machine and the sanitizer build).
    EXPECT_TRUE(heard("chatMessageBuffer")) << chatLog() << sioLog();
    EXPECT_TRUE(heard("setNickName")) << chatLog() << sioLog();
    must("tap_node LOBBY_SCENE_01/PopupChatting/chat_frame/chat_edit");
    EXPECT_TRUE(must("text 안녕하세요, 모험가 여러분!")["focused"].asBool()) << "the line has a field to go into";
    must("return");
    EXPECT_TRUE(heard("mySaying")) << chatLog() << sioLog();
    must("advance 0.5");
    const Json::Value lines = must("chat")["chat"]["lines"];
    EXPECT_FALSE(lines.empty()) << "the line came back";
    if (!lines.empty()) {
        EXPECT_NE(lines[lines.size() - 1]["text"].asString().find("안녕하세요"), std::string::npos);
    }
    shot("18_chat");
    must("chat hide");
    must("advance 0.5");
    must("guild open");
    must("server wait 3");
    must("advance 1");
    // The guild's first visit opens the guide's box over it: the screen beneath is checked too.
    EXPECT_EQ(checkScreen("guild", "PopupGuild"), "PopupGuild");
    checkScreen("guild's guide box");
    shot("19_guild");
    must("popup_close all");
    must("advance 0.5");

    expectArtAndFrames();
}

TEST_F(LiveRoad, TheStoryAndDungeonRoadsHaveTheirArtAndKeepTheirFrameInTheWindow) {
    bootRoad(false);
    // The story road: world map, area, stage list, entry, the battle to its result.
    must("tap_node LOBBY_SCENE_01/bottomLayer/adventureButton");
    must("advance 1");
    EXPECT_EQ(checkScreen("world map"), "PopupWorldMap");
    shot("10_world_map");
    must("tap_node LOBBY_SCENE_01/PopupWorldMap/map_layer/map_list/ui::Layout/map_button_0");
    must("advance 1");
    checkScreen("area");
    must("tap_node LOBBY_SCENE_01/PopupWorldMap/PopupStageSelect01/background_layer/card_row/ui::Layout/area_card_0");
    must("advance 2.5");
    checkScreen("stage list");
    shot("11_stage_list");
    const std::string list = "LOBBY_SCENE_01/PopupWorldMap/PopupStageSelect01/PopupStageList";
    must("tap_node " + list + "/difficulty_layer_0/map/ui::Layout/stage_circle_00");
    must("advance 1");
    checkScreen("stage entry");
    shot("12_stage_entry");
    must("tap_node LOBBY_SCENE_01/PopupKingdomEnter/entry_box/entry_enter");
    EXPECT_TRUE(met("run_until scene TEST_SCENE 10"));
    must("advance 4");
    shot("13_stage_battle");
    EXPECT_TRUE(fightToTheEnd("TEST_SCENE", 1500)) << "the first stage reaches its result";
    must("advance 3");
    checkScreen("stage result");
    shot("14_victory");
    must("tap_node TEST_SCENE/PopupClearResult/victory_box/result_home");
    EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
    must("popup_close all");
    must("advance 1");
    // Back from a battle, the hub's chat window opens again.
    must("tap_node LOBBY_SCENE_01/topLayer/chatButton");
    must("advance 1");
    const Json::Value chat = must("chat");
    EXPECT_TRUE(chat["visible"].asBool() || chat["chat"]["visible"].asBool()) << CommandSession::text(chat);
    must("chat hide");
    must("advance 0.5");

    // The defeat screen, as a lost stage shows it.
    must("stage_enter 1 1 0");
    EXPECT_TRUE(met("run_until scene TEST_SCENE 10"));
    must("advance 3");
    must("popup 152");
    must("advance 1");
    checkScreen("defeat");
    shot("15_defeat");
    must("popup_close all");
    must("tap_node TEST_SCENE/ui_layer/pause_button");
    must("advance 0.5");
    must("tap_node TEST_SCENE/pause_popup/#1");
    EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
    must("advance 1");

    // The day dungeons: their list from the hub, then a battle.
    must("tap_node LOBBY_SCENE_01/bottomLayer/dungeonButton");
    must("advance 1.5");
    checkScreen("day-dungeon list");
    shot("16_dungeon_list");
    must("popup_close all");
    must("advance 0.5");
    must("dungeon_enter 0 1");
    EXPECT_TRUE(met("run_until scene DAY_DUNGEON_SCENE 5"));
    // The boss's show parks the controls below the window and slides them back after it: the
    // picture waits for them, then the hero walks up to the dragon (the camera follows it towards the boss).
    must("advance 4");
    const auto controlsAtRest = [this] {
        const Json::Value d = dump();
        const Json::Value* layer = namedNode(d["dump"]["scene"], "joystick_layer");
        return layer && (*layer)["position"][1].asDouble() == 0 && (*layer)["position"][0].asDouble() == 0;
    };
    for (int i = 0; i < 40 && !controlsAtRest(); ++i) must("advance 0.25");
    EXPECT_TRUE(controlsAtRest()) << "the controls came back after the boss's show";
    must("down 2 90 50");
    must("move 2 130 50");
    must("advance 3.5");
    must("up 2 130 50");
    must("advance 0.5");
    {
        const Json::Value d = dump();
        const Json::Value* layer = namedNode(d["dump"]["scene"], "joystick_layer");
        ASSERT_NE(layer, nullptr);
        std::vector<std::string> off;
        framePartsOutside(*layer, "joystick_layer", 0, off, kWindow, 2);
        for (const std::string& o : off) outside.push_back("day-dungeon controls: " + o);
    }
    shot("17_dungeon_battle");
    must("tap_node DAY_DUNGEON_SCENE/ui_layer/pause_button");
    must("advance 0.5");
    must("tap_node DAY_DUNGEON_SCENE/pause_popup/#1");
    EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
    must("advance 1");

    expectArtAndFrames();
}

}  // namespace
