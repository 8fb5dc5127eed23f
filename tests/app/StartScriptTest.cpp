// The start scripts as a player and a checker use them: stdout carries only the game's JSON
// replies, and a signal to the script reaches the game (which saves) and the server.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>
#include <signal.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::TempDir;

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Runs the scripts against this build, with the player's folders in `scratch` and no display.
std::string environment(const TempDir& scratch) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY THORNWICK_BUILD_DIR=" + testing_support::binaryDir() +
           " XDG_DATA_HOME=" + scratch.path() + " ";
}

TEST(StartScript, RunWithCommandsPrintsOnlyJsonLinesOnStdout) {
    TempDir scratch;
    const auto run = testing_support::runShell("printf 'step 2\\nquit\\n' | " + environment(scratch) +
                                               testing_support::sourceDir() + "/run.sh --commands - 2>" +
                                               scratch.file("stderr.txt"), testing_support::scaledLimit(std::chrono::seconds(110)));
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1, 0) << slurp(scratch.file("stderr.txt"));
    const auto lines = testing_support::splitLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(testing_support::jsonObjectLines(run.out).size(), lines.size()) << run.out;
    EXPECT_NE(lines.back().find("\"exit\":0"), std::string::npos);
    EXPECT_NE(slurp(scratch.file("stderr.txt")).find("run: game server on 127.0.0.1:"), std::string::npos)
        << "the script's own lines go to stderr";
}

// Starts scripts/play.sh headless with the player's folders in `scratch` and sends `command`; the
// reply, which comes once both servers and the game are up (slow on a loaded machine).
std::string startAndSend(ChildProcess& script, const TempDir& scratch, const std::string& command) {
    script.env = {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_DATA_HOME=" + scratch.path()};
    if (!script.spawn("/bin/bash",
                      {testing_support::sourceDir() + "/scripts/play.sh", testing_support::binaryDir(), "--fake-network",
                       "--commands", "-"},
                      true) ||
        !script.writeLine(command))
        return "";
    return script.readLine(testing_support::scaledLimit(std::chrono::seconds(120)));
}

TEST(StartScript, ASignalToTheScriptReachesTheGameAndTheServer) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        TempDir scratch;
        ChildProcess script;
        ASSERT_NE(startAndSend(script, scratch, "progress add gold 5000").find("\"ok\":true"), std::string::npos)
            << script.errorOutput();
        ASSERT_EQ(kill(script.pid, sig), 0);
        const int status = script.waitExit(testing_support::scaledLimit(std::chrono::seconds(60)));
        ASSERT_NE(status, -1) << "the script ended\n" << script.errorOutput();

        // The game wrote its save on the way out, in the player's folder.
        Json::Value save;
        ASSERT_TRUE(Json::Reader().parse(slurp(scratch.path() + "/thornwick/user_data.json"), save));
        EXPECT_DOUBLE_EQ(save["gold"].asDouble(), 5000.0);
        // Neither child is left: both folder locks are free again.
        for (const char* lock : {"/thornwick/thornwick.lock", "/thornwick/server/server.lock"}) {
            const int fd = open((scratch.path() + lock).c_str(), O_RDWR);
            ASSERT_GE(fd, 0) << lock;
            EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << lock << " is still held";
            close(fd);
        }
    }
}

// A process's state letter and parent from /proc/PID/stat ("pid (comm) state ppid ..."; the name
// may hold spaces and brackets, so the fields are read after the last ')'); state 0 when it is gone.
struct ProcStat {
    char state = 0;
    pid_t ppid = 0;
};
ProcStat procStat(const std::string& pid) {
    ProcStat out;
    const std::string stat = slurp("/proc/" + pid + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return out;
    std::istringstream rest(stat.substr(close + 1));
    rest >> out.state >> out.ppid;
    return out;
}

std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> out;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos && procStat(name).ppid == parent)
            out.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return out;
}

std::string executableOf(pid_t pid) {
    std::error_code ec;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
}

// A process's command line, its arguments joined by spaces.
std::string commandOf(pid_t pid) {
    std::string line = slurp("/proc/" + std::to_string(pid) + "/cmdline");
    std::replace(line.begin(), line.end(), '\0', ' ');
    return line;
}

// A handle on a running process, and a signal sent through it (the system calls themselves: the C
// library's wrappers are not in every version's C++ header).
int processHandle(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }
void killThrough(int handle) { syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0); }

// A child of the script the test watches end. It is held by a process handle taken while the
// script still lives: a process number the system hands out again once the process is gone
// (soon, on a machine starting processes by the thousand) never stands for it.
struct Watched {
    std::string what;
    pid_t pid = -1;
    int handle = -1;
    Watched() = default;
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;
    ~Watched() {
        if (handle >= 0) close(handle);
    }
    // Whether it ends within the limit: its handle reads ready once it has ended, reaped or not.
    bool endsWithin(std::chrono::milliseconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{handle, POLLIN, 0};
            const int r = poll(&p, 1, static_cast<int>(std::max<int64_t>(0, left.count())));
            if (r > 0) return true;
            if (r == 0 || errno != EINTR) return false;
        }
    }
};

