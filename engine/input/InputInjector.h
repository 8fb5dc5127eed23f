#pragma once
// Simulated input for tests and the harness. The plain calls only queue (the next frame start
// delivers them, exactly like the window's input); the gestures also run the frames they need.
// Points are design points, origin bottom-left.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Node;

class InputInjector {
public:
    // --- Queue only
    static void down(int id, const Vec2& p);
    static void move(int id, const Vec2& p);
    static void up(int id, const Vec2& p);
    static void cancel(int id, const Vec2& p);
    static void keyDown(KeyCode code);
    static void keyUp(KeyCode code);
    // Typed text; a backspace character (\b) deletes, a newline (\n) is the return key.
    static void type(const std::string& utf8);
    static void acceleration(double x, double y, double z);

    // --- Gestures (each runs its frames; they return the finger id they used)
    // Down, one frame, up, one frame.
    static int tap(const Vec2& p);
    // Down, held for round(60 s) frames (at least one), up, one frame.
    static int longPress(const Vec2& p, double seconds);
    // Down at `from`, `frames` moves along the straight line (one a frame, the last at `to`),
    // then up at `to`.
    static int drag(const Vec2& from, const Vec2& to, int frames);
    // Down, one frame, up, one frame.
    static void pressKey(KeyCode code);
    static void runFrames(int n);

    // --- Points
    // Frame pixels with the origin at the top-left (screenshot coordinates) to design points.
    static Vec2 fromTopLeft(const Vec2& framePx);
    // Centre of the node's bounding box in the world.
    static Vec2 centreOf(const Node* node);
    // Escapes of the command channel: \b backspace, \n return, \\ a backslash.
    static std::string unescape(const std::string& text);
};

}  // namespace eng
