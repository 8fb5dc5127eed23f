#pragma once
// What the automatic fights and the arenas do alike as a fight ends: gold and diamonds stored
// with the save written and read back, the victory or defeat banner rising over the UI layer, and
// the texts of their result and pause boxes.
#include <string>

#include "engine/core/Math.h"

namespace eng { class Node; }
class C_MESSAGE_BOX;

namespace C_FIGHT_END {
// Gold and diamonds stored, the save written and, once written, read back.
void storeAndReread();
// The banner of atlas frame `frame` (named after it) on `uiLayer`: it rises 50 points for a
// second, stands a second and fades; nothing when the frame is missing.
void banner(eng::Node* uiLayer, const char* frame);
// `title` at font slot 4 and `message` at slot 3, both in the boxes' grey.
void titleAndMessage(C_MESSAGE_BOX* box, const std::string& title, const std::string& message);
// `line` under them at font slot 2 in `colour` (the orange of the entries left unless told).
void thirdLine(C_MESSAGE_BOX* box, const std::string& line, const eng::Color3B& colour = eng::Color3B(255, 187, 44));
}  // namespace C_FIGHT_END
