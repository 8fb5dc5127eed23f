/*
 * Registers text commands that simulate touches, keys, typing and acceleration, and hooks the
 * window's own events into the same dispatcher queue. A command that sends input checks its
 * arguments, queues through InputInjector, lets frames run to deliver it and then fills the JSON
 * reply. The string a handler returns is empty on success and otherwise says what was wrong. The
 * window hooks only queue and run no frames themselves. They alone share the set of held keys, so
 * a key pressed by command is not recorded there. Installation also adds a dump section that reads
 * the dispatcher's state.
 */
#include "engine/input/InputCommands.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SceneDump.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/InputInjector.h"
#include "engine/input/TextInputTarget.h"
#include "engine/input/Touch.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

using Args = std::vector<std::string>;
constexpr long long kMaxTouchId = 1000;

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// The window's keys whose press went to the game and that are not up yet.
std::set<int>& keysDown() {
    static std::set<int> keys;
    return keys;
}

Json::Value point(const Vec2& p) {
    Json::Value v(Json::arrayValue);
    v.append(p.x);
    v.append(p.y);
    return v;
}

// Parses args[at], args[at + 1] as a point; coordinates far off any screen are refused too.
bool parsePoint(const Args& a, size_t at, Vec2& out) {
    double x = 0, y = 0;
    if (a.size() < at + 2 || !CommandChannel::parseFloat(a[at], x) || !CommandChannel::parseFloat(a[at + 1], y))
        return false;
    if (std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// The range is checked in the wide type before narrowing, so a huge number cannot wrap into a
// valid id. "0" and "1000" pass, "1001" and "-1" do not.
bool parseId(const std::string& s, int& id) {
    long long n = 0;
    if (!CommandChannel::parseInt(s, n) || n < 0 || n > kMaxTouchId) return false;
    id = static_cast<int>(n);
    return true;
}

// A path that SceneDump::findNode understands (names, else tags, else class names).
std::string pathOf(const Node* n) {
    std::vector<std::string> parts;
    for (const Node* cur = n; cur && cur->getParent(); cur = cur->getParent()) {
        if (!cur->getName().empty()) parts.push_back(cur->getName());
        else if (cur->getTag() != -1) parts.push_back("#" + std::to_string(cur->getTag()));
        else parts.push_back(cur->className());
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += "/" + *it;
    return out.empty() ? "/" : out;
}

Json::Value describeListener(EventListener* l) {
    Json::Value v;
    const bool single = l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE;
    v["type"] = single ? "one_by_one" : "all_at_once";
    // The type test comes first because the cast is valid only for a one-by-one listener; for
    // other listeners the value is false.
    v["swallows"] = single && static_cast<EventListenerTouchOneByOne*>(l)->isSwallowTouches();
    if (Node* n = l->getAssociatedNode()) {
        v["node"] = pathOf(n);
        v["class"] = n->className();
        v["name"] = n->getName();
        v["tag"] = n->getTag();
    } else {
        // With no node the listener is described by its fixed priority instead, and "class",
        // "name" and "tag" are absent from the entry.
        v["node"] = Json::nullValue;
        v["priority"] = l->getFixedPriority();
    }
    return v;
}

// Called after the frames have run, so the reply carries the virtual time at which the input had
// already been delivered.
void stamp(Json::Value& r) { r["time"] = Director::getInstance()->getVirtualTime(); }

// Shared by down, move, up and cancel, which differ only in `phase`. Each call runs one frame, so
// the finger stays down between commands and a script can interleave several ids.
std::string touchCommand(const Args& a, Json::Value& r, EventTouch::EventCode phase) {
    int id = 0;
    Vec2 p;
    if (a.size() != 3 || !parseId(a[0], id) || !parsePoint(a, 1, p))
        return "wants a touch id (0.." + std::to_string(kMaxTouchId) + ") and a point";
    // A finger must go down before it can move, end or be cancelled, and cannot go down twice. The
    // test comes before anything is queued, so a refused command runs no frame and changes
    // nothing.
    const bool isDown = dispatcher()->isTouchDown(id);
    if (phase == EventTouch::EventCode::BEGAN && isDown) return "touch " + a[0] + " is already down";
    if (phase != EventTouch::EventCode::BEGAN && !isDown) return "touch " + a[0] + " is not down";
    switch (phase) {
        case EventTouch::EventCode::BEGAN: InputInjector::down(id, p); break;
        case EventTouch::EventCode::MOVED: InputInjector::move(id, p); break;
        case EventTouch::EventCode::ENDED: InputInjector::up(id, p); break;
        case EventTouch::EventCode::CANCELLED: InputInjector::cancel(id, p); break;
    }
    InputInjector::runFrames(1);
    r["id"] = id;
    r["point"] = point(p);
    stamp(r);
    return {};
}

// The tap runs its own two frames, so nothing more has to be run here before the time is stamped.
// The id in the reply is the one the injector picked.
std::string tapAt(const Vec2& p, Json::Value& r) {
    r["id"] = InputInjector::tap(p);
    r["point"] = point(p);
    stamp(r);
    return {};
}

std::string keyCommand(const Args& a, Json::Value& r, int mode) {  // mode: 0 press+release, 1 down, 2 up
    KeyCode code = KeyCode::KEY_NONE;
    if (a.size() != 1 || !keyCodeFromString(a[0], code)) return "wants a key code or back, escape, backspace, menu, enter, space, test";
    // pressKey runs a frame after the press and another after the release. The two other modes
    // only queue, which is why they need the single frame below.
    if (mode == 0) InputInjector::pressKey(code);
    else {
        mode == 1 ? InputInjector::keyDown(code) : InputInjector::keyUp(code);
        InputInjector::runFrames(1);
    }
    r["key"] = static_cast<int>(code);
    stamp(r);
    return {};
}

std::string textCommand(const std::string& text, Json::Value& r) {
    // Whether someone will read it is worth knowing: text with no focused field is dropped.
    r["focused"] = TextInputTarget::focused() != nullptr;
    InputInjector::type(text);
    InputInjector::runFrames(1);
    stamp(r);
    return {};
}

}  // namespace

// Assigning the hooks replaces earlier ones, and the held keys are forgotten with them, so a
// release arriving after a reinstall finds no matching press and is ignored.
void installWindowInput() {
    WindowInput& w = WindowInput::instance();
    keysDown().clear();
    w.touch = [](int id, WindowInput::Phase phase, const Vec2& p) {
        using C = EventTouch::EventCode;
        // Anything other than began, moved or ended counts as cancelled.
        const C code = phase == WindowInput::Phase::BEGAN   ? C::BEGAN
                       : phase == WindowInput::Phase::MOVED ? C::MOVED
                       : phase == WindowInput::Phase::ENDED ? C::ENDED : C::CANCELLED;
        dispatcher()->queueTouch(code, id, p);
    };
    w.key = [](int code, bool pressed) {
        // A key comes up for the game only when its press went to the game.
        if (!pressed) {
            // erase returns 1 only if the code was held, so one lookup both tests and forgets the
            // press. The focus plays no part here: a key pressed before a field took the focus
            // still gets its release.
            if (keysDown().erase(code)) InputInjector::keyUp(static_cast<KeyCode>(code));
            return;
        }
        // While a text field has the focus, backspace and return edit it, as the phone's
        // keyboard would.
        if (code == static_cast<int>(KeyCode::KEY_BACKSPACE) && TextInputTarget::focused()) {
            dispatcher()->queueBackspace();
            return;
        }
        if (code == static_cast<int>(KeyCode::KEY_ENTER) && TextInputTarget::focused()) {
            dispatcher()->queueReturn();
            return;
        }
        // Escape, the back key, puts the field away first, as the phone's back key puts its
        // keyboard away: the screen behind hears nothing of it.
        if (code == static_cast<int>(KeyCode::KEY_BACK) && TextInputTarget::focused()) {
            dispatcher()->queueEndEditing();
            return;
        }
        // The rest takes the road of the command channel's key_down and key_up.
        keysDown().insert(code);
        InputInjector::keyDown(static_cast<KeyCode>(code));
    };
    w.text = [](const std::string& utf8) {
        // Text without a focused field is discarded here and never queued, unlike the text
        // command, which queues it regardless.
        if (TextInputTarget::focused()) dispatcher()->queueText(utf8);
    };
    w.releaseKeys = [] {
        // Each comes up once: the window's own key-up, when it comes later, finds none held.
        const std::set<int> held = std::move(keysDown());
        // A moved-from set has an unspecified content, so it is emptied explicitly. The loop then
        // works on its own copy.
        keysDown().clear();
        for (int code : held) InputInjector::keyUp(static_cast<KeyCode>(code));
    };
}

// The handlers capture nothing and look up the director, dispatcher and scene nodes on each call,
// so they hold no pointers between commands.
void installInputCommands(Harness& h) {
    (void)h;
    installWindowInput();
    auto& ch = CommandChannel::instance();
    ch.registerCommand("tap", "X Y", [](const Args& a, Json::Value& r) -> std::string {
        Vec2 p;
        if (a.size() != 2 || !parsePoint(a, 0, p)) return "wants a point";
        return tapAt(p, r);
    });
    ch.registerCommand("tap_top", "X Y (frame pixels from the top-left)", [](const Args& a, Json::Value& r) -> std::string {
        Vec2 px;
        if (a.size() != 2 || !parsePoint(a, 0, px)) return "wants a point";
        // Only the conversion differs from tap: the reply's "point" is the converted design point,
        // not the pixels that were passed in.
        return tapAt(InputInjector::fromTopLeft(px), r);
    });
    ch.registerCommand("tap_node", "PATH", [](const Args& a, Json::Value& r) -> std::string {
        if (a.size() != 1) return "wants a node path";
        Node* n = SceneDump::findNode(a[0]);
        if (!n) return "no node at " + a[0];
        // The path and the centre are both taken before the tap, since the game may remove the
        // node while the frames run. Only the point is passed on, so the touch is not bound to the
        // node and goes wherever the dispatcher sends a touch at that place.
        r["node"] = pathOf(n);
        return tapAt(InputInjector::centreOf(n), r);
    });
    ch.registerCommand("scroll", "PATH", [](const Args& a, Json::Value& r) -> std::string {
        if (a.size() != 1) return "wants a node path";
        Node* n = SceneDump::findNode(a[0]);
        if (!n) return "no node at " + a[0];
        // The nearest scroll view holding the node moves, as a drag over it would, until the
        // node is as near its middle as the list allows.
        ui::ScrollView* view = nullptr;
        // The search starts at the parent, so when the path names a scroll view itself, it is an
        // enclosing one that moves. The loop ends at the first match, which is the innermost.
        for (Node* up = n->getParent(); up && !view; up = up->getParent()) view = dynamic_cast<ui::ScrollView*>(up);
        if (!view || !view->jumpToShow(n)) return "no scroll view holds " + a[0];
        InputInjector::runFrames(1);
        r["node"] = pathOf(n);
        r["view"] = pathOf(view);
        // Measured after the frame, so it is the place the node has reached and can be used for a
        // following tap.
        r["centre"] = point(InputInjector::centreOf(n));
        stamp(r);
        return {};
    });
    ch.registerCommand("down", "ID X Y", [](const Args& a, Json::Value& r) { return touchCommand(a, r, EventTouch::EventCode::BEGAN); });
    ch.registerCommand("move", "ID X Y", [](const Args& a, Json::Value& r) { return touchCommand(a, r, EventTouch::EventCode::MOVED); });
    ch.registerCommand("up", "ID X Y", [](const Args& a, Json::Value& r) { return touchCommand(a, r, EventTouch::EventCode::ENDED); });
    ch.registerCommand("cancel", "ID X Y", [](const Args& a, Json::Value& r) { return touchCommand(a, r, EventTouch::EventCode::CANCELLED); });
    ch.registerCommand("long_press", "X Y SECONDS", [](const Args& a, Json::Value& r) -> std::string {
        Vec2 p;
        double s = 0;
        // The upper bound keeps one command to 36000 held frames at 60 a second. Zero and negative
        // times are refused rather than rounded up to one frame.
        if (a.size() != 3 || !parsePoint(a, 0, p) || !CommandChannel::parseFloat(a[2], s) || s <= 0 || s > 600)
            return "wants a point and seconds (0 < s <= 600)";
        r["id"] = InputInjector::longPress(p, s);
        r["point"] = point(p);
        stamp(r);
        return {};
    });
    ch.registerCommand("drag", "X1 Y1 X2 Y2 FRAMES", [](const Args& a, Json::Value& r) -> std::string {
        Vec2 from, to;
        long long k = 0;
        // The frame count is bounded while still a long long, so the later cast to int loses
        // nothing. A drag of k frames runs k + 2 in all: one after the down, k for the moves and
        // one after the up.
        if (a.size() != 5 || !parsePoint(a, 0, from) || !parsePoint(a, 2, to) || !CommandChannel::parseInt(a[4], k) ||
            k < 1 || k > 36000)
            return "wants two points and a frame count (1..36000)";
        r["id"] = InputInjector::drag(from, to, static_cast<int>(k));
        r["from"] = point(from);
        r["to"] = point(to);
        stamp(r);
        return {};
    });
    // Only asks which listeners are at the point: nothing is queued, no frame runs and the reply
    // has no time.
    ch.registerCommand("hit", "X Y", [](const Args& a, Json::Value& r) -> std::string {
        Vec2 p;
        if (a.size() != 2 || !parsePoint(a, 0, p)) return "wants a point";
        Json::Value list(Json::arrayValue);
        for (EventListener* l : dispatcher()->listenersAt(p)) list.append(describeListener(l));
        r["point"] = point(p);
        r["listeners"] = list;
        // "node" and "class" repeat those of the first listener, or are null when there is none.
        // They are also null when that listener has no node. The list was copied into the reply
        // above, so reading a missing "class" here adds no member to the copy.
        r["node"] = list.empty() ? Json::Value() : list[0]["node"];
        r["class"] = list.empty() ? Json::Value() : list[0]["class"];
        return {};
    });
    ch.registerCommand("key", "CODE|NAME", [](const Args& a, Json::Value& r) { return keyCommand(a, r, 0); });
    ch.registerCommand("key_down", "CODE|NAME", [](const Args& a, Json::Value& r) { return keyCommand(a, r, 1); });
    ch.registerCommand("key_up", "CODE|NAME", [](const Args& a, Json::Value& r) { return keyCommand(a, r, 2); });
    ch.registerCommand("text", "STRING (\\b backspace, \\n return)", [](const Args& a, Json::Value& r) -> std::string {
        if (a.empty()) return "wants the text to type";
        std::string joined;
        // The arguments are joined with one space each before unescaping, so "a" and "b\n" become
        // "a b" followed by a return.
        for (size_t i = 0; i < a.size(); ++i) joined += (i ? " " : "") + a[i];
        return textCommand(InputInjector::unescape(joined), r);
    });
    ch.registerCommand("backspace", "", [](const Args& a, Json::Value& r) -> std::string {
        if (!a.empty()) return "takes no arguments";
        // Passes the control character itself, so no unescaping is needed; InputInjector::type
        // turns it into a backspace event.
        return textCommand("\b", r);
    });
    ch.registerCommand("return", "", [](const Args& a, Json::Value& r) -> std::string {
        if (!a.empty()) return "takes no arguments";
        return textCommand("\n", r);
    });
    ch.registerCommand("accel", "X Y Z", [](const Args& a, Json::Value& r) -> std::string {
        double v[3];
        if (a.size() != 3) return "wants three numbers";
        // All three values are checked before any is used, so a bad third number leaves nothing
        // queued.
        for (int i = 0; i < 3; ++i)
            if (!CommandChannel::parseFloat(a[static_cast<size_t>(i)], v[i]) || std::fabs(v[i]) > 100) return "wants three numbers (|g| <= 100)";
        r["accelerometer"] = dispatcher()->isAccelerometerEnabled();  // samples are dropped while it is off
        InputInjector::acceleration(v[0], v[1], v[2]);
        InputInjector::runFrames(1);
        stamp(r);
        return {};
    });

    // The callback runs when a dump is made and reads the state of that moment; it queues nothing
    // and runs no frames.
    SceneDump::instance().addSection("input", [] {
        Json::Value v;
        Json::Value touches(Json::arrayValue);
        for (int id : dispatcher()->activeTouchIds()) {
            Json::Value t;
            t["id"] = id;
            t["location"] = point(dispatcher()->getActiveTouch(id)->getLocation());
            touches.append(t);
        }
        v["touches"] = touches;
        v["text_focus"] = TextInputTarget::focused() != nullptr;
        v["accelerometer"] = dispatcher()->isAccelerometerEnabled();
        v["dropped"] = static_cast<Json::UInt64>(dispatcher()->droppedInputCount());
        return v;
    });
}

}  // namespace eng
