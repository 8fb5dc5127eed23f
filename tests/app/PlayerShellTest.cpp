// The game as a player meets it, through the real executable: where the save lives, that every
// way of ending a run writes it, one game per save folder, and the start-up refusals.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::TempDir;

// A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

Json::Value parseFile(const std::string& path) {
    Json::Value v;
    // The parse result is not checked. For a missing file the value stays null, and jsoncpp reads
    // members of null as false or 0, so the caller's own expectation reports the problem.
    Json::Reader().parse(slurp(path), v);
    return v;
}

// A headless run fed `script` on stdin; its JSON replies, its stderr and its exit status.
struct GameRun {
    std::vector<Json::Value> replies;
    std::string err;
    // The raw wait status, to be read through exitCode(); -1 until a run has filled it.
    int status = -1;
};

GameRun runGame(const TempDir& scratch, const std::string& args, const std::string& script) {
    // Each run in the same scratch folder overwrites script.txt and stderr.txt, so the error text
    // is copied into the result before the next run can replace it.
    std::ofstream(scratch.file("script.txt")) << script;
    const std::string cmd = testing_support::gameExecutable() + " --headless --fake-network " + args + " --commands - < " +
                            scratch.file("script.txt") + " 2>" + scratch.file("stderr.txt");
    auto shell = testing_support::runShell(cmd);
    return {testing_support::jsonObjectLines(shell.out), slurp(scratch.file("stderr.txt")), shell.status};
}

// A run ended by a signal gives -1, which equals none of the exit codes the tests expect.
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// The title's first-run save, made once, so later runs start from a returning player's file.
void firstRun(const TempDir& scratch, const std::string& save) {
    // Four seconds of game time are enough for the title to write its first-run save. The ASSERT
    // macros return without a value, so this helper has to stay void, and a failure ends only the
    // helper.
    GameRun r = runGame(scratch, "--writable " + save, "advance 4\nquit\n");
    ASSERT_EQ(exitCode(r.status), 0) << r.err;
    ASSERT_TRUE(parseFile(save + "/user_data.json")["first"].asBool());
}

// The progress a second run sees: gold, hero 0's experience and the inventory size.
struct Seen {
    // -1 means "not read", which keeps a failed read apart from a real zero.
    double gold = -1, exp = -1;
    int items = -1;
};

// Starts a new process on the save folder, so the values it returns have been through the file on
// disk and are not left over in the memory of the run under test.
Seen readBack(const TempDir& scratch, const std::string& save) {
    GameRun r = runGame(scratch, "--writable " + save, "progress\nitems\nquit\n");
    Seen s;
    // Without both replies the -1 defaults go back, and the caller's comparisons fail instead of
    // indexing past the end.
    if (r.replies.size() < 2) return s;
    s.gold = r.replies[0]["progress"]["currencies"]["gold"].asDouble();
    s.exp = r.replies[0]["progress"]["heroes"][0]["exp"].asDouble();
    s.items = static_cast<int>(r.replies[1]["items"]["inventory"].size());
    return s;
}

// On top of a first-run save these must read back as gold 1000 + 5000 = 6000, experience 50 for
// hero 0 and one inventory item. Each line is one command with one reply, which the signalled runs
// rely on.
const char* const kGrants = "progress add gold 5000\nitem_craft 0 1 2\nprogress exp 0 50\n";

TEST(PlayerShell, WindowRunsSaveInThePlayersDataFolderAndTheNextLaunchReadsIt) {
    TempDir scratch;
    ChildProcess window;
    // No display and no usable video driver: the window run falls back to stepping frames.
    window.env = {"XDG_DATA_HOME=" + scratch.path(), "SDL_VIDEODRIVER=none", "DISPLAY=", "WAYLAND_DISPLAY="};
    ASSERT_TRUE(window.spawn(testing_support::gameExecutable(), {"--fake-network", "--frames", "300"}));
    ASSERT_EQ(window.waitExit(std::chrono::seconds(60)), 0);
    // With no --writable the save goes into a thornwick folder under XDG_DATA_HOME, which the
    // environment above points at the scratch folder.
    const std::string save = scratch.path() + "/thornwick";
    struct stat st {};
    ASSERT_EQ(stat(save.c_str(), &st), 0) << "the default save folder was made";
    // The mask drops the file type bits from st_mode; what remains must give access to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_TRUE(parseFile(save + "/user_data.json")["first"].asBool());

    // Changes the save between the two window launches, so that the last check can tell a save
    // that was read from one that was written anew.
    GameRun grant = runGame(scratch, "--writable " + save, "progress add gold 5000\nquit\n");
    ASSERT_EQ(exitCode(grant.status), 0) << grant.err;

    // A second window launch reads that save: it writes no first-run defaults over it.
    ChildProcess again;
    again.env = window.env;
    ASSERT_TRUE(again.spawn(testing_support::gameExecutable(), {"--fake-network", "--frames", "300"}));
    ASSERT_EQ(again.waitExit(std::chrono::seconds(60)), 0);
    // 1000 from the first run plus the granted 5000. Defaults written over the save would show
    // 1000 again.
    EXPECT_DOUBLE_EQ(parseFile(save + "/user_data.json")["gold"].asDouble(), 6000.0);
}

