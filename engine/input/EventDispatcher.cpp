#include "engine/input/EventDispatcher.h"

namespace eng {

void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}
void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::dispatchQueued(bool) {}

}  // namespace eng
