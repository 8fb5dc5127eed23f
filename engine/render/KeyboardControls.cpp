/*
 * Turns key presses into synthetic touches on named nodes of the running scene. key() routes a
 * name either to the direction keys, whose held states moveStick() sums into one stick touch, or
 * to a binding with a touch of its own. A touch that began is remembered as held, together with
 * its place, so that the matching end can be sent even if the node has since moved or vanished.
 */
#include "engine/render/KeyboardControls.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/TextInputTarget.h"
#include "engine/render/WindowInput.h"

namespace eng {

namespace {

struct Direction {
    const char* key;
    float x, y;
};
constexpr Direction kDirections[] = {{"left", -1, 0}, {"a", -1, 0}, {"right", 1, 0}, {"d", 1, 0},
                                     {"up", 0, 1},    {"w", 0, 1},  {"down", 0, -1}, {"s", 0, -1}};

const Direction* directionOf(const std::string& key) {
    for (const Direction& d : kDirections)
        if (key == d.key) return &d;
    return nullptr;
}

Node* findShowing(Node* node, const std::string& name) {
    // A hidden node ends the search of its whole subtree, so a visible child under it is not found
    // either.
    if (!node || !node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (Node* child : node->getChildren())
        if (Node* found = findShowing(child, name)) return found;
    return nullptr;
}

void send(int id, WindowInput::Phase phase, const Vec2& at) {
    WindowInput& in = WindowInput::instance();
    if (in.touch) in.touch(id, phase, at);
}

}  // namespace

KeyboardControls& KeyboardControls::instance() {
    static KeyboardControls controls;
    return controls;
}

void KeyboardControls::setStick(const std::string& nodeName, float reach) {
    stickNode_ = nodeName;
    reach_ = reach;
}

void KeyboardControls::bindKey(const std::string& key, const std::string& nodeName) {
    Binding& b = bindings_[key];
    b.node = nodeName;
    // The lookup above has already added a new key, so the size counts it: the first key gets 101,
    // the second 102.
    b.touch = kFirstButtonTouch + static_cast<int>(bindings_.size()) - 1;
}

void KeyboardControls::clear() {
    // Has to come first: ending the touches needs the ids and places stored in the bindings.
    releaseAll();
    stickNode_.clear();
    bindings_.clear();
}

bool KeyboardControls::centreOf(const std::string& nodeName, Vec2& out) {
    Node* node = findShowing(Director::getInstance()->getRunningScene(), nodeName);
    if (!node) return false;
    const Size& s = node->getContentSize();
    out = node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
    return true;
}

void KeyboardControls::moveStick() {
    Vec2 push;
    for (const auto& [key, held] : directions_)
        if (held) {
            // Never null, since key() stores a name in directions_ after directionOf() has
            // accepted it.
            const Direction* d = directionOf(key);
            push.x += d->x;
            push.y += d->y;
        }
    const float len = std::sqrt(push.x * push.x + push.y * push.y);
    if (len == 0) {
        // Opposite keys cancel, as no keys do: the stick is let go.
        if (stickHeld_) send(kStickTouch, WindowInput::Phase::ENDED, stickCentre_);
        stickHeld_ = false;
        return;
    }
    if (!stickHeld_) {
        // The centre is taken once per hold and stays the origin for later moves. While the node
        // is not showing no touch starts, and the next change of a direction key tries again.
        if (!centreOf(stickNode_, stickCentre_)) return;
        send(kStickTouch, WindowInput::Phase::BEGAN, stickCentre_);
        stickHeld_ = true;
    }
    // Dividing by the length keeps the push at reach_ whatever is held: right and up with a reach
    // of 40 give about 28.3 each way, and "left" with "a" gives 40, not 80.
    send(kStickTouch, WindowInput::Phase::MOVED,
         Vec2(stickCentre_.x + push.x / len * reach_, stickCentre_.y + push.y / len * reach_));
}

bool KeyboardControls::key(const std::string& name, bool down) {
    // While a text field has the focus the keys type into it (their text comes on its own): a key
    // going down drives no control, one coming up still lets go of what it held from before.
    if (down && TextInputTarget::focused()) return false;
    // With a stick set, direction names are taken here and never reach the bindings.
    if (!stickNode_.empty() && directionOf(name)) {
        bool& held = directions_[name];
        if (held == down) return true;  // the up of a down the field took
        held = down;
        moveStick();
        return true;
    }
    auto it = bindings_.find(name);
    if (it == bindings_.end()) return false;
    Binding& b = it->second;
    // A repeated down of a held key sends nothing. If the node was not showing, held stays false,
    // yet the key still counts as consumed.
    if (down && !b.held) {
        if (centreOf(b.node, b.at)) {
            send(b.touch, WindowInput::Phase::BEGAN, b.at);
            b.held = true;
        }
    } else if (!down && b.held) {
        send(b.touch, WindowInput::Phase::ENDED, b.at);
        b.held = false;
    }
    return true;
}

void KeyboardControls::releaseAll() {
    for (auto& [key, held] : directions_) held = false;
    // With every direction cleared the push is zero, so this ends the stick touch if there is one.
    moveStick();
    for (auto& [key, b] : bindings_)
        if (b.held) {
            send(b.touch, WindowInput::Phase::ENDED, b.at);
            b.held = false;
        }
}

}  // namespace eng
