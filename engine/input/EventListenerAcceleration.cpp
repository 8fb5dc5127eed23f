/*
 * Builds an accelerometer listener around its handler, autoreleased so that registration provides
 * the lasting reference.
 */
#include "engine/input/EventListenerAcceleration.h"

namespace eng {

EventListenerAcceleration* EventListenerAcceleration::create(Handler fn) {
    auto* l = new EventListenerAcceleration();
    l->onAcceleration = std::move(fn);
    l->autorelease();
    return l;
}

}  // namespace eng
