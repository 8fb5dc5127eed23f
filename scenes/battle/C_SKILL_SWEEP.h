#pragma once
// A skill slot's cool-down sweep, as the stage and the automatic fights show it: a clear button
// over the slot takes its touches until the sweep ends (tag 100 x the slot's number), and a
// radial sweep ("skill_sweep") fills over the icon (tag 1000 + the slot's number).
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Label;
class Node;
class ProgressTimer;
}  // namespace eng

class C_SKILL_SWEEP {
public:
    static constexpr int kBlockerTag = 100;
    static constexpr int kRadialTag = 1000;

    // Starts the sweep of slot number n (1-based) on `layer` at `at`: it fills in `seconds`,
    // then `done` gets the radial node. `early`: it draws in the early pass, as a slot drawn under
    // the fighters does.
    static eng::ProgressTimer* start(eng::Node* layer, const std::string& frame, const eng::Vec2& at, float scale, int n,
                                     float seconds, std::function<void(eng::Node*)> done, bool early = false);
    // The blocker and the radial of slot number n go.
    static void end(eng::Node* layer, int n, eng::Node* radial);
    // The seconds left of a slot's cool-down on its label with one decimal, the label shrunk
    // (never grown) to stand within `slot`, the slot's button as drawn: the digit font's "12.5"
    // is wider than a slot, and the slots stand closer than that.
    static void showSecondsLeft(eng::Label* label, float seconds, const eng::Node* slot);
};
