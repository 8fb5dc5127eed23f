#pragma once
// The marks that float over a hit boss or field mob: damage numbers in the big digit font and
// the one-kill and miss pictures. Each pops from scale 0 (growing while it fades in), settles
// while it rises to its end height, waits 0.1 s and goes; over a box that reaches the top bar
// or the window's top the whole rise starts lower, by the damage numbers' rule. The rows of one
// table tell the marks apart; positions are in the hit box's space (w x h its content size).
#include "engine/core/Math.h"

namespace eng {
class Node;
}  // namespace eng

class C_FLOATING_MARK {
public:
    enum Mark {
        DAMAGE,           // a landed melee blow
        DAMAGE_CRITICAL,  // the same, critical: bigger and red
        PROPERTY,         // the hero's element bonus, 0.2 s after the blow, in the element's colour
        PROPERTY_CRITICAL,
        INSTANT_KILL,     // the HP an instant kill took, magenta
        ONE_KILL,         // the "one_kill.png" picture over it
        MISS,             // "text_miss.png"
        PLAIN,            // skill and touch hits
        MARK_COUNT
    };
    // A number (the amount with "%.0f") or picture of `mark` on `box`; `property` colours the
    // property numbers (1..5; any other keeps the font's colour). Null without a box.
    static eng::Node* show(eng::Node* box, Mark mark, double amount = 0, int property = 0);
    // The property colours of the element numbers.
    static bool propertyColour(int property, eng::Color3B& out);
    // The stick-and-buttons battles' miss picture over `box`: it pops to `peak` (from clear when
    // `fromClear`), settles to `settle` as it rises from 30 under the box's top to 10 over it,
    // and goes; on a fight's field the whole rise starts lower so it ends under the top bar.
    static eng::Node* showStageMiss(eng::Node* box, float peak, float settle, bool fromClear);
};
