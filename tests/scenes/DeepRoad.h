#pragma once
// A deeper road into a kind of fight, played before a random road's random part: in by the
// depth's own entry, the fight played to its goal (a result box, a town room), and with
// `second` on from there into a second fight played to its goal too. What it reached is kept
// for the shard's figures. A refused command (an older build's channel may lack one) is taken
// as the random roads take it: the road goes on, and only what it reached counts.
#include <string>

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
    bool secondEntered() const { return m_secondEntered; }  // the second fight runs
    bool secondReached() const { return m_secondReached; }
    int deepestRoom() const { return m_room; }              // the town room the road got to, 0 outside a town

private:
    // In by the depth's steps; whether `into` runs then.
    bool enter(const std::string& into);
    // Rounds of the fight until `goal` shows (or the town room is reached); whether it did.
    bool fightTo(const std::string& goal);
    // Whatever holds a fight on LAYER until the player answers it: a card choice, a guide's box,
    // and with `screens` a screen the game opened over it; whether there was one.
    bool answerPrompts(const std::string& layer, const std::string& goal, bool screens);
    // The newest screen over the fight but the goal's own box (a reward box, a chat window) closed
    // as a player closes it: by its confirm or close button, else tapped through; whether there
    // was one.
    bool closeScreen(const std::string& goal);
    bool alive() const { return !m_game.ended() && !m_game.hung(); }

    RoadGame& m_game;
    const RoadKind& m_kind;
    const Depth& m_depth;
    bool m_entered = false, m_reached = false, m_secondEntered = false, m_secondReached = false;
    int m_room = 0;
};

}  // namespace scenes_test
