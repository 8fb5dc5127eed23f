#pragma once
// Pieces the three toast kinds share: their text label and their timed exit.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; }

namespace C_TOAST_PARTS {

// A label in the language font at font size entry `sizeEntry` (+ `sizeDelta`), horizontally
// scaled by scale entry `scaleEntry`.
eng::Label* makeLabel(const std::string& text, int sizeEntry, float sizeDelta, int scaleEntry);
// On the bar: wait `delay`, 0.15 s in place while fading in, wait `stay`, 0.3 s drifting by
// `drift` while fading out, 0.5 s more, then `done`. On each of `parts`: wait delay + stay + 0.3 s,
// then fade out in 0.3 s.
void runExit(eng::Node* bar, std::initializer_list<eng::Node*> parts, float delay, float stay, const eng::Vec2& drift,
             std::function<void()> done);

}  // namespace C_TOAST_PARTS
