#pragma once
// Frame checks on a built node tree: which visible parts of a frame, however deep, reach past the
// frame's own edges (so a popup whose labels run off its picture fails and names them).
#include <string>
#include <vector>

namespace eng { class Node; }

namespace testing_support {

// Names (path from `frame`, "?" for an unnamed node, with the overflowing box) of the visible
// descendants of `frame` whose world box leaves `frame`'s world box by more than `slack` points.
// Parts smaller than two points (empty labels, markers) are ignored.
std::vector<std::string> partsOutsideFrame(const eng::Node* frame, float slack = 1);

}  // namespace testing_support
