#pragma once
// The command channel's input commands (tap, down/move/up/cancel, long_press, drag, tap_top,
// tap_node, hit, key, key_down, key_up, text, backspace, return, accel) and the dump's "input"
// section. Each command runs the frames that deliver its input and replies after them.
namespace eng {

class Harness;
void installInputCommands(Harness& h);
// Window events (mouse as finger 0, keys, typed text) into the input queue; part of the above.
void installWindowInput();

}  // namespace eng
