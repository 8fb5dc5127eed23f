/*
 * Carries one phase and the touches that entered it, one touch for one-by-one listeners and
 * possibly several for all-at-once ones.
 */
#pragma once
// A touch phase with the touches it concerns.
#include <vector>

#include "engine/input/Event.h"

namespace eng {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}
    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    // Not retained here; dispatchTouches holds them while handlers run.
    std::vector<Touch*> touches_;
};

}  // namespace eng
