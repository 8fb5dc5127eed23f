// The executable as the start scripts run it: a fresh data folder, --port 0, readiness line.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

using Child = testing_support::ChildProcess;

// Starts the server with args; returns the line it printed first.
std::string start(Child& child, const std::vector<std::string>& args) {
    return child.start(testing_support::serverExecutable(), args);
}

TEST(ServerProcess, StartsOnAFreshFolderPrintsItsPortAndStopsOnSigterm) {
    testing_support::TempDir dir;
    Child child;
    std::string line = start(child, {"--data", dir.file("data"), "--port", "0"});
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, std::regex("listening 127\\.0\\.0\\.1:(\\d+)\n"))) << line;
    int port = std::stoi(m[1]);

    httplib::Client client("127.0.0.1", port);
    auto r = client.Post("/thornwick/test2.php", "", "text/plain");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_GT(std::stoll(r->body), 0);
    // Without --test-mode the test controls do not exist.
    auto clock = client.Post("/__test/clock", "offset=86400", "text/plain");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->status, 404);

    // settings.json: private, with the six keys in their forms.
    struct stat st{};
    ASSERT_EQ(stat(dir.file("data/settings.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    Json::Value s;
    std::ifstream in(dir.file("data/settings.json"));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &s, nullptr));
    struct Key {
        const char* name;
        const char* form;
    } keys[] = {
        {"client_key", "[a-z]{8}[0-9]{4}"},      {"game_setting_key", "[a-z0-9-]{11}"},
        {"arena_result_key", "[a-z]{10}"},       {"raid_result_key", "[a-z]{11}"},
        {"tower_result_key", "[a-z]{10}"},       {"attendance_key", "[a-z]{8}[0-9]{2}"},
    };
    for (const auto& k : keys)
        EXPECT_TRUE(std::regex_match(s[k.name].asString(), std::regex(k.form))) << k.name << "=" << s[k.name];
    EXPECT_TRUE(std::ifstream(dir.file("data/game.sqlite3")).good());

    ASSERT_EQ(kill(child.pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    child.pid = -1;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The database, its log and its index file are the owner's alone while the server runs, on a
// fresh folder and on one an older server left readable to others.
TEST(ServerProcess, TheDatabaseFilesAreTheOwnersAlone) {
    testing_support::TempDir dir;
    auto modeOf = [&](const std::string& name) {
        struct stat st{};
        return stat(dir.file("data/" + name).c_str(), &st) == 0 ? st.st_mode & 0777 : 01000u;
    };
    auto check = [&](const char* when) {
        Child child;
        ASSERT_FALSE(start(child, {"--data", dir.file("data"), "--port", "0"}).empty()) << when;
        for (const char* f : {"game.sqlite3", "game.sqlite3-wal", "game.sqlite3-shm"})
            EXPECT_EQ(modeOf(f), 0600u) << f << ", " << when;
    };
    check("a fresh folder");
    ASSERT_EQ(chmod(dir.file("data/game.sqlite3").c_str(), 0644), 0);
    { std::ofstream(dir.file("data/game.sqlite3-wal")); }  // an empty log: nothing to recover
    ASSERT_EQ(chmod(dir.file("data/game.sqlite3-wal").c_str(), 0644), 0);
    check("files left readable");
}

TEST(ServerProcess, KeysSurviveARestartAndEnvironmentOverrides) {
    testing_support::TempDir dir;
    std::string first;
    {
        Child child;
        ASSERT_FALSE(start(child, {"--data", dir.file("data"), "--port", "0"}).empty());
        std::ifstream in(dir.file("data/settings.json"));
        Json::Value s;
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &s, nullptr));
        first = s["game_setting_key"].asString();
    }
    setenv("THORNWICK_SETTING_GAME_SETTING_KEY", "envkey-0001", 1);
    Child child;
    std::string line = start(child, {"--data", dir.file("data"), "--port", "0"});
    unsetenv("THORNWICK_SETTING_GAME_SETTING_KEY");
    int port = std::stoi(line.substr(line.rfind(':') + 1));
    httplib::Client client("127.0.0.1", port);
    auto env = client.Post("/thornwick/game_setting.php?", "secret_key=envkey-0001", "text/plain");
    auto file = client.Post("/thornwick/game_setting.php?", "secret_key=" + first, "text/plain");
    ASSERT_TRUE(env && file);
    EXPECT_EQ(env->body.substr(0, 1), "{");
    EXPECT_EQ(file->body, "password error");
    // The override is not written back into the file.
    std::ifstream in(dir.file("data/settings.json"));
    Json::Value s;
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &s, nullptr));
    EXPECT_EQ(s["game_setting_key"].asString(), first);
}

TEST(ServerProcess, RefusesBadArguments) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--port", "0"},
                                          std::vector<std::string>{"--data", "/tmp/x", "--port", "70000"},
                                          std::vector<std::string>{"--data", "/tmp/x", "--bogus"}}) {
        Child child;
        EXPECT_EQ(start(child, args), "");
        int status = 0;
        waitpid(child.pid, &status, 0);
        child.pid = -1;
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
    }
}

// --parent names the server's own parent: the true parent lets it serve, a running process that
// is not its parent is a bad option (exit 2 with the reason, before listening), and a parent
// already gone stops it at once.
TEST(ServerProcess, TheParentOptionNamesTheServersOwnParent) {
    testing_support::TempDir dir;
    const std::vector<std::string> base = {"--data", dir.file("data"), "--port", "0", "--parent"};
    auto with = [&](pid_t pid) {
        std::vector<std::string> args = base;
        args.push_back(std::to_string(pid));
        return args;
    };
    {
        Child server;
        std::string line = start(server, with(getpid()));
        ASSERT_TRUE(std::regex_match(line, std::regex("listening 127\\.0\\.0\\.1:\\d+\n"))) << line;
        httplib::Client client("127.0.0.1", std::stoi(line.substr(line.rfind(':') + 1)));
        auto r = client.Post("/thornwick/test2.php", "", "text/plain");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    {
        Child other;  // running all along, but not the server's parent
        ASSERT_TRUE(other.spawn("/bin/sleep", {"60"}));
        Child server;
        EXPECT_EQ(start(server, with(other.pid)), "");
        int status = server.waitExit();
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_NE(server.errorOutput().find("--parent " + std::to_string(other.pid) + " is a running process"),
                  std::string::npos)
            << server.errorOutput();
    }
    {
        pid_t gone = fork();
        if (gone == 0) _exit(0);
        ASSERT_GT(gone, 0);
        ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
        Child server;
        start(server, with(gone));
        int status = server.waitExit();
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << server.errorOutput();
    }
}

}  // namespace
