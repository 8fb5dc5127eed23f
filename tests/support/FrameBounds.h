#pragma once
// Frame checks on a built node tree: which visible parts of a frame, however deep, reach past the
// frame's own edges (so a popup whose labels run off its picture fails and names them).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng { class Node; class SkeletonNode; }

namespace testing_support {

// Names (path from `frame`, "?" for an unnamed node, with the overflowing box) of the visible
// descendants of `frame` whose world box leaves `frame`'s world box by more than `slack` points.
// Parts smaller than two points (empty labels, markers) are ignored.
std::vector<std::string> partsOutsideFrame(const eng::Node* frame, float slack = 1);
// The same less every entry that names one of `except` (a list whose rows scroll past the frame
// by design), so a screen's check passes over its own scrolling lists by name.
std::vector<std::string> partsOutsideFrame(const eng::Node* frame, const std::vector<std::string>& except,
                                           float slack = 1);
// The same for the descendants of `root` against `plate`'s left and right edges only: a list's
// rows scroll up and down past its plate but never run past its sides.
std::vector<std::string> partsOutsideAcross(const eng::Node* root, const eng::Node* plate, float slack = 1);

// The visible labels of `root`'s tree that lie under a visible button of the same tree which
// does not hold them (an amount under its bar's "+"), each as its text, its path and box, then
// "under", the button's path and box;
// boxes that meet by no more than `slack` points do not count.
std::vector<std::string> labelsUnderButtons(const eng::Node* root, float slack = 0.5f);
// The same less every entry that names one of `except` (a list's rows pass under its own buttons).
std::vector<std::string> labelsUnderButtons(const eng::Node* root, const std::vector<std::string>& except,
                                            float slack = 0.5f);

// Whether the world boxes of `a` and `b` overlap by more than `slack` points both ways (a caption
// over its neighbour's bar), and whether `inner`'s world box lies within `outer`'s, `slack` points
// past its edges allowed (a badge kept on its own plate).
bool boxesMeet(const eng::Node* a, const eng::Node* b, float slack = 0.5f);
bool insideOf(const eng::Node* inner, const eng::Node* outer, float slack = 0);
// Each pair of `parts` whose boxes meet (boxesMeet), as "name (box) meets name (box)": lines and
// pictures that must each keep their own room.
std::vector<std::string> partsMeeting(const std::vector<const eng::Node*>& parts, float slack = 0.5f);

// Whether `node`'s world box lies inside the director's window, and that box as text for a message.
bool insideWindow(const eng::Node* node);
std::string boxOf(const eng::Node* node);
// A skeleton's node box is empty: its current pose's box in the window is what the player sees
// (empty when nothing draws), with the same checks for it.
eng::Rect poseBoxInWorld(const eng::SkeletonNode* figure);
bool insideWindow(const eng::Rect& box);
std::string boxText(const eng::Rect& box);
// Hides the labels under `root` that show a text key as it stands ("TEXT_..."): a run without the
// text table shows its keys, wider than any caption they stand for, which the checks above would
// otherwise report.
void hideRawTextKeys(eng::Node* root);

}  // namespace testing_support
