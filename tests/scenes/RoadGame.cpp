#include "tests/scenes/RoadGame.h"

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "tests/support/BuildPaths.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/PlayRun.h"

namespace scenes_test {

namespace fs = std::filesystem;

namespace {

// The returning player's way from the title into the hub, where the day's boxes are closed.
const char* const kTitleToHub[] = {
    "advance 10",
    "tap 240 135",
    "run_until scene Loading_Scene 5",
    "run_until scene LOBBY_SCENE_01 10",
    "advance 4",
    "server wait 10",
    "popup_close all",
};

// A folder copied without what only its running owner holds (locks, logs).
void copyFolder(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        if (name == "thornwick.lock" || name == "server.lock" || name.rfind("server.log", 0) == 0 || name == "chat.log")
            continue;
        fs::copy(e.path(), to + "/" + name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

// Whether a node of this name under `node` is shown (it and every node above it visible).
bool shown(const Json::Value& node, const std::string& name) {
    if (!node["visible"].asBool()) return false;
    if (node["name"].asString() == name) return true;
    for (const Json::Value& c : node["children"])
        if (shown(c, name)) return true;
    return false;
}

}  // namespace

std::string roadSeed() { return testing_support::sourceDir() + "/tests/fixtures/road_seed.json"; }

bool RoadGame::launch(const std::string& game, const std::string& server) {
    m_child = std::make_unique<testing_support::ChildProcess>();
    m_child->env = {"DISPLAY=", "WAYLAND_DISPLAY=", "THORNWICK_SERVER_DATA=" + server,
                    "THORNWICK_SERVER_SEED=" + roadSeed()};
    m_sent.clear();
    m_ended = false;
    m_hung = false;
    m_status = -1;
    return m_child->spawn("/bin/bash",
                          {testing_support::gameSourceDir() + "/scripts/play.sh", testing_support::gameBuildDir(),
                           "--headless", "--writable", game, "--seed", "7", "--commands", "-"},
                          true);
}

bool RoadGame::makeHubSave(std::string& error) {
    // The server takes the headless game's quick fights (an arena won in a few seconds of wall
    // time) as it takes a player's, and its calendar stands in the middle of a Wednesday, whose
    // week info refills week boss 2, the one the boss list's road enters, whatever the day the
    // suite runs.
    testing_support::writeServerSettings(m_dir, testing_support::headlessFightSettings() + ", " +
                                                    testing_support::middayMember(3));
    if (!launch(m_dir.file("game"), m_dir.file("server"))) {
        error = "the start script did not start";
        return false;
    }
    testing_support::Script boot;
    const std::vector<int> reached = testing_support::addBootRoad(boot);
    for (size_t i = 0; i < boot.lines.size(); ++i) {
        const Json::Value r = send(boot.lines[i]);
        if (r.isNull()) {
            error = "no reply to " + boot.lines[i];
            return false;
        }
        for (int at : reached)
            if (at == static_cast<int>(i) && !r["met"].asBool()) {
                error = boot.lines[i] + " was not met";
                return false;
            }
    }
    // Grown past level 25, where the arena hub opens, its progress on the server.
    for (const char* line : {"progress exp 0 100000", "server send sync", "server wait 10"})
        if (!ok(send(line))) {
            error = std::string(line) + " was refused";
            return false;
        }
    if (quit() != 0) {
        error = "the first game did not end cleanly";
        return false;
    }
    copyFolder(m_dir.file("game"), m_dir.file("hub/game"));
    copyFolder(m_dir.file("server"), m_dir.file("hub/server"));
    return true;
}

bool RoadGame::start() {
    if (m_child) m_child->stop();
    const std::string run = m_dir.file("run-" + std::to_string(++m_runs));
    copyFolder(m_dir.file("hub/game"), run + "/game");
    copyFolder(m_dir.file("hub/server"), run + "/server");
    if (!launch(run + "/game", run + "/server")) return false;
    bool hub = false;
    for (const char* line : kTitleToHub) {
        const Json::Value r = send(line);
        if (r.isNull()) return false;
        if (std::string(line) == "run_until scene LOBBY_SCENE_01 10") hub = r["met"].asBool();
    }
    return hub;
}

Json::Value RoadGame::send(const std::string& line) {
    // Once the game has gone nothing more is sent, so the road kept ends with the command that
    // got no reply.
    if (!m_child || m_ended || m_hung) return Json::Value();
    m_sent.push_back(line);
    if (!m_child->writeLine(line)) return Json::Value();
    const auto limit = testing_support::scaledLimit(std::chrono::milliseconds(120000));
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const std::string text = m_child->readLine(left);
        if (text.empty()) break;
        for (const Json::Value& reply : testing_support::jsonObjectLines(text))
            if (reply.isMember("ok") || reply.isMember("exit")) {
                if (reply.isMember("exit") && !reply.isMember("ok")) break;  // the game's last line
                return reply;
            }
    }
    // No reply: the game's output ended before the limit (it ends: its status tells how, once a
    // sanitizer has written its report) or the limit passed with the game still running (it hangs,
    // and is stopped).
    const bool closed = std::chrono::steady_clock::now() < deadline;
    m_status = m_child->waitExit(closed ? testing_support::scaledLimit(std::chrono::milliseconds(60000))
                                        : std::chrono::milliseconds(1));
    m_ended = closed && m_status != -1;
    m_hung = !m_ended;
    return Json::Value();
}

int RoadGame::quit() {
    if (!m_child) return -1;
    if (!m_ended) {
        m_sent.push_back("quit");
        m_child->writeLine("quit");
        m_status = m_child->waitExit(testing_support::scaledLimit(std::chrono::milliseconds(60000)));
        m_ended = true;
    }
    return m_status;
}

bool RoadGame::hubBattleLeft() {
    const Json::Value town = send("town")["town"];
    return town["scene"].asString() == "LOBBY_SCENE_01" && town["battle"].asBool();
}

std::string RoadGame::runningLayer() {
    if (!ok(send("dump-json " + dumpFile()))) return "";
    const Json::Value d = dump();
    if (d["transition"].asBool() || d["transition_seconds"].asDouble() > 0) return "";
    const Json::Value& layers = d["stack_layers"];
    return layers.empty() ? "" : layers[layers.size() - 1].asString();
}

Json::Value RoadGame::dump() {
    std::ifstream in(dumpFile());
    Json::Value d;
    std::string errors;
    if (!in || !Json::parseFromStream(Json::CharReaderBuilder(), in, &d, &errors)) return Json::Value();
    return d;
}

bool RoadGame::home() {
    for (int round = 0; round < 12; ++round) {
        if (ended() || hung()) return false;
        // The hub runs once a fade has ended with it on top; its screens are closed then.
        if (send("run_until scene LOBBY_SCENE_01 0.5")["met"].asBool() && runningLayer() == "LOBBY_SCENE_01") {
            send("popup_close all");
            send("advance 0.5");
            if (runningLayer() != "LOBBY_SCENE_01") continue;
            const Json::Value d = dump();
            // The developer panel (game mode 2) stands over every screen and takes their taps.
            if (shown(d["scene"], "devPanel")) {
                send("tap_node LOBBY_SCENE_01/devPanel/devCloseButton");
                continue;
            }
            if (d["sections"]["popups"].empty()) return true;
            continue;
        }
        // A fight goes by its own way home; any other scene is popped; a screen over it closes.
        const char* ways[] = {"fight end", "scene pop", "popup_close all", "key back"};
        for (const char* way : ways)
            if (ok(send(way))) break;
        send("advance 2");
    }
    return false;
}

std::string RoadGame::Button::tap() const {
    std::ostringstream o;
    o << "tap " << x << " " << y;
    return o.str();
}

std::vector<RoadGame::Button> RoadGame::buttons(const Json::Value& node) {
    std::vector<Button> out;
    const std::function<void(const Json::Value&)> walk = [&](const Json::Value& n) {
        if (!n["visible"].asBool()) return;
        const Json::Value& b = n["bounds"];
        if (n["kind"].asString().find("Button") != std::string::npos && n["extra"]["touch"].asString() != "0" &&
            b.size() == 4) {
            const float x = b[0].asFloat() + b[2].asFloat() / 2, y = b[1].asFloat() + b[3].asFloat() / 2;
            if (x >= 0 && x <= 480 && y >= 0 && y <= 270) out.push_back({n["name"].asString(), x, y});
        }
        for (const Json::Value& c : n["children"]) walk(c);
    };
    walk(node);
    return out;
}

std::string RoadGame::commands() const {
    std::string out;
    for (const std::string& line : m_sent) out += line + "\n";
    return out;
}

}  // namespace scenes_test
