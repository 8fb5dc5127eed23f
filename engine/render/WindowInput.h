#pragma once
// Adapter from window events to the engine's input queue: the mouse is one touch (id 0),
// Escape is the back key (6), Backspace key 7 and Return the enter key (35), each going down and
// up as the window's key does, as the command channel's key_down and key_up send them; while a
// text field has the focus the three edit it (Escape ends the entry, as the phone's back key puts
// its keyboard away) and their release reaches nothing; a focus loss lets go of the three as of
// every other key. The input module installs the sinks;
// until it does, window input is dropped.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct WindowInput {
    enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
    static WindowInput& instance();
    // Design-space point, origin bottom-left.
    std::function<void(int id, Phase phase, const Vec2& point)> touch;
    std::function<void(int keyCode, bool pressed)> key;
    std::function<void(const std::string& utf8)> text;
    // The window lost the keyboard: no key-up will come for the keys still down, so each of them
    // comes up now.
    std::function<void()> releaseKeys;
};

}  // namespace eng
