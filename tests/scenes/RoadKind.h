#pragma once
// The kinds of fight and screen a random road enters from the hub, and for each the deeper
// roads into it: a fight played to its result box (won or lost), a town battle walked into its
// later rooms, and from a result box on into a second fight (the box's retry or next, or home
// and the hub's entry again).
#include <functional>
#include <string>
#include <vector>

#include "tests/scenes/RoadGame.h"

namespace scenes_test {

// How a deep road plays its fight: every live monster struck down each round, with the stick held
// right where a hero walks to the next room; or left to the monsters.
enum class Play { Strike, StrikeWalking, Wait };

// One deeper road into a kind.
struct Depth {
    const char* name = "";
    // How the road gets in, when not by the kind's own entry (a harder stage for a defeat).
    std::vector<std::string> enter = {};
    Play play = Play::Strike;
    // The node that shows the road got there: the result box, mostly.
    std::string goal = {};
    // A town room to reach (its `room`) instead of a node.
    int room = 0;
    // From the goal into a second fight: these commands (the box's button), then, with `reenter`,
    // the kind's own entry from the hub; the second fight is played to `secondGoal` (or `goal`).
    std::vector<std::string> again = {};
    bool reenter = false;
    std::string secondGoal = {};
    // Run before `enter` (again before a reentry): a setting the road needs whatever the last
    // road left, or the steps into a fight that read the game as they go.
    std::function<void(RoadGame&)> prepare = {};

    bool hasSecond() const { return !again.empty() || reenter; }
};

struct RoadKind {
    const char* name;
    // The commands, sent in turn, and the layer that runs once it is in (empty for a screen over
    // the hub). When the game's own road refuses (no entry left, a start the server turns down),
    // the fallback pushes the same scene through the scene makers.
    std::vector<std::string> enter;
    const char* layer;
    std::vector<std::string> fallback;
    std::vector<Depth> depths;

    // Into the kind from the hub by `lines` (its own `enter` when empty), the fallback after a
    // refusal: whether `into` (its own layer when empty) runs then.
    bool enterBy(RoadGame& game, const std::vector<std::string>& lines, const std::string& into = "") const;

    // Every kind, in the order the shards walk them.
    static const std::vector<RoadKind>& all();
};

}  // namespace scenes_test
