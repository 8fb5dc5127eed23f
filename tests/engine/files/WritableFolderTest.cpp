// The save folder's start-up rules: where it is by default, that it is made private and proven
// writable, and that one process holds it at a time.
#include "engine/files/WritableFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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
    bool had_ = false;
};

TEST(WritableFolderTest, DefaultFollowsXdgDataHomeThenHome) {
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
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(WritableFolder::defaultFor("thornwick"), c.expected) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
}

TEST(WritableFolderTest, PrepareMakesAPrivateFolderAndLeavesNoProbe) {
    TempDir dir;
    const std::string save = dir.file("a/b/save");
    std::string error;
    ASSERT_TRUE(WritableFolder::prepare(save + "/", error)) << error;
    struct stat st {};
    ASSERT_EQ(stat(save.c_str(), &st), 0);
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
    if (geteuid() != 0) {
        fs::create_directories(dir.file("ro"));
        chmod(dir.file("ro").c_str(), 0500);
        std::string error;
        EXPECT_FALSE(WritableFolder::prepare(dir.file("ro"), error));
        EXPECT_NE(error.find("cannot write in "), std::string::npos) << error;
        chmod(dir.file("ro").c_str(), 0700);
    }
}

TEST(FolderLockTest, OneHolderAtATimeAndTheSecondLearnsWho) {
    TempDir dir;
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
    EXPECT_FALSE(second.acquire(dir.file("missing/deeper"), "app.lock", error));
    EXPECT_NE(error.find("cannot open "), std::string::npos) << error;
}

}  // namespace
