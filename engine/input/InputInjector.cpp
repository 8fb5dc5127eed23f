/*
 * Turns simulated input into dispatcher queue entries and, for gestures, steps the director so
 * that the entries are delivered. The basic calls return at once and leave the frames to their
 * caller. The gestures put frames between the phases, so a press and its release reach the game in
 * separate frames, in order.
 */
#include "engine/input/InputInjector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/input/EventDispatcher.h"

namespace eng {

namespace {
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
using Code = EventTouch::EventCode;
}  // namespace

void InputInjector::down(int id, const Vec2& p) { dispatcher()->queueTouch(Code::BEGAN, id, p); }
void InputInjector::move(int id, const Vec2& p) { dispatcher()->queueTouch(Code::MOVED, id, p); }
void InputInjector::up(int id, const Vec2& p) { dispatcher()->queueTouch(Code::ENDED, id, p); }
void InputInjector::cancel(int id, const Vec2& p) { dispatcher()->queueTouch(Code::CANCELLED, id, p); }
void InputInjector::keyDown(KeyCode code) { dispatcher()->queueKey(code, true); }
void InputInjector::keyUp(KeyCode code) { dispatcher()->queueKey(code, false); }

// Ordinary characters are gathered into runs, and a run is flushed before each control character
// to keep the typing order. "ab\bc" queues the text "ab", a backspace, then the text "c".
// Splitting by byte is sound for UTF-8, because the bytes of a multibyte character never equal \b
// or \n.
void InputInjector::type(const std::string& utf8) {
    std::string run;
    auto flush = [&] {
        dispatcher()->queueText(run);
        run.clear();
    };
    for (char c : utf8) {
        if (c == '\b') {
            flush();
            dispatcher()->queueBackspace();
        } else if (c == '\n') {
            flush();
            dispatcher()->queueReturn();
        } else {
            run += c;
        }
    }
    flush();
}

void InputInjector::acceleration(double x, double y, double z) {
    dispatcher()->queueAcceleration({x, y, z, Director::getInstance()->getVirtualTime()});
}

// Each step is a fixed 1/60 s whatever the real time. It stops early once the director has ended,
// so fewer than n frames may run.
void InputInjector::runFrames(int n) {
    Director* d = Director::getInstance();
    for (int i = 0; i < n && !d->isEnded(); ++i) d->step(1.0f / 60.0f);
}

int InputInjector::tap(const Vec2& p) {
    const int id = dispatcher()->freeTouchId();
    down(id, p);
    runFrames(1);
    up(id, p);
    runFrames(1);
    return id;
}

int InputInjector::longPress(const Vec2& p, double seconds) {
    const int id = dispatcher()->freeTouchId();
    down(id, p);
    // 0.5 s gives 30 held frames; a time that rounds to 0 still gets one, so the down is delivered
    // before the up.
    runFrames(std::max(1, static_cast<int>(std::lround(seconds * 60.0))));
    up(id, p);
    runFrames(1);
    return id;
}

int InputInjector::drag(const Vec2& from, const Vec2& to, int frames) {
    const int id = dispatcher()->freeTouchId();
    frames = std::max(1, frames);
    down(id, from);
    runFrames(1);
    for (int i = 1; i <= frames; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(frames);
        // The last move uses `to` itself, so rounding cannot leave the finger beside it. From x 0
        // to 100 in 4 frames the moves are at 25, 50, 75 and 100.
        move(id, i == frames ? to : from + (to - from) * f);
        runFrames(1);
    }
    up(id, to);
    runFrames(1);
    return id;
}

void InputInjector::pressKey(KeyCode code) {
    keyDown(code);
    runFrames(1);
    keyUp(code);
    runFrames(1);
}

Vec2 InputInjector::fromTopLeft(const Vec2& framePx) { return Director::getInstance()->getView().frameToDesign(framePx); }

// The node must not be null.
Vec2 InputInjector::centreOf(const Node* node) {
    const Rect r = node->getWorldBoundingBox();
    return {r.getMidX(), r.getMidY()};
}

std::string InputInjector::unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char n = text[i + 1];
            // Skipping the second character makes an escaped backslash final: \\n becomes a
            // backslash and an n, not a return. An unknown escape such as \t, or a backslash at
            // the end, is kept as it is.
            if (n == 'b' || n == 'n' || n == '\\') {
                out += n == 'b' ? '\b' : n == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace eng
