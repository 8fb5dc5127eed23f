#pragma once
// A deeper road into a kind of fight, played before a random road's random part: in by the
// depth's own entry, the fight played to its goal (a result box, a town room), and with
// `second` on from there into a second fight played to its goal too. A fight may end the other
// way (a won road falls, a lost one wins): the box of the kind's depth for that outcome counts
// as its end, and the road goes on by that depth's way. What it reached is kept for the shard's
// figures. A refused command (an older build's channel may lack one) is taken as the random
// roads take it: the road goes on, and only what it reached counts.
#include <string>
#include <vector>

#include "tests/scenes/RoadGame.h"
#include "tests/scenes/RoadKind.h"

namespace scenes_test {

class DeepRoad {
public:
    DeepRoad(RoadGame& game, const RoadKind& kind, const Depth& depth) : m_game(game), m_kind(kind), m_depth(depth) {}

    // Plays the road; false when the game stopped answering or ended on the way.
    bool play(bool second);

    bool entered() const { return m_entered; }
    bool reached() const { return m_reached; }              // the first fight's goal
    // The box the first fight ended in when it is another depth's (the other outcome's), or "".
    const std::string& endedIn() const { return m_endedIn; }
    bool secondEntered() const { return m_secondEntered; }  // the second fight runs
    bool secondReached() const { return m_secondReached; }
    int deepestRoom() const { return m_room; }              // the town room the road got to, 0 outside a town

private:
    // A box a fight may end in, and the depth whose goal it is (its way on into a second fight).
    struct End {
        std::string box;
        const Depth* of;
    };

    // In by the depth's steps; whether `into` runs then.
    bool enter(const std::string& into);
    // ENDS and after them the goals of the kind's other depths on LAYER, each once, but BESIDES.
    std::vector<End> endsOn(std::vector<End> ends, const std::string& layer, const std::string& besides) const;
    // Rounds of the fight until one of ENDS shows (or, with `room` set, the depth's town room is
    // reached); the end that showed, null when none did.
    const End* fightTo(const std::vector<End>& ends, bool& room);
    // Whatever holds a fight on LAYER until the player answers it: a card choice, a guide's box,
    // and with `screens` a screen the game opened over it; whether there was one.
    bool answerPrompts(const std::string& layer, const std::vector<End>& ends, bool screens);
    // The newest screen over the fight but its result boxes (a reward box, a chat window) closed
    // as a player closes it: by its confirm or close button, else tapped through; whether there
    // was one.
    bool closeScreen(const std::vector<End>& ends);
    bool alive() const { return !m_game.ended() && !m_game.hung(); }

    RoadGame& m_game;
    const RoadKind& m_kind;
    const Depth& m_depth;
    bool m_entered = false, m_reached = false, m_secondEntered = false, m_secondReached = false;
    std::string m_endedIn;
    int m_room = 0;
};

}  // namespace scenes_test
