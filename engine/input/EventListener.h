#pragma once
// Base of the listeners. A listener is bound either to a node (scene-graph priority: it follows
// the node's place on screen and goes away with it) or to a fixed priority.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, ACCELERATION };
    Type getType() const { return type_; }

    // A disabled listener is skipped, but keeps its place.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // True when the handlers it needs are set.
    virtual bool checkAvailable() const = 0;

    // Would a touch at this design point be taken? Widgets set it so that the harness can name
    // the listener under a point without touching anything. Unset = the whole screen.
    using HitTest = std::function<bool(const Vec2& designPoint)>;
    void setHitTest(HitTest fn) { hitTest_ = std::move(fn); }
    bool wouldHit(const Vec2& p) const { return !hitTest_ || hitTest_(p); }

    // Where the dispatcher keeps it.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Type t) : type_(t) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    uint64_t serial_ = 0;  // registration order, the last tie-break
    HitTest hitTest_;
};

}  // namespace eng