TEST(PlayerShell, CommandsDriveTheWindowToo) {
    TempDir scratch;
    ChildProcess window;
    // A window on SDL's offscreen driver: the loop runs as with a display. Under the leak checker
    // no window opens (the driver's own libraries leak at exit), so the commands drive the run
    // that stands in for the window.
#ifdef THORNWICK_SANITIZE
    window.env = {"SDL_VIDEODRIVER=none", "DISPLAY=", "WAYLAND_DISPLAY="};
#else
    window.env = {"SDL_VIDEODRIVER=offscreen", "DISPLAY=", "WAYLAND_DISPLAY="};
#endif
    ASSERT_TRUE(window.spawn(testing_support::gameExecutable(),
                             {"--fake-network", "--writable", scratch.file("save"), "--commands", "-"}, true));
    ASSERT_TRUE(window.writeLine("step 3"));
    // The first answer can only come once the game has started, so it gets a limit of its own; the
    // next read uses the default.
    const std::string reply = window.readLine(std::chrono::seconds(60));
    EXPECT_NE(reply.find("\"ok\":true"), std::string::npos) << reply;
    ASSERT_TRUE(window.writeLine("progress add gold 5000"));
    EXPECT_NE(window.readLine().find("\"ok\":true"), std::string::npos);
    ASSERT_TRUE(window.writeLine("quit"));
    std::string last;
    // Reads until an empty result and keeps the line before it, which is the exit report.
    for (std::string line; !(line = window.readLine()).empty();) last = line;
    EXPECT_NE(last.find("\"exit\":0"), std::string::npos) << "the last line reports the exit: " << last;
    EXPECT_EQ(exitCode(window.waitExit(std::chrono::seconds(60))), 0);
    // The expected 5000 holds no first-run 1000: the grant comes after only three steps on a new
    // save folder, not after the seconds of title time that firstRun() allows.
    EXPECT_DOUBLE_EQ(parseFile(scratch.file("save") + "/user_data.json")["gold"].asDouble(), 5000.0);
}

TEST(PlayerShell, HeadlessWithoutAWritableFolderSaysWhereItSaves) {
    TempDir scratch;
    // The empty argument string leaves --writable out, which is what brings up the notice.
    GameRun r = runGame(scratch, "", "quit\n");
    EXPECT_EQ(exitCode(r.status), 0);
    EXPECT_NE(r.err.find("no --writable given: this headless run saves into the fresh folder /tmp/thornwick-"),
              std::string::npos)
        << r.err;
}

struct Ending {
    const char* name;
    const char* tail;  // commands after the grants ("" = the run is signalled instead)
    // 0 when the commands or the end of the input finish the run; otherwise the signal sent once
    // every command has been answered.
    int signal;
};
// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

// One ending a case: each is three launches of the game, which a loaded machine running the
// sanitizer build takes its time over.
class EveryWayOfEndingARun : public testing::TestWithParam<Ending> {};

