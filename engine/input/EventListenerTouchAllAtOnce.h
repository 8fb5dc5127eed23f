#pragma once
// Every touch of a phase at once (multi-touch controls such as the joystick). It hears only
// touches that no one-by-one listener swallowed.
#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace eng {

class Event;
class Touch;

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    Handler onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
    bool checkAvailable() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

}  // namespace eng
