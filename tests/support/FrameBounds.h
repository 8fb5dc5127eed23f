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
// The same for the descendants of `root` against `plate`'s left and right edges only: a list's
// rows scroll up and down past its plate but never run past its sides.
std::vector<std::string> partsOutsideAcross(const eng::Node* root, const eng::Node* plate, float slack = 1);

// The visible labels of `root`'s tree that lie under a visible button of the same tree which
// does not hold them (an amount under its bar's "+"), each as its text, its path and box, then
// "under", the button's path and box;
// boxes that meet by no more than `slack` points do not count.
std::vector<std::string> labelsUnderButtons(const eng::Node* root, float slack = 0.5f);

}  // namespace testing_support