// Starts from a returning player's save, applies the grants, ends the run in the way the case
// names, and then lets a separate process read the result. What counts is therefore what reached
// the disk.
TEST_P(EveryWayOfEndingARun, WritesTheSave) {
    const Ending& e = GetParam();
    TempDir scratch;
    const std::string save = scratch.file("save");
    firstRun(scratch, save);
    if (e.signal == 0) {
        // The whole script is redirected from a file here, so for the case with an empty tail the
        // run ends when that file does.
        GameRun r = runGame(scratch, "--writable " + save, std::string(kGrants) + e.tail);
        ASSERT_EQ(exitCode(r.status), 0) << r.err;
        ASSERT_EQ(r.replies.back()["exit"].asInt(), 0);
    } else {
        ChildProcess game;
        ASSERT_TRUE(game.spawn(testing_support::gameExecutable(),
                               {"--headless", "--fake-network", "--writable", save, "--commands", "-"}, true));
        std::istringstream lines(std::string(kGrants) + e.tail);
        for (std::string line; std::getline(lines, line);) {
            ASSERT_TRUE(game.writeLine(line));
            // Waiting for each reply means that the grants have been carried out before the signal
            // goes out. Without the wait the signal could arrive between two commands.
            ASSERT_NE(game.readLine().find("\"ok\":true"), std::string::npos) << line;
        }
        ASSERT_EQ(kill(game.pid, e.signal), 0);
        const int status = game.waitExit();
        // SIGKILL cannot be caught, so no clean exit can be asked for. That case depends on the
        // background command, answered before the kill, having written the save.
        if (e.signal != SIGKILL) {
            EXPECT_EQ(exitCode(status), 0) << "a signalled run ends cleanly once the save is written\n"
                                           << game.errorOutput();
        }
    }
    const Seen s = readBack(scratch, save);
    EXPECT_DOUBLE_EQ(s.gold, 6000.0) << "first-run 1000 + 5000";
    EXPECT_DOUBLE_EQ(s.exp, 50.0);
    EXPECT_EQ(s.items, 1) << "the crafted item";
}

