#pragma once
// The keyboard as a second pair of hands on the on-screen controls, for the desktop window: the
// direction keys (arrows and WASD) hold a touch on the stick node and push it their way, and a
// bound key holds a touch on its button node for as long as it is down. The mouse stays a touch
// of its own, so one player can move and strike at once. Nodes are found by name in the running
// scene, and only while they show; the game says which names its controls have.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Node;

class KeyboardControls {
public:
    static KeyboardControls& instance();

    // The direction keys drive a touch on the node named `nodeName`, pushed `reach` design points.
    void setStick(const std::string& nodeName, float reach);
    // `key` (a key name, see key()) holds a touch on the node named `nodeName` while down.
    void bindKey(const std::string& key, const std::string& nodeName);
    // Forgets the stick and every binding (held touches are let go first).
    void clear();

    // A key went down or up; names as the window gives them, in lower case ("a", "left", "space",
    // "1"). True when the key is a control key (it then means nothing else). While a text field
    // has the focus no key going down is one: it types into the field.
    bool key(const std::string& name, bool down);
    // Lets go of every held touch (the window lost the keyboard, so no key-up will come).
    void releaseAll();

    // Touch ids of the synthetic touches, clear of the mouse's 0.
    static constexpr int kStickTouch = 100, kFirstButtonTouch = 101;

private:
    // Where a touch on the node lands (its centre in design space); false when it is not showing.
    static bool centreOf(const std::string& nodeName, Vec2& out);
    void moveStick();

    std::string stickNode_;
    float reach_ = 40;
    bool stickHeld_ = false;
    Vec2 stickCentre_;
    std::map<std::string, bool> directions_;  // direction key -> held
    struct Binding {
        std::string node;
        int touch = 0;
        bool held = false;
        Vec2 at;
    };
    std::map<std::string, Binding> bindings_;
};

}  // namespace eng
