#pragma once
// The one way a screen's button opens another screen: ask the factory for the popup, lay it over
// a layer and pick its tab. A value whose popup class is not built gives null, and the button
// then opens nothing.
namespace eng { class Node; }
class Custom_Pop;

// Shows the popup of `value` over `parent` (over the running scene when null) and selects `tab`
// after it is shown (no tab when negative). Null when the factory builds nothing for the value.
Custom_Pop* openPopupOn(int value, eng::Node* parent, int tab = -1);