// The lambda turns the case name into part of the test name, so the names must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlayerShell, EveryWayOfEndingARun,
                         testing::Values(Ending{"quit", "quit\n", 0}, Ending{"endOfInput", "", 0},
                                         Ending{"backgroundThenKilled", "background\n", SIGKILL},
                                         Ending{"SIGTERM", "", SIGTERM}, Ending{"SIGINT", "", SIGINT}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST(PlayerShell, ASecondGameOnTheSameSaveFolderRefusesAndTheFirstPlaysOn) {
    TempDir scratch;
    const std::string save = scratch.file("save");
    ChildProcess first;
    ASSERT_TRUE(first.spawn(testing_support::gameExecutable(),
                            {"--headless", "--fake-network", "--writable", save, "--commands", "-"}, true));
    // The reply proves that the first game is up and using the folder before the second one
    // starts; otherwise either of them could get there first.
    ASSERT_TRUE(first.writeLine("step 1"));
    ASSERT_NE(first.readLine().find("\"ok\":true"), std::string::npos);

    GameRun second = runGame(scratch, "--writable " + save, "progress add gold 5\nquit\n");
    EXPECT_EQ(exitCode(second.status), 2);
    EXPECT_TRUE(second.replies.empty()) << "the second game never starts";
    // The refusal must name the process id of the running game, so this also checks that the id it
    // reports is that of the spawned process.
    EXPECT_NE(second.err.find("another game (process " + std::to_string(first.pid) +
                              ") is already running on the save folder " + save),
              std::string::npos)
        << second.err;

    ASSERT_TRUE(first.writeLine("step 1"));
    EXPECT_NE(first.readLine().find("\"ok\":true"), std::string::npos) << "the first game still answers";
    ASSERT_TRUE(first.writeLine("quit"));
    EXPECT_EQ(exitCode(first.waitExit()), 0);

    // Its lock goes with it: the folder is free again.
    EXPECT_EQ(exitCode(runGame(scratch, "--writable " + save, "quit\n").status), 0);
}

TEST(PlayerShell, ASecondServerOnTheSameDataFolderRefusesAndTheFirstServesOn) {
    TempDir scratch;
    ChildProcess first;
    // Port 0 lets the system choose a free port, and the line the server prints names the address
    // it got.
    const std::string line = first.start(testing_support::serverExecutable(), {"--data", scratch.path(), "--port", "0"});
    ASSERT_EQ(line.rfind("listening 127.0.0.1:", 0), 0u) << line;

    // The second server asks for port 0 as well, so the two cannot clash over a port and the
    // shared data folder is the only reason left to refuse.
    const auto second = testing_support::runShell(testing_support::serverExecutable() + " --data " + scratch.path() +
                                                  " --port 0 2>&1");
    EXPECT_EQ(exitCode(second.status), 2);
    EXPECT_NE(second.out.find("another server (process " + std::to_string(first.pid) +
                              ") is already running on the data folder " + scratch.path()),
              std::string::npos)
        << second.out;
    EXPECT_EQ(second.out.find("listening"), std::string::npos);
    // Signal 0 delivers nothing; kill() only reports whether the process exists.
    EXPECT_EQ(kill(first.pid, 0), 0) << "the first server still runs";
    first.stop();
}

TEST(PlayerShell, WithoutAServerTheGameSaysOnceThatItPlaysOffline) {
    TempDir scratch;
    // Stderr and the screen both say it: a toast over the title once the first exchange failed,
    // gone again later while every other exchange fails too.
    std::ofstream(scratch.file("script.txt")) << "run_until log offline_notice_shown 30\nadvance 0.7\ndump-json " << scratch.file("first.json")
                                              << "\nadvance 8\ndump-json " << scratch.file("later.json") << "\nquit\n";
    // Port 1 on loopback: nothing listens, every exchange fails at once.
    const auto run = testing_support::runShell(
        "THORNWICK_SETTING_GAME_SERVER_TEST_URL=http://127.0.0.1:1/thornwick/ "
        "THORNWICK_SETTING_GUILD_SERVER_TEST_URL=http://127.0.0.1:1/guild/ " +
        testing_support::gameExecutable() + " --headless --writable " + scratch.file("save") + " --commands - < " +
        scratch.file("script.txt") + " 2>" + scratch.file("stderr.txt"));
    const std::string err = slurp(scratch.file("stderr.txt"));
    EXPECT_EQ(exitCode(run.status), 0) << err;
    size_t told = 0;
    // Each search starts one character past the last match, so every occurrence in the log is
    // counted, not just the first.
    for (size_t at = err.find("playing offline"); at != std::string::npos; at = err.find("playing offline", at + 1)) ++told;
    EXPECT_EQ(told, 1u) << err;
    EXPECT_NE(err.find("thornwick: the game server cannot be reached ("), std::string::npos) << err;
    // Counts the toast messages in a dump that mention offline play; each comparison adds 1 or 0.
    const auto shownOffline = [](const Json::Value& dump) {
        int n = 0;
        for (const Json::Value& m : dump["sections"]["toasts"]["messages"])
            n += m.asString().find("playing offline") != std::string::npos;
        return n;
    };
    // The first dump is taken 0.7 seconds after the notice is logged, the second another 8 seconds
    // later, when the toast has to be gone.
    EXPECT_EQ(shownOffline(parseFile(scratch.file("first.json"))), 1) << slurp(scratch.file("first.json")).substr(0, 300);
    EXPECT_EQ(shownOffline(parseFile(scratch.file("later.json"))), 0) << "said once, not again at every failure";
}

TEST(PlayerShell, HelpPrintsTheUsageOnStdoutAndExitsZero) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        TempDir scratch;
        // The save folder is named on the command line as well, so the check below shows that help
        // ends the run before that folder is made.
        const auto run = testing_support::runShell("cd " + scratch.path() + " && " + testing_support::gameExecutable() + " " +
                                                   flag + " --writable " + scratch.file("save") + " 2>&1");
        EXPECT_EQ(exitCode(run.status), 0) << run.out;
        EXPECT_EQ(run.out.rfind("usage: thornwick ", 0), 0u) << run.out;
        for (const char* option : {"--headless", "--resources DIR", "--writable DIR", "--frame WxH", "--language CODE",
                                   "--seed N", "--clock EPOCH", "--commands FILE|-", "--frames N", "--shots-every K",
                                   "--shots DIR", "--fake-network", "--gallery", "--demo", "--help"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
        EXPECT_EQ(run.out.find("unknown option"), std::string::npos);
        EXPECT_FALSE(fs::exists(scratch.file("save"))) << "help starts nothing";
    }
    // The order of the redirections matters: standard error is joined to the pipe first and only
    // then is standard output discarded. The other way round both would be lost.
    const auto bad = testing_support::runShell(testing_support::gameExecutable() + " --no-such-option 2>&1 >/dev/null");
    EXPECT_EQ(exitCode(bad.status), 2);
    EXPECT_NE(bad.out.find("thornwick: unknown option --no-such-option\nusage: thornwick "), std::string::npos) << bad.out;
}

TEST(PlayerShell, StartUpRefusalsExitTwoBeforeWritingAnything) {
    TempDir scratch;
    const std::string data = testing_support::sourceDir() + "/data";
    // A data set whose level table was cut short mid-row.
    const std::string cut = scratch.file("cut");
    fs::create_directories(cut);
    // These are real copies and not links, because level.xml is cut below and writing through a
    // link would change the source data set.
    for (const char* sub : {"game_data", "game_text", "game_sounds"})
        fs::copy(data + "/" + sub, cut + "/" + sub, fs::copy_options::recursive);
    // The text is read into memory first, since opening the file with trunc empties it.
    const std::string level = slurp(cut + "/game_data/level.xml");
    std::ofstream(cut + "/game_data/level.xml", std::ios::trunc) << level.substr(0, level.size() / 2);
    fs::create_directories(scratch.file("empty"));
    std::ofstream(scratch.file("plain")) << "not a folder";

    struct Case {
        const char* name;
        std::string args;
        std::string save;      // must hold no save afterwards
        std::string message;
    };
    const Case cases[] = {
        {"no data set", "--resources " + scratch.file("empty"), scratch.file("s1"),
         "the data set is not in " + scratch.file("empty") + ": game_data/armor.xml is missing"},
        {"a table that does not parse", "--resources " + cut, scratch.file("s2"),
         cut + "/game_data/level.xml does not parse: line "},
        {"save folder is a plain file", "", scratch.file("plain"), scratch.file("plain") + " is not a folder"},
        {"save folder under a plain file", "", scratch.file("plain") + "/save",
         "cannot create " + scratch.file("plain") + "/save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun r = runGame(scratch, c.args + " --writable " + c.save, "progress add gold 5\nquit\n");
        EXPECT_EQ(exitCode(r.status), 2);
        EXPECT_TRUE(r.replies.empty());
        EXPECT_NE(r.err.find("thornwick: "), std::string::npos);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // For the cases where the save path is a plain file or lies under one, exists() answers
        // false, so the same check fits every row.
        EXPECT_FALSE(fs::exists(c.save + "/user_data.json"));
        EXPECT_FALSE(fs::exists(c.save + "/thornwick.lock"));
    }
    EXPECT_FALSE(fs::exists(scratch.file("s1"))) << "a refused start makes no save folder";
}

// Root reads and writes every file whatever its mode: the player's mistakes are made as nobody.
std::string asPlayer(const TempDir& scratch, const std::string& save) {
    // Without root the file modes already apply to this user, so no prefix is needed and the game
    // runs directly.
    if (geteuid() != 0) return "";
    // Lets the other user pass through the scratch folder to reach the save below it.
    chmod(scratch.path().c_str(), 0755);
    // lchown changes a link itself and not its target. The iterator visits only what is inside the
    // folder, so the folder needs the separate call that follows.
    for (const auto& e : fs::recursive_directory_iterator(save)) lchown(e.path().c_str(), 65534, 65534);
    lchown(save.c_str(), 65534, 65534);
    // The trailing space lets callers put this straight before the executable. The supplementary
    // groups are cleared too, so that no group of root's still grants access.
    return "setpriv --reuid=65534 --regid=65534 --clear-groups ";
}

TEST(PlayerShell, ASaveFolderThePlayerCannotUseIsRefusedAtStart) {
    struct Case {
        const char* name;
        void (*spoil)(const std::string& save);  // after the folder went to the player
        const char* message;
    } cases[] = {
        {"a read-only folder", [](const std::string& save) { chmod(save.c_str(), 0500); }, "cannot write in "},
        {"a save file the player cannot read",
         [](const std::string& save) {
             // As root, the file goes back to root with mode 0600, which shuts out the player's
             // user. Otherwise the player owns the file, and mode 0 is what denies the read.
             lchown((save + "/user_data.json").c_str(), 0, 0);
             chmod((save + "/user_data.json").c_str(), geteuid() == 0 ? 0600 : 0);
         },
         "cannot read "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir scratch;
        const std::string save = scratch.file("save");
        firstRun(scratch, save);
        // Taken before the folder is spoiled, while the file can still be read.
        const std::string before = slurp(save + "/user_data.json");
        const std::string player = asPlayer(scratch, save);
        c.spoil(save);
        std::ofstream(scratch.file("script.txt")) << "progress add gold 5\nquit\n";
        const auto run = testing_support::runShell(player + testing_support::gameExecutable() +
                                                   " --headless --fake-network --writable " + save + " --commands - < " +
                                                   scratch.file("script.txt") + " 2>" + scratch.file("stderr.txt"));
        const std::string err = slurp(scratch.file("stderr.txt"));
        // Access is restored before the checks, because an unprivileged user could not read a file
        // with mode 0 back, nor could entries be removed from a folder with mode 0500.
        chmod(save.c_str(), 0700);
        chmod((save + "/user_data.json").c_str(), 0600);
        EXPECT_EQ(exitCode(run.status), 2) << err;
        EXPECT_NE(err.find(std::string("the save folder cannot be used: ") + c.message + save), std::string::npos) << err;
        // A refused start must leave the save byte for byte as it was, and the loop below also
        // rules out a copy set aside under a .damaged- name.
        EXPECT_EQ(slurp(save + "/user_data.json"), before) << "nothing set aside or rolled back";
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(save)) names.push_back(e.path().filename());
        for (const auto& n : names) EXPECT_EQ(n.find(".damaged-"), std::string::npos) << n;
    }
}

TEST(PlayerShell, AFileSizeLimitFailsTheWriteInsteadOfKillingTheGame) {
    struct Case {
        const char* name;
        int blocks;  // the shell's file-size limit, in 512-byte blocks
        int code;
        const char* message;
    } cases[] = {
        // The start-up probe itself cannot be written: a refusal, and no probe left behind.
        {"no file may grow", 0, 2, "cannot write in "},
        // The probe and the small files fit; the save does not: the exit reports it.
        {"the save outgrows the limit", 2, 1, "the save could not be written to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir scratch;
        const std::string save = scratch.file("save");
        firstRun(scratch, save);
        const std::string before = slurp(save + "/user_data.json");
        // Two blocks are 2 x 512 = 1024 bytes. A save above 2048 bytes is over the limit even in a
        // shell that counts blocks of 1024 bytes.
        ASSERT_GT(before.size(), 2048u);
        std::ofstream(scratch.file("script.txt")) << "progress add gold 5000\nquit\n";
        // Standard error on the pipe: the limit would cut a file holding it.
        const auto run = testing_support::runShell("ulimit -f " + std::to_string(c.blocks) + "; exec " +
                                                   testing_support::gameExecutable() + " --headless --fake-network --writable " +
                                                   save + " --commands - < " + scratch.file("script.txt") + " 2>&1 >/dev/null");
        const std::string& err = run.out;
        // By default the system ends a process that writes past its file-size limit with a signal.
        // A normal exit shows that the game got a failed write instead.
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
        EXPECT_EQ(WEXITSTATUS(run.status), c.code) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(slurp(save + "/user_data.json"), before) << "the old save stays whole";
        // Neither the start-up probe nor a half-written temporary file may stay behind in the
        // folder.
        for (const auto& e : fs::directory_iterator(save)) {
            const std::string name = e.path().filename();
            EXPECT_EQ(name.find(".write-test-"), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        }
    }
}

TEST(PlayerShell, ASaveThatCannotBeWrittenDuringPlayIsShownOnceAndFailsTheExit) {
    TempDir scratch;
    const std::string save = scratch.file("save");
    // A folder where the save file should be: every rename onto it fails, even for root.
    fs::create_directories(save + "/user_data.json");
    GameRun r = runGame(scratch, "--writable " + save,
                    "advance 4\ndump-json\nprogress add gold 5\nbackground\nforeground\ndump-json\nquit\n");
    // Seven commands give at least seven replies: index 1 is the first dump-json and index 5 the
    // second, after the trip to the background and back.
    ASSERT_GE(r.replies.size(), 7u);
    auto popups = [](const Json::Value& dump) { return dump["dump"]["sections"]["popups"]; };
    // The first dump must already show one box, before the grant and the trip to the background
    // give the save further occasions to fail.
    const Json::Value first = popups(r.replies[1]);
    ASSERT_EQ(first.size(), 1u) << first;
    EXPECT_EQ(popups(r.replies[5]).size(), 1u) << "failing again shows no second box";
    const std::string shown = Json::FastWriter().write(r.replies[1]["dump"]);
    EXPECT_NE(shown.find("PopupOk"), std::string::npos);
    EXPECT_NE(shown.find("Saving failed"), std::string::npos);

    size_t lines = 0;
    // Counts every occurrence in the log, so a message repeated at each failed write would raise
    // the number above 1.
    for (size_t at = r.err.find("cannot write "); at != std::string::npos; at = r.err.find("cannot write ", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << r.err;
    EXPECT_NE(r.err.find("the save could not be written to " + save), std::string::npos) << r.err;
    // The failure shows twice, in the exit member of the last reply and in the status of the
    // process itself.
    EXPECT_EQ(r.replies.back()["exit"].asInt(), 1);
    EXPECT_EQ(exitCode(r.status), 1);
}

}  // namespace
