#pragma once
// Adapter from window events to the engine's input queue: the mouse is one touch (id 0),
// Escape is the back key (6), Backspace key 7 and Return the enter key (35); while a text field
// has the focus the three edit it (Escape ends the entry, as the phone's back key puts its
// keyboard away). The input module installs the sinks; until it does, window input is dropped.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct WindowInput {
    enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
    static WindowInput& instance();
    // Design-space point, origin bottom-left.
    std::function<void(int id, Phase phase, const Vec2& point)> touch;
    std::function<void(int keyCode)> key;
    std::function<void(const std::string& utf8)> text;
};

}  // namespace eng
