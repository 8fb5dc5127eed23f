#pragma once
// Delivers queued touches, keys, accelerometer samples and text to listeners at the start of
// each frame, in a fixed priority order:
//   fixed priorities below 0 (lowest first), then node-bound listeners by the node's global z
//   (highest first) and then by visual order (topmost first: children above their parent,
//   later siblings above earlier ones, negative-z children below their parent), then fixed
//   priorities above 0.
// Touches go first to one-by-one listeners, then (unless swallowed) to all-at-once listeners.
// Listeners of nodes that are paused, not entered, or outside the running scene receive
// nothing; visibility does not matter (a hidden popup turns its own touch off).
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Acceleration.h"
#include "engine/input/EventListener.h"
#include "engine/input/EventTouch.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Node;
class Touch;
class EventListenerTouchOneByOne;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- Registration (the dispatcher retains listeners; one listener, one registration)
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to node-bound listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    // Listeners bound to a node go with it (its destructor and cleanup call this).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();
    size_t listenerCount() const { return listeners_.size(); }

    // A paused node's own listeners receive nothing until it resumes.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Switches all delivery off (queued input is then dropped).
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // The device accelerometer: samples are dropped while it is off.
    void setAccelerometerEnabled(bool on) { accelerometer_ = on; }
    bool isAccelerometerEnabled() const { return accelerometer_; }

    // --- Input queue (the window, the harness and tests feed it; delivered at frame start)
    void queueTouch(EventTouch::EventCode phase, int id, const Vec2& designPoint);
    void queueKey(KeyCode code, bool pressed);
    void queueAcceleration(const Acceleration& a);
    void queueText(const std::string& utf8);
    void queueBackspace();
    void queueReturn();
    // The focused text field ends its entry (the window's Escape, as the phone's back key puts
    // its keyboard away), after the text queued before it.
    void queueEndEditing();
    size_t queuedCount() const { return queue_.size(); }
    // Whether finger `id` will be down once the queue is delivered.
    bool isTouchDown(int id) const;
    // Lowest id >= 0 that is neither down nor queued to go down.
    int freeTouchId() const;

    // Frame start: hands queued input to the listeners. While a transition runs
    // (`inputBlocked`) the queue is dropped: nothing reaches the scenes mid-fade, except that a
    // finger already down which comes up is cancelled for its claimants, so none stays down.
    void dispatchQueued(bool inputBlocked);

    // --- Introspection (harness, tests)
    Touch* getActiveTouch(int id) const;
    std::vector<int> activeTouchIds() const;
    uint64_t droppedInputCount() const { return dropped_; }
    // The listeners that would hear a touch beginning at `p`, in delivery order: one-by-one
    // listeners whose hit test takes the point, up to the first swallowing one, then the
    // all-at-once listeners if nothing swallowed it.
    std::vector<EventListener*> listenersAt(const Vec2& p);

private:
    struct Queued {
        enum class Kind { TOUCH, KEY, ACCEL, TEXT, BACKSPACE, RETURN, END_EDITING } kind = Kind::TOUCH;
        EventTouch::EventCode phase = EventTouch::EventCode::BEGAN;
        int id = 0;
        Vec2 point;
        KeyCode key = KeyCode::KEY_NONE;
        bool pressed = false;
        Acceleration acc;
        std::string text;
    };
    using VisualOrder = std::unordered_map<const Node*, uint64_t>;
    void addListener(EventListener* l);
    VisualOrder visualOrder() const;
    std::vector<EventListener*> ordered(EventListener::Type type, const VisualOrder& order) const;
    bool available(const EventListener* l, const VisualOrder& order) const;
    void dispatchTouches(EventTouch::EventCode phase, const std::vector<std::pair<int, Vec2>>& items);
    void dispatchKey(KeyCode code, bool pressed);
    void dispatchAcceleration(const Acceleration& a);
    void dispatchText(const Queued& q);
    void dropClaims(Touch* t);

    std::vector<EventListener*> listeners_;                 // retained, in registration order
    std::unordered_map<const Node*, size_t> perNode_;       // how many listeners each node has
    std::unordered_set<const Node*> pausedNodes_;
    std::map<int, Touch*> active_;                          // fingers down, retained
    std::deque<Queued> queue_;
    uint64_t serial_ = 0, dropped_ = 0;
    bool enabled_ = true, accelerometer_ = false;
};

}  // namespace eng
