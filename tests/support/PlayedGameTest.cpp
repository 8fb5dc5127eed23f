/*
 * Drives a live game from a test, one command and one reply at a time. launch starts the game
 * through the start script with its command channel on the pipes, and send carries nearly
 * everything after that, from the boot road to fights, kits and dumps. The other helpers build on
 * send and read the state back from replies instead of assuming that a command worked. Many of
 * them tap fixed points or named nodes, so the game has to be in the scene they expect, mostly the
 * hub.
 */
#include "tests/support/PlayedGameTest.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"

namespace testing_support {

std::string PlayedGameTest::launchFolder(const std::string& base) const {
    // The first launch uses the plain name; after one relaunch "game" becomes "game-1", then
    // "game-2". Each relaunch thus gets save and server folders of its own.
    return m_launches == 0 ? base : base + "-" + std::to_string(m_launches);
}

void PlayedGameTest::launch(int seed) {
    startGame(launchFolder(dir.file("game")), launchFolder(serverFolder()), serverSeed(), seed);
}

void PlayedGameTest::startGame(const std::string& saveFolder, const std::string& serverFolder,
                               const std::string& seedFile, int gameSeed) {
    // The settings have to be on disk before the spawn, because the server reads them when it
    // starts.
    if (const std::string settings = serverSettings(); !settings.empty()) {
        std::filesystem::create_directories(serverFolder);
        std::ofstream(serverFolder + "/settings.json") << settings << "\n";
    }
    game.env = {"DISPLAY=", "WAYLAND_DISPLAY=", "THORNWICK_SERVER_DATA=" + serverFolder};
    if (!seedFile.empty()) game.env.push_back("THORNWICK_SERVER_SEED=" + seedFile);
    if (serverTestMode()) game.env.push_back("THORNWICK_SERVER_TEST_MODE=1");
    // "--commands -" makes the game take its commands from stdin, the pipe that send writes to.
    std::vector<std::string> args{sourceDir() + "/scripts/play.sh", binaryDir(), "--headless", "--writable", saveFolder,
                                  "--seed", std::to_string(gameSeed), "--commands", "-"};
    for (const std::string& option : gameOptions()) args.push_back(option);
    // A failed assertion returns from this function only. launch and relaunch carry on, so a
    // caller that needs to stop has to check for the fatal failure itself.
    ASSERT_TRUE(game.spawn("/bin/bash", args, true));
}

std::string PlayedGameTest::serverTest(const std::string& route, const std::string& body) {
    // The start script names the game server's port on its standard error once it is up.
    const std::string err = game.errorOutput();
    const std::string said = "run: game server on 127.0.0.1:";
    // Searching from the end finds the latest port line in the output; atoi then stops at the
    // first character that is not a digit.
    const size_t at = err.rfind(said);
    if (at == std::string::npos) return "";
    const int port = std::atoi(err.c_str() + at + said.size());
    httplib::Client c("127.0.0.1", port);
    auto r = c.Post(("/__test/" + route).c_str(), body, "application/x-www-form-urlencoded");
    // No reply, a status other than 200 and an empty body all give "", so a caller cannot tell
    // them apart.
    return r && r->status == 200 ? r->body : "";
}

int PlayedGameTest::relaunch(int seed) {
    // The old game has to exit before the counter moves on and the next one starts. The status
    // returned is the old game's.
    const int status = quit();
    ++m_launches;
    launch(seed);
    return status;
}

Json::Value PlayedGameTest::send(const std::string& line, bool mayFail) {
    // A closed pipe or a reply that does not parse gives a null value without adding a failure.
    // Members read from it come out as false, 0 or empty, so callers notice through the values
    // they check.
    if (!game.writeLine(line)) return Json::Value();
    Json::Value reply;
    const std::string text = game.readLine(std::chrono::seconds(120));
    if (!Json::Reader().parse(text, reply)) return Json::Value();
    if (!mayFail && !reply["ok"].asBool()) ADD_FAILURE() << line << ": " << text;
    return reply;
}

int PlayedGameTest::quit() {
    // `mayFail` is set because the game may end without giving this line an "ok".
    send("quit", true);
    return game.waitExit();
}

::testing::AssertionResult PlayedGameTest::bootToHub() {
    Script boot;
    const auto reached = addBootRoad(boot);
    int i = 0;
    std::string played;
    for (const std::string& line : boot.lines) {
        // Replies that are not "ok" are let pass here but kept in `played`; only a scene that was
        // not reached ends the boot, and the whole exchange is then shown in one message.
        const Json::Value r = send(line, true);
        played += line + " -> " + Json::FastWriter().write(r);
        for (int at : reached)
            if (at == i && !r["met"].asBool()) {
                // The end of what they printed: the reason stands there, after the start-up lines.
                const std::string err = game.errorOutput();
                constexpr size_t kTail = 6000;
                return ::testing::AssertionFailure()
                       << "the boot road did not reach `" << line << "`; its steps and replies:\n"
                       << played << "the end of the game's and servers' output:\n"
                       << (err.size() > kTail ? err.substr(err.size() - kTail) : err);
            }
        ++i;
    }
    return ::testing::AssertionSuccess();
}

int PlayedGameTest::levelTo(int level) {
    if (level > 1) {
        // Row level - 1 of the level table is asked for, so levelTo(10) sends "table level 9 3"
        // and hands the reply's text on to "progress exp". Level 1 needs no experience and skips
        // both commands.
        const Json::Value total = send("table level " + std::to_string(level - 1) + " 3");
        send("progress exp 0 " + total["text"].asString());
    }
    // The level is read back from the game, so callers can compare it with the one they asked for.
    return send("progress")["progress"]["heroes"][0]["level"].asInt();
}

void PlayedGameTest::dressKit(const table_scales::Kit& kit) {
    ASSERT_EQ(levelTo(kit.level), kit.level);
    for (int s = 0; s < 6; ++s)
        if (kit.points[s] > 0) send("progress stat 0 " + std::to_string(s) + " " + std::to_string(kit.points[s]));
    // Each item's unique id comes from its own craft reply, and the enhancing needs it. Wearing
    // waits until the whole set is made, so that one press puts it on.
    for (int part = 0; part < kit.items; ++part) {
        const Json::Value made = send("item_craft " + std::to_string(part) + " " + std::to_string(kit.itemLevel) + " " +
                                      std::to_string(kit.grade));
        if (kit.enhance > 0)
            send("item_enhance " + made["item"]["unique"].asString() + " " + std::to_string(kit.enhance));
    }
    wearBest();
}

void PlayedGameTest::wearBest() {
    // The button is looked up in the hub scene, so the hub has to be showing. The waits between
    // taps give the screen time to open, change and close.
    send("tap_node LOBBY_SCENE_01/bottomLayer/inventoryButton");
    send("advance 0.5");
    send("tap 433 22.5");  // wear the best
    send("advance 0.5");
    send("tap 460 255");   // the screen's exit
    send("advance 0.5");
}

std::string PlayedGameTest::startRankedFight() {
    send("server send pvp_opponent_now");
    send("server wait 10");
    // The opponent's name is read before the fight starts, and it is the return value; an empty
    // string means PVP_SCENE was not reached. Auto skills failing to switch on adds a failure but
    // still returns the name.
    const std::string name = send("arena")["arena"]["ranked_slot"].asString();
    send("tap_node LOBBY_SCENE_01/PopupCompetition/competition_frame/close");
    send("advance 0.2");
    send("server send pvp_start");
    send("server wait 10");
    if (!met("run_until scene PVP_SCENE 5")) return "";
    EXPECT_TRUE(autoSkills("PVP_SCENE", true));
    return name;
}

bool PlayedGameTest::leaveRankedFight() {
    if (!met("run_until node PVP_SCENE/PopupBattle/#3 30")) return false;
    send("tap_node PVP_SCENE/PopupBattle/#3", true);
    if (!met("run_until scene LOBBY_SCENE_01 10")) return false;
    send("server wait 10");
    return true;
}

bool PlayedGameTest::autoSkills(const std::string& scene, bool arena) {
    // The button steps off, potions, potions and skills.
    constexpr int kSkills = 2;
    const auto type = [&] {
        return arena ? send("arena")["arena"]["scene"]["auto_type"].asInt() : send("fight state")["fight"]["auto_type"].asInt();
    };
    // The setting is read before each press, so one that is already right is not stepped past.
    // From off it takes two presses; the limit of three ends the loop if the button does not
    // respond.
    for (int i = 0; i < 3 && type() != kSkills; ++i) {
        send("tap_node " + scene + "/ui_layer/gauge_frame/auto_button");
        send("advance 0.2");
    }
    return type() == kSkills;
}

bool PlayedGameTest::passEndlessTeachingRuns() {
    // The two teaching runs are told apart by their marker counts, 9 first and then 3. Each gets
    // up to 80 looks 0.1 s apart, about 8 s of game time, for its box to show.
    for (int markers : {9, 3}) {
        bool shown = false;
        for (int i = 0; i < 80 && !shown; ++i) {
            const Json::Value f = send("fight state")["fight"];
            shown = f["markers"].asInt() == markers && f["tutorial_box"].asBool();
            if (!shown) send("advance 0.1");
        }
        if (!shown) return false;
        send("tap_node BATTLE_SCENE/PopupTutorial");
    }
    // The next run starts under the restart's 4 s fade.
    return send("run_until log \"auto battle start\" 15")["met"].asBool() &&
           send("run_until scene BATTLE_SCENE 5")["met"].asBool();
}

Json::Value PlayedGameTest::dumpTree() {
    // send waits for the reply, so the file is opened only after the game has answered the dump
    // command.
    send("dump-json " + dir.file("dump.json"));
    std::ifstream in(dir.file("dump.json"));
    Json::Value t;
    Json::Reader().parse(in, t);
    return t;
}

namespace {
// Design points of the first start's control layout on the 480 x 270 frame (the tutorial places
// its stick and attack button at the same points).
constexpr int kStickX = 90, kStickY = 50;
constexpr int kAttackX = 390, kAttackY = 50;
constexpr int kJumpX = 422, kJumpY = 95;
// The looks at the stage (0.25 s each) between two presses of the stick; the quick bar's buttons
// a hand takes in turn.
constexpr int kRepress = 8, kSkillButtons = 4;
}  // namespace

std::string PlayedGameTest::playByHand(const std::string& scene, const std::string& finger, double seconds,
                                       const std::function<void(const Json::Value&)>& each) {
    const std::string stick = " " + std::to_string(kStickY);
    send("down " + finger + " " + std::to_string(kStickX) + stick);
    float pushed = 0;
    std::string how;
    int step = 0, skill = 0;
    // `seconds` is game time in steps of 0.25, and a look spent on a card counts too. The result
    // is "left" when the stage has no hero, "home" when a result popup's button was tapped, and
    // empty when time ran out.
    for (double t = 0; t < seconds && how.empty(); t += 0.25, ++step) {
        const Json::Value s = send("stage")["stage"];
        if (!s.isMember("hero")) {
            how = "left";
            break;
        }
        if (each) each(s);
        // Only one of the three result popups is expected, so failed taps are allowed, and `how`
        // stops the tries after the first that works.
        if (s["paused"].asBool() || s["cleared"].asBool())
            for (const std::string& home : {scene + "/PopupClearResult/victory_box/result_home",
                                            scene + "/PopupClearWeekDungeon/victory_box/result_home",
                                            scene + "/PopupDefeat/defeat_home"})
                if (how.empty() && send("tap_node " + home, true)["ok"].asBool()) how = "home";
        if (!how.empty()) break;
        const std::string take = takeOfferedCard(s);
        if (!take.empty()) {
            send(take);
            send("advance 0.25");
            // An open card choice holds the battle, so stick and buttons are left alone until the
            // next look.
            continue;
        }
        const HandMove hand = handMove(s);
        // The stick is pressed anew every few seconds: a touch that went down while the battle
        // held its controls (a boss's entrance, a fade) never reached it.
        if (step % kRepress == 0) {
            send("up " + finger + " " + std::to_string(kStickX + pushed) + stick, true);
            send("down " + finger + " " + std::to_string(kStickX) + stick);
            // handMove never gives a push of 0, so this reset makes the next check send a fresh
            // move after each new press.
            pushed = 0;
        }
        if (hand.push != pushed) {
            // The push is an offset from the stick's centre: -40 moves the finger to x 50, and 40
            // to x 130.
            send("move " + finger + " " + std::to_string(kStickX + hand.push) + stick);
            pushed = hand.push;
        }
        if (hand.jump) send("tap " + std::to_string(kJumpX) + " " + std::to_string(kJumpY));
        if (hand.strike) {
            send("tap " + std::to_string(kAttackX) + " " + std::to_string(kAttackY));
            // The quick bar's skills in turn, as they come ready (a cooling one casts nothing).
            send("tap_node " + scene + "/joystick_layer/skill_button_" + std::to_string(1 + skill++ % kSkillButtons), true);
        }
        send("advance 0.25");
    }
    // Each way out of the loop passes here, so the finger is not left down for the next caller.
    // The release may fail, as the scene can already be gone.
    send("up " + finger + " " + std::to_string(kStickX + pushed) + stick, true);
    return how;
}

// Matches names only, unlike findNamed, which accepts a node's kind too. The pointer leads into
// the tree passed in, so keep dumpTree's result in a variable while using it.
const Json::Value* PlayedGameTest::find(const Json::Value& node, const std::string& name) {
    if (node["name"].asString() == name) return &node;
    for (const Json::Value& c : node["children"])
        if (const Json::Value* f = find(c, name)) return f;
    return nullptr;
}

}  // namespace testing_support
