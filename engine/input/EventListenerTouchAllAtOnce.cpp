/*
 * Creates autoreleased all-at-once listeners, unavailable until a handler is set.
 */
#include "engine/input/EventListenerTouchAllAtOnce.h"

namespace eng {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* l = new EventListenerTouchAllAtOnce();
    l->autorelease();
    return l;
}

}  // namespace eng
