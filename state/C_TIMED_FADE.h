#pragma once
// The life of a timed message-box node: wait, fade in (optionally rising), stay, fade out and
// remove itself. Runs on the node's own per-frame schedule, so it follows the time scale and
// stops with the node.
#include "engine/core/Node.h"

struct C_TIMED_FADE {
    float delay = 0;       // before anything shows
    float fadeIn = 0.1f;   // opacity 0 -> 255
    float riseBy = 0;      // points moved up while appearing
    float riseTime = 0;    // the appearing phase lasts max(fadeIn, riseTime)
    float hold = 0;        // fully shown
    float fadeOut = 0.5f;  // 255 -> 0, then removed

    float total() const;
    // Starts the timeline on `node` (opacity 0 at once).
    void runOn(eng::Node* node) const;
};
