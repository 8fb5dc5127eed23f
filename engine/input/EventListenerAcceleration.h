/*
 * Defines the listener that dispatchAcceleration calls with a private copy of each sample and the
 * event around it.
 */
#pragma once
// Accelerometer samples, delivered while the accelerometer is switched on.
#include <functional>

#include "engine/input/Acceleration.h"
#include "engine/input/EventListener.h"

namespace eng {

class Event;

class EventListenerAcceleration : public EventListener {
public:
    using Handler = std::function<void(Acceleration*, Event*)>;
    static EventListenerAcceleration* create(Handler fn);
    Handler onAcceleration;
    // An empty handler makes it unavailable, so the dispatcher can call onAcceleration without a
    // further check.
    bool checkAvailable() const override { return static_cast<bool>(onAcceleration); }

private:
    EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}
};

}  // namespace eng
