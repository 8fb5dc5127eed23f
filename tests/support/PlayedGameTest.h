#pragma once
// The fixture of the end-to-end tests that drive the real game through its command channel: the
// start script runs it headless over a fresh save and server folder (with the server's seed file
// a test names), one command is sent at a time and its JSON reply read back.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace testing_support {

class PlayedGameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { game.stop(); }
    // The server's seed file, or empty for an unseeded server.
    virtual std::string serverSeed() const { return ""; }
    // The server's settings file written before its first start (nothing when empty).
    virtual std::string serverSettings() const { return ""; }
    // The server's data folder (override for one on a filesystem of the test's own).
    virtual std::string serverFolder() const { return dir.file("server"); }

    // Starts the game (after the last one quit) as the player of `saveFolder` on the server of
    // `serverFolder` with its seed file (none when empty) and the game's dice seeded with
    // `gameSeed`; the server's settings are written first, as SetUp writes them.
    void startGame(const std::string& saveFolder, const std::string& serverFolder, const std::string& seedFile,
                   int gameSeed);
    // Sends one command and returns its reply (null when none came); a refusal fails the test
    // unless `mayFail`.
    Json::Value send(const std::string& line, bool mayFail = false);
    // Sends a wait such as `run_until`; whether what it waited for came.
    bool met(const std::string& line) { return send(line)["met"].asBool(); }
    // Sends quit and waits for the start script to end; its wait status (-1 past the limit).
    int quit();
    // Plays the boot road of a new player to the lobby; false when a step of it was not reached.
    bool bootToHub();
    // Grants the warrior the experience the level table asks for `level`; the level it then has.
    int levelTo(int level);
    // The warrior of the kit's level, its free points spread as the kit's, the kit's pieces crafted,
    // enhanced and worn by the equipment screen's wear-best button; back on the hub.
    void dressKit(const table_scales::Kit& kit);
    // From the hub: the equipment screen's wear-best button over what the warrior holds; back on
    // the hub.
    void wearBest();
    // From the endless stage's first run: the two teaching runs (each box's answer restarts the
    // stage) and the automatic fight of the next; false when a box or the fight did not come.
    bool passEndlessTeachingRuns();
    // The first node named `name` under `node` in a dump's tree, or null.
    static const Json::Value* find(const Json::Value& node, const std::string& name);

    TempDir dir;
    ChildProcess game;
};

}  // namespace testing_support
