// The start script as a player runs it: it starts the local game server, the game reaches it
// with the keys the server generated, and the server stops with the game.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <httplib.h>
#include <json/json.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

std::vector<Json::Value> play(const testing_support::TempDir& dir, const std::string& script) {
    std::ofstream(dir.file("cmds.txt")) << script;
    const std::string cmd = "THORNWICK_SERVER_DATA=" + dir.file("server") + " " + testing_support::sourceDir() +
                            "/scripts/play.sh " + testing_support::binaryDir() + " --headless --writable " + dir.file("game") +
                            " --commands " + dir.file("cmds.txt") + " 2>" + dir.file("err.log");
    return testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
}

TEST(PlayScript, TheGameReachesTheServerItStartedAndTheServerStopsWithIt) {
    testing_support::TempDir dir;
    auto replies = play(dir, "server send settings\nserver send ping\nserver wait 30\nserver\nquit\n");
    std::ifstream errIn(dir.file("err.log"));
    std::string err((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
    ASSERT_GE(replies.size(), 4u) << err.substr(0, 4000);
    const Json::Value& s = replies[3]["server"];
    ASSERT_TRUE(s.isObject()) << Json::FastWriter().write(replies[3]);
    EXPECT_TRUE(s["guild_open"].asBool());  // the settings key matched the server's own
    EXPECT_GT(s["server_time"].asInt(), 0);
    std::smatch m;
    std::string base = s["base_address"].asString();
    ASSERT_TRUE(std::regex_match(base, m, std::regex("http://127\\.0\\.0\\.1:(\\d+)/thornwick/"))) << base;

    // The game is gone, and so is the server it started.
    httplib::Client c("127.0.0.1", std::stoi(m[1]));
    c.set_connection_timeout(1, 0);
    EXPECT_FALSE(c.Post("/thornwick/test2.php", "", "text/plain"));
    // The server kept its data where the script said.
    EXPECT_TRUE(std::ifstream(dir.file("server/settings.json")).good());
}

}  // namespace
