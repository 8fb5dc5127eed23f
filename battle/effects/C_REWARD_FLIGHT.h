#pragma once
// A reward thrown out of a dead monster: it pops out of the body, bounces four times, flies to
// its counter at the top of the screen and pays when it lands. The payment is fixed when the
// reward is thrown and reads nothing of the monster, which the registry may have freed by then
// (a flight lasts up to about 3.3 s of scheduler time, a death 1 s).
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class C_REWARD_FLIGHT {
public:
    enum Kind { COIN, DIAMOND, UPGRADE_STONE, SOUL_STONE, KIND_COUNT };

    // One reward of `kind` from (x - 20 + r(40), 142 for a boss flag else 136) on `layer`, growing
    // to 1.5 (boss flag) or 1.0; `win` places its counter. Draws x jitter, bounce, first and
    // second wait, in that order. Null (and nothing paid) without a layer.
    static eng::Sprite* throwOne(Kind kind, eng::Node* layer, float x, bool boss, const eng::Size& win,
                                 std::function<void()> pay);
    // The sprite frame and the counter of each kind.
    static const char* frameOf(Kind kind);
    static eng::Vec2 purseOf(Kind kind, const eng::Size& win);

    // The throw in full, for rewards that fly their own way (the kinds above fill one in).
    struct Throw {
        const char* frame = "03_Lobby_gold.png";
        float jitter = 20;                   // starts at x - jitter + r(2 jitter)
        int spread = 90, spreadFrom = -20;   // the bounce's sideways offset: r(spread) + spreadFrom
        float grow = 0.3f;                   // the pop's scale-up
        float bossScale = 1.5f, scale = 1.0f;
        float firstDy = -30;                 // the first jump's drop
        float pauseStep = 0.05f;             // the wait before the flight: r(10) x this
        float flight = 0.7f;
        eng::Vec2 purse;
        bool aliased = false;
        int tag = -1;
    };
    static eng::Sprite* throwWith(const Throw& t, eng::Node* layer, float x, bool boss, std::function<void()> pay);
};
