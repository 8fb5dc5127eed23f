#pragma once
// The row of equipment-style tabs along the top of a popup frame, shared by the screens that
// page their lists with it.
class C_Button;
namespace eng { class Node; }

namespace C_TOP_TABS {
// Tab `i` of the row, `fromTop` below the top edge of `frame` and named "tab_<i>"; the first
// starts on. No touch handler is bound.
C_Button* add(eng::Node* frame, int i, float fromTop);
}  // namespace C_TOP_TABS
