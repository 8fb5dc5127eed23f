/*
 * Wraps one accelerometer sample in an event, keeping its own copy so the source may change or go
 * meanwhile.
 */
#pragma once
// An accelerometer sample.
#include "engine/input/Acceleration.h"
#include "engine/input/Event.h"

namespace eng {

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& a) : Event(Type::ACCELERATION), acc_(a) {}
    const Acceleration& getAcceleration() const { return acc_; }

private:
    Acceleration acc_;
};

}  // namespace eng
