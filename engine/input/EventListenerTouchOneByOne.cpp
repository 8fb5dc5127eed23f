/*
 * Keeps the list of touches a listener has claimed, holding one reference for each until it is
 * unclaimed.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() { unclaimAll(); }

bool EventListenerTouchOneByOne::hasClaimed(const Touch* t) const {
    return std::find(claimed_.begin(), claimed_.end(), t) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(Touch* t) {
    // A second claim would add a reference that a single unclaim does not return.
    if (hasClaimed(t)) return;
    t->retain();
    claimed_.push_back(t);
}

void EventListenerTouchOneByOne::unclaim(Touch* t) {
    auto it = std::find(claimed_.begin(), claimed_.end(), t);
    if (it == claimed_.end()) return;
    claimed_.erase(it);
    t->release();
}

void EventListenerTouchOneByOne::unclaimAll() {
    // Emptied before releasing, so anything a release sets off finds no claims left.
    auto held = std::move(claimed_);
    claimed_.clear();
    for (Touch* t : held) t->release();
}

}  // namespace eng
