/*
 * Carries one key and its direction to keyboard listeners; dispatchKey passes the same object to
 * each of them, so stopping it ends the round.
 */
#pragma once
// A key going down or up.
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace eng {

class EventKeyboard : public Event {
public:
    using KeyCode = eng::KeyCode;
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

}  // namespace eng
