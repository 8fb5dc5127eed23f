#pragma once
// The real game over a hub save, driven one command at a time through the command channel, for
// the roads that once left a pointer behind and for the random roads: a new player is booted to
// the hub once (registered with the local server, seeded with a raid boss, a world boss and
// arena bots, and grown to the arena's level), both folders are kept, and every start plays a copy
// of them from the title into the running hub. Every command sent since the start is kept, so a
// failure names the road that led to it. The game is this build's, or the one
// THORNWICK_TEST_GAME_BUILD names (tests/support/BuildPaths.h).
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace scenes_test {

class RoadGame {
public:
    // Boots a new player to the hub and keeps its save and the server's folder; false (with the
    // step that failed in `error`) when the road did not get there.
    bool makeHubSave(std::string& error);
    // Starts the game on a fresh copy of the hub save and brings it into the running hub; false
    // when the hub did not come.
    bool start();
    // One command and its reply; null when none came: the game ended (`ended()` tells how) or
    // did not answer within the limit.
    Json::Value send(const std::string& line);
    // Whether the reply is an ok one.
    static bool ok(const Json::Value& reply) { return reply.isObject() && reply["ok"].asBool(); }
    // A button a player could press now: shown, touchable, its centre inside the window.
    struct Button {
        std::string name;
        float x, y;
        std::string tap() const;  // the command that taps its centre
    };
    // The buttons in a dump's NODE and under it, in the tree's order.
    static std::vector<Button> buttons(const Json::Value& node);
    // After a null reply: the game is gone and its wait status (-1 while it still runs or hangs).
    bool ended() const { return m_ended; }
    int status() const { return m_status; }
    // A command went unanswered while the game still runs: nothing more is sent to it.
    bool hung() const { return m_hung; }
    // Sends quit and waits; the wait status.
    int quit();
    // Back in the running hub with no popup open and its developer panel closed (the ways out of
    // a fight or screen tried in turn: `fight end`, `scene pop`, `popup_close all`); false when
    // the hub does not come back.
    bool home();
    // The running hub's town mode still holds a battle (an earlier road's, played or left): the
    // fights pushed over it share its monsters and its hero, so a road meant to start from a
    // plain hub does not start there.
    bool hubBattleLeft();
    // The running scene's first layer, "" during a fade (from the dump, written to a file).
    std::string runningLayer();
    // The dump's tree and sections, read from the file it is written to (the reply stays short).
    Json::Value dump();
    // The commands sent since the last start, one a line; after a null reply the last is the
    // command that got none.
    std::string commands() const;
    std::string dumpFile() const { return m_dir.file("road-dump.json"); }
    std::string folder() const { return m_dir.path(); }

private:
    bool launch(const std::string& game, const std::string& server);

    testing_support::TempDir m_dir;
    std::unique_ptr<testing_support::ChildProcess> m_child;
    std::vector<std::string> m_sent;
    int m_runs = 0;
    bool m_ended = false;
    bool m_hung = false;
    int m_status = -1;
};

// A seed file with one raid boss, one world boss and three weak arena bots (the server never draws
// the last opponent again, so each ranked fight of a road finds a new one).
std::string roadSeed();

}  // namespace scenes_test
