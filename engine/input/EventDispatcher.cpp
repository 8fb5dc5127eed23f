/*
 * Queues input as it arrives and hands it to listeners once per dispatchQueued call. The queue
 * methods only record; dispatchQueued takes the whole queue and routes each entry, in arrival
 * order, to the dispatch method for its kind. Touches, keys and samples then follow one pattern:
 * number the nodes of the running scene, sort the listeners of one type, hold references to them,
 * and check each again just before its handler runs, because an earlier handler may have changed
 * things. Text goes to the focused text field instead. A finger that is down has one retained
 * Touch in active_, and claiming listeners hold references of their own.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventAcceleration.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/TextInputTarget.h"
#include "engine/input/Touch.h"

namespace eng {

namespace {
// Keeps a batch of Refs alive while handlers run (a handler may remove its own listener or node).
class HoldAll {
public:
    // Copies the pointers as well as retaining them, so the batch is independent of the vector it
    // came from. Elements must not be null.
    template <class T> explicit HoldAll(const std::vector<T*>& v) : held_(v.begin(), v.end()) {
        for (Ref* r : held_) r->retain();
    }
    ~HoldAll() {
        for (Ref* r : held_) r->release();
    }
    // A copy would release the same references a second time.
    HoldAll(const HoldAll&) = delete;
    HoldAll& operator=(const HoldAll&) = delete;

private:
    std::vector<Ref*> held_;
};
}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Goes through the normal removal so that listeners give up their claimed touches; the
    // references held by active_ are returned after that.
    removeAllEventListeners();
    for (auto& [id, t] : active_) t->release();
    active_.clear();
}

// --- Registration

void EventDispatcher::addListener(EventListener* l) {
    // Callers have already set node_ and fixedPriority_, which the per-node count below and the
    // later sorting read. The reference taken here is given back in removeEventListener.
    l->retain();
    l->registered_ = true;
    l->serial_ = ++serial_;
    listeners_.push_back(l);
    if (l->node_) ++perNode_[l->node_];
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    // A second registration would put the listener in the list twice, to be called twice per
    // event. To rebind a listener, remove it first.
    if (listener->registered_) {
        log("input: listener is already registered (ignored)");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        log("input: listener is already registered (ignored)");
        return;
    }
    // With a null node_, ordered() would place priority 0 among the positive ones, so it is turned
    // away before anything on the listener changes.
    if (priority == 0) {
        log("input: fixed priority 0 is reserved for node-bound listeners (ignored)");
        return;
    }
    // A null node_ is what marks a fixed-priority listener in ordered() and available().
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    addListener(listener);
}

// Does nothing for a null or unregistered listener, so repeated removal is harmless. During a
// dispatch the sorted list may still contain the listener; clearing registered_ is what makes
// available() skip it.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->registered_ = false;
    if (listener->node_) {
        auto pn = perNode_.find(listener->node_);
        // Entries disappear at zero, so a lookup in perNode_ answers whether the node has
        // listeners at all.
        if (pn != perNode_.end() && --pn->second == 0) perNode_.erase(pn);
    }
    // Claims are dropped silently: the listener gets no cancelled call for touches it was
    // following.
    if (listener->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->unclaimAll();
    // Comes last because this may be the final reference, after which the listener must not be
    // touched.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // The pause mark goes too, so listeners bound to this node later start out unpaused.
    pausedNodes_.erase(target);
    // The count spares nodes without listeners a scan of the whole list, which matters when a
    // large tree is removed recursively.
    if (perNode_.count(target)) {
        // Collected first, since removeEventListener erases from listeners_ and would invalidate a
        // loop running over it.
        std::vector<EventListener*> doomed;
        for (EventListener* l : listeners_)
            if (l->node_ == target) doomed.push_back(l);
        for (EventListener* l : doomed) removeEventListener(l);
    }
    if (recursive)
        for (Node* c : target->getChildren()) removeEventListenersForTarget(c, true);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> doomed;
    for (EventListener* l : listeners_)
        if (l->type_ == type) doomed.push_back(l);
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    // Works on a copy because each removal shortens listeners_.
    std::vector<EventListener*> doomed = listeners_;
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // The mark is on the node, not on its listeners, so a listener added while the node is paused
    // is silent as well. Marks do not nest: one resume undoes several pauses.
    pausedNodes_.insert(target);
    if (recursive)
        for (Node* c : target->getChildren()) pauseEventListenersForTarget(c, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    pausedNodes_.erase(target);
    if (recursive)
        for (Node* c : target->getChildren()) resumeEventListenersForTarget(c, true);
}

// --- Queue

void EventDispatcher::queueTouch(EventTouch::EventCode phase, int id, const Vec2& p) {
    // The finger's state is not checked here. A move or release for a finger that is not down is
    // discarded later, in dispatchTouches.
    Queued q;
    q.kind = Queued::Kind::TOUCH;
    q.phase = phase;
    q.id = id;
    q.point = p;
    queue_.push_back(q);
}

void EventDispatcher::queueKey(KeyCode code, bool pressed) {
    Queued q;
    q.kind = Queued::Kind::KEY;
    q.key = code;
    q.pressed = pressed;
    queue_.push_back(q);
}

void EventDispatcher::queueAcceleration(const Acceleration& a) {
    Queued q;
    q.kind = Queued::Kind::ACCEL;
    q.acc = a;
    queue_.push_back(q);
}

void EventDispatcher::queueText(const std::string& utf8) {
    // Empty text never enters the queue and is not counted as dropped.
    if (utf8.empty()) return;
    Queued q;
    q.kind = Queued::Kind::TEXT;
    q.text = utf8;
    queue_.push_back(q);
}

void EventDispatcher::queueBackspace() {
    Queued q;
    q.kind = Queued::Kind::BACKSPACE;
    queue_.push_back(q);
}

void EventDispatcher::queueReturn() {
    Queued q;
    q.kind = Queued::Kind::RETURN;
    queue_.push_back(q);
}

void EventDispatcher::queueEndEditing() {
    Queued q;
    q.kind = Queued::Kind::END_EDITING;
    queue_.push_back(q);
}

// Searches from the newest entry backwards, so the last queued phase of the finger decides. If
// finger 0 is in active_ but its ENDED is queued, the answer is false; active_ counts only when
// nothing is queued for that finger.
bool EventDispatcher::isTouchDown(int id) const {
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
        if (it->kind == Queued::Kind::TOUCH && it->id == id)
            return it->phase == EventTouch::EventCode::BEGAN || it->phase == EventTouch::EventCode::MOVED;
    return active_.count(id) > 0;
}

// With fingers 0 and 2 down and nothing queued, 0 is taken and 1 is returned.
int EventDispatcher::freeTouchId() const {
    int id = 0;
    while (isTouchDown(id)) ++id;
    return id;
}

Touch* EventDispatcher::getActiveTouch(int id) const {
    auto it = active_.find(id);
    return it == active_.end() ? nullptr : it->second;
}

std::vector<int> EventDispatcher::activeTouchIds() const {
    std::vector<int> ids;
    for (auto& [id, t] : active_) ids.push_back(id);
    return ids;
}

// --- Order

EventDispatcher::VisualOrder EventDispatcher::visualOrder() const {
    VisualOrder order;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return order;
    uint64_t next = 0;
    // Same walk as drawing (hidden nodes included): later in the walk = drawn on top.
    auto walk = [&](auto&& self, Node* n) -> void {
        // The two loops below share one index and need the negative-z children at the front.
        n->sortAllChildren();
        const auto& kids = n->getChildren();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) self(self, kids[i]);
        order[n] = ++next;
        for (; i < kids.size(); ++i) self(self, kids[i]);
    };
    walk(walk, scene);
    return order;
}

// Returns the listeners of one type in delivery order. Disabled and paused ones are still
// included; available() filters those at call time.
std::vector<EventListener*> EventDispatcher::ordered(EventListener::Type type, const VisualOrder& order) const {
    struct Entry {
        int band;        // 0 fixed < 0, 1 node-bound, 2 fixed > 0
        int priority;    // fixed priority, lowest first
        float globalZ;   // highest first
        uint64_t visual; // highest (topmost) first
        uint64_t serial; // earliest registration first
        EventListener* l;
    };
    std::vector<Entry> entries;
    for (EventListener* l : listeners_) {
        if (l->type_ != type) continue;
        if (l->node_) {
            auto it = order.find(l->node_);
            if (it == order.end()) continue;  // not in the running scene
            entries.push_back({1, 0, l->node_->getGlobalZOrder(), it->second, l->serial_, l});
        } else {
            // Priority -5 lands in band 0 and 7 in band 2, on either side of the node-bound
            // listeners. The two zeros leave equal priorities to be settled by serial.
            entries.push_back({l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_, 0, 0, l->serial_, l});
        }
    }
    // Serials are unique, so no two entries tie and the order is the same on each run. Fixed
    // priorities -5, -1 and 3 plus one node-bound listener come out as -5, -1, the node's, 3. Two
    // listeners on the same node run in the order they were registered.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.priority != b.priority) return a.priority < b.priority;
        if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
        if (a.visual != b.visual) return a.visual > b.visual;
        return a.serial < b.serial;
    });
    std::vector<EventListener*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.l);
    return out;
}

// Asked right before each handler call, not once per event, so a listener that an earlier handler
// removed, disabled or paused is passed over. The node must be running now and also appear in the
// order computed for this event.
bool EventDispatcher::available(const EventListener* l, const VisualOrder& order) const {
    if (!l->registered_ || !l->enabled_ || !l->checkAvailable()) return false;
    if (!l->node_) return true;
    return l->node_->isRunning() && !pausedNodes_.count(l->node_) && order.count(l->node_);
}

// --- Delivery

void EventDispatcher::dispatchQueued(bool inputBlocked) {
    std::deque<Queued> batch;
    batch.swap(queue_);  // input queued by handlers waits for the next frame
    // The queue has already been emptied, so input from the disabled time is not replayed later.
    // Fingers in active_ stay there.
    if (!enabled_) {
        dropped_ += batch.size();
        return;
    }
    if (inputBlocked) {
        // Nothing new reaches the scenes mid-fade, but a finger that was down before the fade
        // and comes up during it is let go: its claimants hear a cancel (a release would act on
        // a scene that is being left), and the finger is free for its next touch.
        for (const Queued& q : batch) {
            const bool finishing = q.kind == Queued::Kind::TOUCH && (q.phase == EventTouch::EventCode::ENDED ||
                                                                      q.phase == EventTouch::EventCode::CANCELLED);
            // Only fingers already in active_ qualify. A finger that goes down and up again within
            // the fade was never active, so both entries count as dropped.
            if (finishing && active_.count(q.id)) dispatchTouches(EventTouch::EventCode::CANCELLED, {{q.id, q.point}});
            else ++dropped_;
        }
        return;
    }
    while (!batch.empty()) {
        Queued q = batch.front();
        batch.pop_front();
        switch (q.kind) {
            case Queued::Kind::TOUCH: {
                // Fingers changing in the same phase at once travel in one event.
                std::vector<std::pair<int, Vec2>> items{{q.id, q.point}};
                // A repeated id ends the group, so no touch appears twice in one event. MOVED for
                // fingers 0, 1, 0 becomes one event with 0 and 1, then another with 0 alone, and
                // the intermediate position is kept.
                while (!batch.empty() && batch.front().kind == Queued::Kind::TOUCH &&
                       batch.front().phase == q.phase &&
                       std::none_of(items.begin(), items.end(),
                                    [&](const auto& it) { return it.first == batch.front().id; })) {
                    items.emplace_back(batch.front().id, batch.front().point);
                    batch.pop_front();
                }
                dispatchTouches(q.phase, items);
                break;
            }
            case Queued::Kind::KEY: dispatchKey(q.key, q.pressed); break;
            case Queued::Kind::ACCEL: dispatchAcceleration(q.acc); break;
            // The remaining kinds (text, backspace, return and end of editing) all concern the
            // focused text field.
            default: dispatchText(q); break;
        }
    }
}

// Asks every one-by-one listener, including those the delivery loop left before reaching, so no
// registered listener keeps a finished touch.
void EventDispatcher::dropClaims(Touch* t) {
    for (EventListener* l : listeners_)
        if (l->type_ == EventListener::Type::TOUCH_ONE_BY_ONE) static_cast<EventListenerTouchOneByOne*>(l)->unclaim(t);
}

// Runs in steps whose order matters: update active_, let the text field finish, retire finished
// fingers, sort the listeners, then deliver to one-by-one listeners and pass what is left to the
// all-at-once ones.
void EventDispatcher::dispatchTouches(EventTouch::EventCode phase, const std::vector<std::pair<int, Vec2>>& items) {
    using Code = EventTouch::EventCode;
    const bool finishing = phase == Code::ENDED || phase == Code::CANCELLED;
    std::vector<Touch*> touches;
    for (const auto& [id, p] : items) {
        auto it = active_.find(id);
        if (phase == Code::BEGAN) {
            // A finger that goes down again without having come up (its up was lost, e.g. during
            // a fade): close the old touch for its claimants first.
            if (it != active_.end()) dispatchTouches(Code::CANCELLED, {{id, it->second->getLocation()}});
            Touch* t = Touch::create(id, p);
            t->retain();
            active_[id] = t;
            touches.push_back(t);
        } else if (it != active_.end()) {
            // Applies to ENDED and CANCELLED too, so handlers see the position at which the finger
            // came up.
            it->second->moveTo(p);
            touches.push_back(it->second);
        }
    }
    // Reached with nothing when each finger named was not down, for example a move for an unknown
    // id.
    if (touches.empty()) return;
    // Must come before finished touches leave active_, because that gives up the dispatcher's
    // reference while handlers still need the touch.
    HoldAll holdTouches(touches);
    if (phase == Code::BEGAN) {
        // A text field being edited ends its editing first, so its reader has the text before
        // whatever the touch lands on acts.
        std::vector<Vec2> points;
        for (Touch* t : touches) points.push_back(t->getLocation());
        TextInputTarget::touchesBegan(points);
    }
    // Done before any handler runs, so during an ended or cancelled call getActiveTouch no longer
    // returns this touch.
    if (finishing)
        for (Touch* t : touches) {
            auto it = active_.find(t->getId());
            if (it != active_.end() && it->second == t) {
                active_.erase(it);
                t->release();  // the batch still holds it
            }
        }

    // Taken after the text field's editing has ended, so that changes its reader made to nodes or
    // listeners already count for this touch.
    const VisualOrder order = visualOrder();
    const std::vector<EventListener*> single = ordered(EventListener::Type::TOUCH_ONE_BY_ONE, order);
    const std::vector<EventListener*> multi = ordered(EventListener::Type::TOUCH_ALL_AT_ONCE, order);
    // The lists are fixed from here on: a listener registered by a handler does not hear this
    // event.
    HoldAll holdSingle(single), holdMulti(multi);

    std::vector<Touch*> unswallowed;
    for (Touch* t : touches) {
        bool swallowed = false;
        for (EventListener* base : single) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            EventTouch ev(phase, {t});
            ev.setCurrentTarget(l->node_);
            if (phase == Code::BEGAN) {
                if (!available(l, order)) continue;
                const bool claimed = l->onTouchBegan(t, &ev);
                // The handler may have removed its own listener. Claiming then would keep the
                // touch retained after removal had already cleared the claims, and dropClaims
                // would not find the listener.
                if (claimed && l->registered_) {
                    l->claim(t);
                    swallowed = l->swallow_;
                }
            } else {
                // Removal clears claims, so this also skips a listener that has been unregistered
                // since the lists were made.
                if (!l->hasClaimed(t)) continue;
                if (available(l, order)) {
                    auto& fn = phase == Code::MOVED ? l->onTouchMoved
                               : phase == Code::ENDED ? l->onTouchEnded : l->onTouchCancelled;
                    if (fn) fn(t, &ev);
                }
                // Applies even if the claimant was paused or has no handler for this phase: a
                // swallowed touch does not suddenly show up at listeners that never saw it begin.
                swallowed = l->swallow_;
            }
            if (swallowed || ev.isStopped()) break;
        }
        if (finishing) dropClaims(t);
        if (!swallowed) unswallowed.push_back(t);
    }

    if (unswallowed.empty()) return;
    // One event is shared by all the listeners below, so only its current target changes from call
    // to call.
    EventTouch ev(phase, unswallowed);
    for (EventListener* base : multi) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
        if (!available(l, order)) continue;
        auto& fn = phase == Code::BEGAN   ? l->onTouchesBegan
                   : phase == Code::MOVED ? l->onTouchesMoved
                   : phase == Code::ENDED ? l->onTouchesEnded : l->onTouchesCancelled;
        // Being available only means that one of the four handlers is set, not necessarily the one
        // for this phase.
        if (!fn) continue;
        ev.setCurrentTarget(l->node_);
        fn(unswallowed, &ev);
        if (ev.isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    const VisualOrder order = visualOrder();
    const std::vector<EventListener*> list = ordered(EventListener::Type::KEYBOARD, order);
    HoldAll hold(list);
    EventKeyboard ev(code, pressed);
    for (EventListener* base : list) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!available(l, order)) continue;
        auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        // A listener with only the other key handler set is passed over here.
        if (!fn) continue;
        ev.setCurrentTarget(l->node_);
        fn(code, &ev);
        if (ev.isStopped()) break;
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& a) {
    if (!accelerometer_) {
        ++dropped_;
        return;
    }
    const VisualOrder order = visualOrder();
    const std::vector<EventListener*> list = ordered(EventListener::Type::ACCELERATION, order);
    HoldAll hold(list);
    EventAcceleration ev(a);
    for (EventListener* base : list) {
        auto* l = static_cast<EventListenerAcceleration*>(base);
        if (!available(l, order)) continue;
        // Handlers get a writable pointer, so each has a fresh copy and cannot alter what the next
        // one reads.
        Acceleration sample = a;
        ev.setCurrentTarget(l->node_);
        l->onAcceleration(&sample, &ev);
        if (ev.isStopped()) break;
    }
}

void EventDispatcher::dispatchText(const Queued& q) {
    TextInputTarget* target = TextInputTarget::focused();
    // Without a focused field the entry is counted as dropped, not kept for a field that gains
    // focus later.
    if (!target) {
        ++dropped_;
        return;
    }
    if (q.kind == Queued::Kind::TEXT) target->insertText(q.text);
    else if (q.kind == Queued::Kind::BACKSPACE) target->deleteBackward();
    else if (q.kind == Queued::Kind::END_EDITING) target->releaseFocus();
    else target->insertReturn();
}

// A dry run of a touch beginning: it relies on the hit tests and calls no touch handlers, so
// nothing is claimed. It lists candidates, while in real delivery the answer of onTouchBegan
// decides.
std::vector<EventListener*> EventDispatcher::listenersAt(const Vec2& p) {
    const VisualOrder order = visualOrder();
    std::vector<EventListener*> out;
    for (EventListener* base : ordered(EventListener::Type::TOUCH_ONE_BY_ONE, order)) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!available(l, order) || !l->wouldHit(p)) continue;
        out.push_back(l);
        if (l->swallow_) return out;
    }
    for (EventListener* l : ordered(EventListener::Type::TOUCH_ALL_AT_ONCE, order))
        if (available(l, order) && l->wouldHit(p)) out.push_back(l);
    return out;
}

}  // namespace eng