// kill -9 skips the script's traps, and a test stopped by its time limit takes its script down that
// way (the test support ties the script to the test process): the servers end by themselves then.
TEST(StartScript, AScriptKilledOutrightLeavesNoServerRunning) {
    TempDir scratch;
    ChildProcess script;
    ASSERT_NE(startAndSend(script, scratch, "step 1").find("\"ok\":true"), std::string::npos) << script.errorOutput();
    // The two servers among the script's children, known by what they run (a child of a moment,
    // a subshell or a sleep, is neither).
    std::vector<std::unique_ptr<Watched>> servers;
    const std::string serverExe = fs::weakly_canonical(testing_support::serverExecutable()).string();
    for (pid_t child : childrenOf(script.pid)) {
        auto watched = std::make_unique<Watched>();
        if (executableOf(child) == serverExe) watched->what = "the game server";
        else if (commandOf(child).find("chat-server.js") != std::string::npos) watched->what = "the chat server";
        else continue;
        watched->pid = child;
        watched->handle = processHandle(child);
        // Still the script's child once held: the handle is that very process.
        if (watched->handle >= 0 && procStat(std::to_string(child)).ppid == script.pid) servers.push_back(std::move(watched));
    }
    ASSERT_EQ(servers.size(), 2u) << "the game server and the chat server under the script";

    ASSERT_EQ(kill(script.pid, SIGKILL), 0);
    script.waitExit();
    for (const auto& server : servers) {
        // The game server stops as on SIGTERM (its last checkpoint flushes to disk, slow on a busy
        // one); the chat server as its standard input closes.
        const bool ended = server->endsWithin(testing_support::scaledLimit(std::chrono::seconds(60)));
        EXPECT_TRUE(ended) << server->what << " (process " << server->pid << ") outlived the script";
        if (!ended) killThrough(server->handle);  // a failing run leaves none behind
    }
    // The game server stopped on its own way out: its folder's lock is free.
    const int fd = open((scratch.path() + "/thornwick/server/server.lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << "the server's lock is still held";
    close(fd);
}

std::string playScript() { return "/bin/bash " + testing_support::sourceDir() + "/scripts/play.sh " + testing_support::binaryDir(); }

int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

unsigned modeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
}

TEST(StartScript, TheScriptMakesTheGamesModesAndFindsTheChatLog) {
    TempDir scratch;
    const auto run = testing_support::runShell("printf 'advance 4\\nquit\\n' | " + environment(scratch) + playScript() +
                                               " --fake-network --commands - 2>" + scratch.file("stderr.txt"));
    const std::string err = slurp(scratch.file("stderr.txt"));
    ASSERT_EQ(exitCode(run.status), 0) << err;
    const std::string save = scratch.path() + "/thornwick";
    EXPECT_EQ(modeOf(save), 0700u);
    EXPECT_EQ(modeOf(save + "/server"), 0700u);
    EXPECT_EQ(modeOf(save + "/user_data.json"), 0600u);
    EXPECT_EQ(err.find("sed:"), std::string::npos) << err;
    EXPECT_NE(slurp(save + "/server/server.log").find("listening 127.0.0.1:"), std::string::npos);
}

TEST(StartScript, ASecondStartRefusedByTheRunningServerLeavesItsLogWhole) {
    TempDir scratch;
    ChildProcess first;
    ASSERT_NE(startAndSend(first, scratch, "step 1").find("\"ok\":true"), std::string::npos) << first.errorOutput();
    const std::string log = scratch.path() + "/thornwick/server/server.log";
    const std::string before = slurp(log);
    ASSERT_NE(before.find("listening 127.0.0.1:"), std::string::npos) << before;

    const auto second = testing_support::runShell("printf 'quit\\n' | " + environment(scratch) + playScript() +
                                                  " --fake-network --commands - 2>&1");
    EXPECT_EQ(exitCode(second.status), 2) << second.out;
    EXPECT_NE(second.out.find("already running on the data folder"), std::string::npos) << second.out;
    EXPECT_EQ(slurp(log).substr(0, before.size()), before) << "the running server's log is untouched";
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path() + "/thornwick/server"))
        EXPECT_EQ(entry.path().filename().string().rfind("server.log.start-", 0), std::string::npos)
            << entry.path() << ": the refused start leaves no log of its own behind";

    ASSERT_TRUE(first.writeLine("step 1"));
    EXPECT_NE(first.readLine().find("\"ok\":true"), std::string::npos) << "the first start plays on";
    ASSERT_TRUE(first.writeLine("quit"));
    EXPECT_EQ(exitCode(first.waitExit(std::chrono::seconds(60))), 0);
}

TEST(StartScript, AReadOnlyDataFolderIsTheGamesRefusal) {
    TempDir scratch;
    const std::string home = scratch.file("home");
    fs::create_directories(home);
    // Root writes into read-only folders: the player is nobody then.
    std::string player;
    if (geteuid() == 0) {
        chmod(scratch.path().c_str(), 0755);
        ASSERT_EQ(chown(home.c_str(), 65534, 65534), 0);
        player = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    chmod(home.c_str(), 0500);
    const auto run = testing_support::runShell("printf 'quit\\n' | env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + home +
                                               " " + player + playScript() + " --fake-network --commands - 2>&1");
    chmod(home.c_str(), 0700);
    EXPECT_EQ(exitCode(run.status), 2) << run.out;
    EXPECT_NE(run.out.find("thornwick: the save folder cannot be used: cannot create " + home + "/thornwick/server: "
                           "Permission denied"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("mkdir:"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_empty(home));
}

}  // namespace
