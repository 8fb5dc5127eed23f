// A damaged save as the player meets it at the title: the last good copy comes back (or a new
// game starts), the damaged file stays aside, and one message box says so before play.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Runs one whole game process over a scripted session and returns its stdout replies, one for each
// command in order: with "step 2" first and "dump-json" second, r[1] is the dump. The exit status
// is not looked at, so callers assert the reply count before indexing. The clock is fixed because
// its value becomes the suffix of the damaged file's name.
std::vector<Json::Value> runGame(const TempDir& scratch, const std::string& save, const std::string& script) {
    std::ofstream(scratch.file("script.txt")) << script;
    const std::string cmd = testing_support::gameExecutable() + " --headless --fake-network --writable " + save +
                            " --clock 1767225600 --commands " + scratch.file("script.txt") + " 2>/dev/null";
    return testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
}

// The parse result is ignored: a missing file gives a null value whose "gold" reads as 0, which
// the checks for 6000 and 1000 then catch.
Json::Value fileJson(const std::string& path) {
    std::ifstream f(path);
    Json::Value v;
    Json::Reader().parse(f, v);
    return v;
}

// A returning player: first run, then 5000 gold saved twice, so the backup copy holds it too.
void returningPlayer(const TempDir& scratch, const std::string& save) {
    // Four seconds are enough for the first-run defaults, 1000 gold among them, to be saved; 1000
    // + 5000 gives the 6000 expected below. A failed assertion here ends this helper, not the test
    // that called it.
    runGame(scratch, save, "advance 4\nquit\n");
    runGame(scratch, save, "progress add gold 5000\nbackground\nprogress add dia 1\nquit\n");
    ASSERT_DOUBLE_EQ(fileJson(save + "/user_data.json.bak")["gold"].asDouble(), 6000.0);
}

// Flattens the dump to text, so a message is found wherever in the scene it is shown.
std::string shown(const Json::Value& dump) { return Json::FastWriter().write(dump["dump"]); }

TEST(SaveDamageTitle, TheLastGoodCopyComesBackAndThePlayerIsToldOnce) {
    TempDir scratch;
    const std::string save = scratch.file("save");
    returningPlayer(scratch, save);
    // The text stops inside the gold number and never closes its brace, so it cannot be parsed.
    const std::string cut = "{\n   \"MD5\" : \"0\",\n   \"gold\" : 60";
    std::ofstream(save + "/user_data.json", std::ios::trunc) << cut;

    // The first dump catches the box early. "advance 4" then runs past the moment a new game would
    // write its 1000 gold, so 6000 in r[3] shows that the loaded copy stood.
    const auto r = runGame(scratch, save, "step 2\ndump-json\nadvance 4\nprogress\ndump-json\nquit\n");
    ASSERT_GE(r.size(), 5u);
    const std::string first = shown(r[1]);
    EXPECT_NE(first.find("Your save was damaged"), std::string::npos);
    EXPECT_NE(first.find("your last good copy was loaded"), std::string::npos);
    EXPECT_EQ(r[1]["dump"]["sections"]["popups"].size(), 1u);
    EXPECT_DOUBLE_EQ(r[3]["progress"]["currencies"]["gold"].asDouble(), 6000.0) << "no first-run defaults over it";
    EXPECT_EQ(r[4]["dump"]["sections"]["popups"].size(), 1u) << "told once: the box waits for its button";
    std::ifstream aside(save + "/user_data.json.damaged-1767225600");
    ASSERT_TRUE(aside.good()) << "the damaged file is kept aside";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), cut);
    EXPECT_DOUBLE_EQ(fileJson(save + "/user_data.json")["gold"].asDouble(), 6000.0);
}

TEST(SaveDamageTitle, ASaveThatFailsItsDigestGivesWayToTheGoodCopyWithTheNotice) {
    TempDir scratch;
    const std::string save = scratch.file("save");
    returningPlayer(scratch, save);
    std::ifstream in(save + "/user_data.json");
    std::string text{std::istreambuf_iterator<char>(in), {}};
    const size_t at = text.find("\"gold\" :");
    // The search depends on the writer's exact spacing before the colon. Without this check a miss
    // would make replace throw.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 7, "\"gole\" :");  // still JSON, no longer the file the game wrote
    std::ofstream(save + "/user_data.json", std::ios::trunc) << text;

    const auto r = runGame(scratch, save, "step 2\ndump-json\nprogress\nquit\n");
    ASSERT_GE(r.size(), 3u);
    EXPECT_NE(shown(r[1]).find("your last good copy was loaded"), std::string::npos) << shown(r[1]);
    EXPECT_DOUBLE_EQ(r[2]["progress"]["currencies"]["gold"].asDouble(), 6000.0) << "not 0 from the renamed member";
    std::ifstream aside(save + "/user_data.json.damaged-1767225600");
    ASSERT_TRUE(aside.good()) << "the failed file is kept aside";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
    EXPECT_DOUBLE_EQ(fileJson(save + "/user_data.json")["gold"].asDouble(), 6000.0);
    EXPECT_FALSE(fileJson(save + "/user_data.json.bak").isMember("gole")) << "the failed file never becomes the backup";
}

TEST(SaveDamageTitle, WithoutAGoodCopyANewGameBeginsAndTheDamageStaysAside) {
    TempDir scratch;
    const std::string save = scratch.file("save");
    returningPlayer(scratch, save);
    // "null" is valid JSON but holds no members, and with the backup removed as well nothing of
    // the old game can be loaded.
    std::ofstream(save + "/user_data.json", std::ios::trunc) << "null";
    fs::remove(save + "/user_data.json.bak");

    const auto r = runGame(scratch, save, "step 2\ndump-json\nadvance 4\nquit\n");
    ASSERT_GE(r.size(), 3u);
    EXPECT_NE(shown(r[1]).find("No good copy was found"), std::string::npos);
    EXPECT_TRUE(fs::exists(save + "/user_data.json.damaged-1767225600"));
    // The 1000 gold tells a new game from the old one, which held 6000.
    const Json::Value fresh = fileJson(save + "/user_data.json");
    EXPECT_TRUE(fresh["first"].asBool()) << "the new game's first-run save";
    EXPECT_DOUBLE_EQ(fresh["gold"].asDouble(), 1000.0);
}

}  // namespace
