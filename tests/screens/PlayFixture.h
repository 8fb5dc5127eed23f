#pragma once
// Plays the game through its command channel against the local server in test mode: a server
// child with fixed keys, one game run per call on a save folder of its own, and readers for the
// replies, the dumps and the save file.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <httplib.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/ProcessRunner.h"

namespace screens_test {

inline const char* kKeys[][2] = {{"client_key", "abcdefgh1234"},       {"game_setting_key", "qwert-12345"},
                          {"attendance_key", "attendkk42"},      {"arena_result_key", "arenakeyaa"},
                          {"raid_result_key", "raidkeyaaaa"},    {"tower_result_key", "towerkeyaa"}};

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string overlay = serverDir.file("overlay.json");
        {
            std::ofstream out(overlay);
            out << "{";
            for (size_t i = 0; i < std::size(kKeys); ++i) out << (i ? "," : "") << "\"" << kKeys[i][0] << "\":\"" << kKeys[i][1] << "\"";
            if (const std::string more = extraSettings(); !more.empty()) out << "," << more;
            out << "}";
        }
        std::vector<std::string> args = {"--data", serverDir.file("data"), "--port", "0", "--test-mode", "--settings", overlay};
        if (const std::string seed = seedFixture(); !seed.empty()) {
            std::ofstream(serverDir.file("seed.json")) << seed;
            args.insert(args.end(), {"--seed", serverDir.file("seed.json")});
        }
        const std::string line = server.start(testing_support::serverExecutable(), args);
        server.closeOutput();
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, std::regex("listening 127\\.0\\.0\\.1:(\\d+)"))) << line;
        port = std::stoi(m[1]);
    }

    // A seed fixture the server starts with (none when empty).
    virtual std::string seedFixture() const { return ""; }
    // Members added to the server's settings overlay (none when empty).
    virtual std::string extraSettings() const { return ""; }

    // One run of the game on `folder` with the script; its replies.
    std::vector<Json::Value> play(const std::string& folder, const std::string& script) {
        std::filesystem::create_directories(dir.file(folder));
        std::ofstream(dir.file("cmds.txt")) << script << "quit\n";
        std::string env;
        for (const auto& k : kKeys) {
            std::string upper = k[0];
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            env += "THORNWICK_SETTING_" + upper + "=" + k[1] + " ";
        }
        env += "THORNWICK_SETTING_GAME_SERVER_TEST_URL=http://127.0.0.1:" + std::to_string(port) + "/thornwick/ ";
        env += "THORNWICK_SETTING_GUILD_SERVER_TEST_URL=http://127.0.0.1:" + std::to_string(port) + "/guild/ ";
        const std::string cmd = env + testing_support::gameExecutable() + " --headless --writable " + dir.file(folder) +
                                " --resources " + testing_support::sourceDir() + "/data --commands " +
                                dir.file("cmds.txt") + " 2>" + dir.file(folder + ".log");
        return testing_support::jsonObjectLines(testing_support::runShell(cmd, std::chrono::seconds(120)).out);
    }
    std::string test(const std::string& route, const std::string& body) {
        httplib::Client c("127.0.0.1", port);
        auto r = c.Post(("/__test/" + route).c_str(), body, "application/x-www-form-urlencoded");
        return r ? r->body : "";
    }
    Json::Value save(const std::string& folder) {
        std::ifstream in(dir.file(folder + "/user_data.json"));
        Json::Value v;
        Json::Reader().parse(in, v);
        return v;
    }
    // The reply that holds a dump, by its position among the dumps.
    static const Json::Value& dump(const std::vector<Json::Value>& replies, int nth) {
        static const Json::Value none;
        for (const Json::Value& r : replies)
            if (r.isMember("dump") && nth-- == 0) return r["dump"];
        return none;
    }
    // The first reply that holds `member`.
    static const Json::Value& reply(const std::vector<Json::Value>& replies, const char* member) {
        static const Json::Value none;
        for (const Json::Value& r : replies)
            if (r.isMember(member) && r[member].isObject()) return r[member];
        return none;
    }
    // An amount the store holds in memory (the save file is written later for some grants).
    static double money(const Json::Value& d, const char* what) {
        return d["sections"]["progress"]["currencies"][what].asDouble();
    }
    static bool hasPopup(const Json::Value& d, int value) {
        for (const Json::Value& p : d["sections"]["popups"])
            if (p["index"].asInt() == value) return true;
        return false;
    }
    // Every node of a dump tree with this name.
    static void findNodes(const Json::Value& n, const std::string& name, std::vector<Json::Value>& out) {
        if (!n.isObject()) return;
        if (n["name"].asString() == name) out.push_back(n);
        if (n["scene"].isObject()) findNodes(n["scene"], name, out);
        for (const Json::Value& c : n["children"]) findNodes(c, name, out);
    }
    static std::vector<Json::Value> nodes(const Json::Value& d, const std::string& name) {
        std::vector<Json::Value> out;
        findNodes(d, name, out);
        return out;
    }
    static int count(const Json::Value& d, const std::string& name) { return static_cast<int>(nodes(d, name).size()); }
    static bool isPng(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        char sig[4] = {};
        in.read(sig, 4);
        return std::string(sig + 1, 3) == "PNG";
    }

    testing_support::TempDir dir, serverDir;
    testing_support::ChildProcess server;
    int port = 0;
};


// The boot road of a new player from the title to the hub, through the tutorial battle.
inline const std::string kBootRoad =
    "advance 10\ntap_node C_MAINLOADING/signin_button\nrun_until scene Intro_Scene 5\n"
    "server wait 60\nadvance 0.5\ntap_node Intro_Scene/skip_button\n"
    "run_until scene Loading_Scene 5\nrun_until scene INTRO_BATTLE_SCENE 10\n" +
    testing_support::leaveTutorialForHomeText() + "run_until scene Loading_Scene 20\nrun_until scene LOBBY_SCENE_01 10\n";
// The guide's seven lines of a first visit, each tapped once it is written out.
inline std::string guideLines() {
    std::string s;
    for (int i = 0; i < 7; ++i) s += "tap 240 200\nadvance 2\n";
    return s;
}

}  // namespace screens_test
