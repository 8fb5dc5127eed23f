#pragma once
// The fixture of the end-to-end tests that drive the real game through its command channel: the
// start script runs it headless over a fresh save and server folder (with the server's seed file
// a test names), its dice seeded, one command is sent at a time and its JSON reply read back.
#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "data/generated/TableScales.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace testing_support {

class PlayedGameTest : public ::testing::Test {
protected:
    void SetUp() override { launch(firstSeed()); }
    void TearDown() override { game.stop(); }
    // The game's dice seed of the first launch (a test that plays over several dice names its own).
    static constexpr int kGameSeed = 7;
    virtual int firstSeed() const { return kGameSeed; }
    // Quits the running game and launches it again over fresh save and server folders with its
    // dice seeded by `seed`: a new player on a new server, for plays that must not share a hero.
    // The start script's wait status of the game it quit.
    int relaunch(int seed);
    // The server's seed file, or empty for an unseeded server.
    virtual std::string serverSeed() const { return ""; }
    // The server's settings file written before its first start (nothing when empty).
    virtual std::string serverSettings() const { return ""; }
    // The server's data folder (override for one on a filesystem of the test's own).
    virtual std::string serverFolder() const { return dir.file("server"); }
    // Whether the server starts in test mode, for tests that step its clock.
    virtual bool serverTestMode() const { return false; }
    // One of the running test-mode server's routes (`clock`, `reset` ...) with a form body: the
    // reply's body, or "" when none came.
    std::string serverTest(const std::string& route, const std::string& body);
    // More options for the game's command line (such as a frame size).
    virtual std::vector<std::string> gameOptions() const { return {}; }

    // Starts the game (after the last one quit) as the player of `saveFolder` on the server of
    // `serverFolder` with its seed file (none when empty) and the game's dice seeded with
    // `gameSeed`; the server's settings are written first, as a launch writes them.
    void startGame(const std::string& saveFolder, const std::string& serverFolder, const std::string& seedFile,
                   int gameSeed);
    // Sends one command and returns its reply (null when none came); a refusal fails the test
    // unless `mayFail`.
    Json::Value send(const std::string& line, bool mayFail = false);
    // Sends a wait such as `run_until`; whether what it waited for came.
    bool met(const std::string& line) { return send(line)["met"].asBool(); }
    // Sends quit and waits for the start script to end; its wait status (-1 past the limit).
    int quit();
    // Plays the boot road of a new player to the lobby; a failure names the step not reached and
    // carries what the game and its servers printed, so a boot that went wrong says why.
    ::testing::AssertionResult bootToHub();
    // Grants the warrior the experience the level table asks for `level`; the level it then has.
    int levelTo(int level);
    // The warrior of the kit's level, its free points spread as the kit's, the kit's pieces crafted,
    // enhanced and worn by the equipment screen's wear-best button; back on the hub.
    void dressKit(const table_scales::Kit& kit);
    // From the hub: the equipment screen's wear-best button over what the warrior holds; back on
    // the hub.
    void wearBest();
    // Steps an automatic fight's auto button (an arena's with `arena`) to potions and skills;
    // whether it got there.
    bool autoSkills(const std::string& scene, bool arena = false);
    // From the hub, a ranked fight against the opponent the player has now, asked for as the
    // arena's entry asks, on automatic potions and skills: that opponent's name, or "" when the
    // arena did not open.
    std::string startRankedFight();
    // From a ranked fight's result box to the hub, its reports settled; whether it got there.
    bool leaveRankedFight();
    // From the endless stage's first run: the two teaching runs (each box's answer restarts the
    // stage) and the automatic fight of the next; false when a box or the fight did not come.
    bool passEndlessTeachingRuns();
    // The whole dump, read from a file in the test's folder (a long reply line is slow to read
    // from a pipe).
    Json::Value dumpTree();
    // A player's hands on a stick-and-buttons battle (`scene`: a story stage, a day dungeon, the
    // tutorial battle) for at most `seconds` of game time, a look at its `stage` section every
    // 0.25 s (first handed to `each`): the stick (touch `finger`: input during a fade is dropped,
    // so a touch lifted while the battle fades out stays down) towards the nearest enemy (right
    // while none is near), the attack button when one is near, a jump first when it flies, the
    // offered battle card taken; once the battle holds still, home from whichever result shows.
    // Returns what ended it: "left" (the battle went by itself), "home", or "" when the time ran
    // out first.
    std::string playByHand(const std::string& scene, const std::string& finger, double seconds,
                           const std::function<void(const Json::Value&)>& each = {});
    // The first node named `name` under `node` in a dump's tree, or null.
    static const Json::Value* find(const Json::Value& node, const std::string& name);

    TempDir dir;
    ChildProcess game;

private:
    // Starts the start script over the folders of launch `m_launches`.
    void launch(int seed);
    // The save folder and the server's data folder of the current launch.
    std::string launchFolder(const std::string& base) const;
    int m_launches = 0;
};

}  // namespace testing_support
