// The save folder's start-up rules: where it is by default, that it is made private and proven
// writable, and that one process holds it at a time.
#include "engine/files/WritableFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/files/FolderLock.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::FolderLock;
using eng::WritableFolder;
using testing_support::TempDir;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied into old_ before setenv runs, because the pointer from getenv may
    // not stay valid after the environment changes. A null value clears the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    // Tells a variable that was set to an empty string from one that was not set at all, since
    // old_ is empty in both cases.
    bool had_ = false;
};

TEST(WritableFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    // A null entry means that the variable is unset. The expected path ends in exactly one slash
    // whether or not XDG_DATA_HOME has one, and it is empty when neither variable gives an
    // absolute path.
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/thornwick/"},
        {"/data/xdg/", "/home/p", "/data/xdg/thornwick/"},
        {nullptr, "/home/p", "/home/p/.local/share/thornwick/"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/thornwick/"},  // the XDG rule: absolute or ignored
        {nullptr, nullptr, ""},
        {nullptr, "not/absolute", ""},
    };
    for (const Case& c : cases) {
        // Both guards end with the loop pass, so each case starts from the real environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(WritableFolder::defaultFor("thornwick"), c.expected) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
}

TEST(WritableFolderTest, PrepareMakesAPrivateFolderAndLeavesNoProbe) {
    TempDir dir;
    const std::string save = dir.file("a/b/save");
    std::string error;
    // Neither a nor a/b exists yet, so prepare has to create the whole chain, and it must accept
    // the trailing slash.
    ASSERT_TRUE(WritableFolder::prepare(save + "/", error)) << error;
    struct stat st {};
    ASSERT_EQ(stat(save.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::is_empty(save)) << "the probe file is gone";
    // An existing folder keeps its mode: it is the player's.
    chmod(save.c_str(), 0750);
    ASSERT_TRUE(WritableFolder::prepare(save, error)) << error;
    ASSERT_EQ(stat(save.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST(WritableFolderTest, PrepareRefusesWhatCannotHoldASave) {
    TempDir dir;
    // One plain file serves both cases: as the save folder itself, and as a parent under which no
    // folder can be made.
    std::ofstream(dir.file("file")) << "x";
    struct Case {
        std::string path, message;
    } cases[] = {
        {dir.file("file"), " is not a folder"},
        {dir.file("file") + "/under", "cannot create "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WritableFolder::prepare(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Root may write in spite of mode 0500, so the refusal can only be seen as an ordinary user.
    if (geteuid() != 0) {
        fs::create_directories(dir.file("ro"));
        chmod(dir.file("ro").c_str(), 0500);
        std::string error;
        EXPECT_FALSE(WritableFolder::prepare(dir.file("ro"), error));
        EXPECT_NE(error.find("cannot write in "), std::string::npos) << error;
        chmod(dir.file("ro").c_str(), 0700);
    }
}

TEST(WritableFolderTest, PrepareRemovesProbesOfDeadProcessesOnly) {
    TempDir dir;
    // A child that is gone: its pid is free (and, this soon, not reused).
    const pid_t dead = fork();
    // _exit ends the child at once, without running the exit handlers or flushing the buffers it
    // shares with the test program.
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    // Until it is waited for, an ended child remains as a zombie that keeps its pid, and a check
    // for a live process would still find it.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    // The pid at the end of the name is what ties a probe to the process that made it.
    const std::string deadProbe = dir.file(".write-test-" + std::to_string(dead));
    const std::string liveProbe = dir.file(".write-test-1");  // init runs for as long as the machine
    std::ofstream(deadProbe) << "thornwick write test\n";
    std::ofstream(liveProbe) << "thornwick write test\n";
    std::string error;
    ASSERT_TRUE(WritableFolder::prepare(dir.path(), error)) << error;
    EXPECT_FALSE(fs::exists(deadProbe));
    EXPECT_TRUE(fs::exists(liveProbe)) << "another start may be probing right now";
}

TEST(WritableFolderTest, AFileThatDoesNotReadIsARefusalNotDamage) {
    TempDir dir;
    const std::string save = dir.file("save");
    fs::create_directories(save);
    std::ofstream(save + "/user_data.json") << "{}";
    // As a player who does not own the save file (root reads every file, so the check runs as
    // nobody in a child when the suite runs as root).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // A failed expectation in the child would not reach the parent's results, so the child reports
    // by exit code alone.
    if (child == 0) {
        // As root, the temp folder is opened for passage, the save folder is given away and the
        // file stays root's with mode 0600. setgid comes before setuid, because after setuid the
        // process may no longer change its group. Without root, mode 0 takes the read right from
        // the owner, which leads to the same refusal.
        if (geteuid() == 0) {
            if (chmod(dir.path().c_str(), 0755) != 0 || chown(save.c_str(), 65534, 65534) != 0 || chmod((save + "/user_data.json").c_str(), 0600) != 0 ||
                setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
        } else if (chmod((save + "/user_data.json").c_str(), 0) != 0) {
            _exit(3);
        }
        std::string error;
        const bool ok = WritableFolder::prepare(save, error);
        const bool named = error.find("cannot read " + save + "/user_data.json: Permission denied") != std::string::npos;
        _exit(ok ? 1 : named ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: accepted; 2: refused without naming the file; 3: set-up failed";
    // Without this an ordinary user could not read the file back below, as its mode is still 0.
    chmod((save + "/user_data.json").c_str(), 0600);
    EXPECT_EQ(std::ifstream(save + "/user_data.json").rdbuf()->sgetc(), '{') << "left where it is";
}

TEST(FolderLockTest, OneHolderAtATimeAndTheSecondLearnsWho) {
    TempDir dir;
    // Both locks live in one process, so the lock must conflict between objects. A classic fcntl
    // record lock belongs to the process and would let the second one through. It is also why the
    // holder reported below is our own pid.
    FolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.acquire(dir.path(), "app.lock", error)) << error;
    long holder = 0;
    EXPECT_FALSE(second.acquire(dir.path(), "app.lock", error, &holder));
    EXPECT_EQ(holder, static_cast<long>(getpid()));
    EXPECT_NE(error.find("locked by another process"), std::string::npos) << error;
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_TRUE(second.acquire(dir.path(), "app.lock", error)) << error;
    // acquire does not create the folder it is asked to lock.
    EXPECT_FALSE(second.acquire(dir.file("missing/deeper"), "app.lock", error));
    EXPECT_NE(error.find("cannot open "), std::string::npos) << error;
}

}  // namespace
