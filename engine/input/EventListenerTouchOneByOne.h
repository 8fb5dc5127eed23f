#pragma once
// Touches one at a time. Began answers whether this listener claims the touch; only claimants
// hear its moved, ended and cancelled. A swallowing claim hides the touch from every listener
// below, including all-at-once ones.
#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace eng {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    // Touches this listener claimed and that have not ended yet.
    const std::vector<Touch*>& claimedTouches() const { return claimed_; }
    bool hasClaimed(const Touch* t) const;
    ~EventListenerTouchOneByOne() override;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    friend class EventDispatcher;
    void claim(Touch* t);
    void unclaim(Touch* t);
    void unclaimAll();
    bool swallow_ = false;
    std::vector<Touch*> claimed_;  // retained
};

}  // namespace eng
