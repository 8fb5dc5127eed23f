// Screenshots through the real executable: the same command file twice gives the same bytes,
// and a headless run writes its periodic shots.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::TempDir;

// Only standard output comes back. Standard error is thrown away and the exit status is not looked
// at, so a failed run shows up as missing text or a missing picture.
std::string run(const std::string& args) {
    const std::string cmd = testing_support::gameExecutable() + " --headless " + args + " 2>/dev/null";
    return testing_support::runShell(cmd).out;
}

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(ScreenshotShell, SameCommandFileGivesByteIdenticalPictures) {
    TempDir dir;
    std::string commands = dir.file("cmds.txt");
    // The stream is a temporary, closed at the end of this statement, so the commands are on disk
    // before the executable reads them.
    std::ofstream(commands) << "gallery\nstep 40\nscreenshot " << dir.file("shot.png") << "\nmissing_assets\nquit\n";
    std::string first = run("--seed 5 --frame 640x360 --commands " + commands);
    ASSERT_NE(first.find("\"file\""), std::string::npos) << first;
    EXPECT_NE(first.find("gallery_missing_frame.png"), std::string::npos) << "the missing-asset list";
    std::string a = slurp(dir.file("shot.png"));
    // Otherwise a second run that wrote nothing would leave the first picture to be compared with
    // itself.
    std::filesystem::remove(dir.file("shot.png"));
    run("--seed 5 --frame 640x360 --commands " + commands);
    std::string b = slurp(dir.file("shot.png"));
    // A missing file reads as an empty string, and two empty strings are equal, so the size is
    // checked first.
    ASSERT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b) << "the same commands must give the same bytes";
}

TEST(ScreenshotShell, HeadlessRunWritesAShotEveryKFrames) {
    TempDir dir;
    // Shots fall on multiples of 3 up to 6, so frame 4 leaves no file.
    run("--gallery --frames 6 --shots-every 3 --shots " + dir.path());
    for (const char* f : {"/frame_000003.png", "/frame_000006.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() + f)) << f;
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/frame_000004.png"));
}

}  // namespace
