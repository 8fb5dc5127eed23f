/*
 * Turns raw touches into press, move, click and cancel events for a widget. A one-by-one listener,
 * present while touch is enabled, filters by hit area and calls the onTouch handlers. Each handler
 * first lets the nearest ancestor widget see the gesture through interceptTouchEvent(), then sends
 * the widget's own event. An ancestor may answer with interruptTouch(), after which interrupted_
 * silences the widget's own events until the touch ends, while the ancestors still receive it.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace eng::ui {

Widget* Widget::create() { return createWithInit<Widget>(); }

bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// The listener's lambdas capture this, so it must be unregistered before the widget goes away.
Widget::~Widget() {
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
    }
}

void Widget::setTouchEnabled(bool on) {
    // Repeating the current state must not create a second listener, since listener_ can hold and
    // later release just one.
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (on) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->retain();
        listener_->setSwallowTouches(swallow_);
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        // The test reads enabled_ at touch time, so setEnabled() needs no new registration.
        listener_->setHitTest([this](const Vec2& p) { return enabled_ && hitTest(p) && !isClippedOut(p); });
        dispatcher->addEventListenerWithSceneGraphPriority(listener_, this);
    } else if (listener_) {
        dispatcher->removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
    }
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

void Widget::setEnabled(bool on) {
    enabled_ = on;
    if (on) onPressStateChangedToNormal();
    else onPressStateChangedToDisabled();
}

void Widget::setBright(bool on) {
    bright_ = on;
    if (on) onPressStateChangedToNormal();
    else onPressStateChangedToDisabled();
}

// While bright_ is false the flag still changes but the look does not. onTouchEnded() reads the
// flag, so a press on a dimmed widget can still end as a click.
void Widget::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    if (!bright_) return;
    if (on) onPressStateChangedToPressed();
    else onPressStateChangedToNormal();
}

// One hidden node anywhere up the chain rules the hit out. The point is then compared in local
// space, where the widget's area starts at (0, 0) whatever its anchor.
bool Widget::hitTest(const Vec2& worldPoint) const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect({0, 0}, contentSize_).containsPoint(local);
}

// Starts at the parent, so a clipping widget does not test itself here. Nested clipping areas must
// all contain the point.
bool Widget::isClippedOut(const Vec2& worldPoint) const {
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->isClippingEnabled()) {
            Vec2 local = w->convertToNodeSpace(worldPoint);
            if (!Rect({0, 0}, w->getContentSize()).containsPoint(local)) return true;
        }
    }
    return false;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Clears what an earlier touch may have left behind, so setHighlighted(true) below sees a
    // change and updates the look.
    interrupted_ = false;
    highlighted_ = false;
    if (!enabled_ || !touchEnabled_) return false;
    touchBegan_ = touch->getLocation();
    if (!hitTest(touchBegan_) || isClippedOut(touchBegan_)) return false;
    setHighlighted(true);
    retain();  // the callbacks may remove this widget
    propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMoved_ = touch->getLocation();
    retain();
    if (!interrupted_) setHighlighted(hitTest(touchMoved_));
    // A scroll view that took the gesture keeps following it through this widget.
    propagateTouchEvent(TouchEventType::MOVED, this, touch);
    if (!interrupted_) moveEvent();
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEnded_ = touch->getLocation();
    retain();
    propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Tested after the ancestors were told, so an interruption they raise during this very call
    // counts too. The listener has already heard CANCELED by then and must not hear a second
    // ending.
    if (interrupted_) {
        interrupted_ = false;
        release();
        return;
    }
    // Saved before it is cleared. The last move decides, not the end position: after dragging off
    // the widget the flag is false and the release reports CANCELED.
    bool inside = highlighted_;
    setHighlighted(false);
    if (inside) releaseUpEvent();
    else cancelUpEvent();
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    touchEnded_ = touch->getLocation();
    retain();
    propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    if (interrupted_) {
        interrupted_ = false;
        release();
        return;
    }
    setHighlighted(false);
    cancelUpEvent();
    release();
}

void Widget::interruptTouch() {
    if (interrupted_) return;
    // Set before the callbacks run, so a nested call returns at once and CANCELED is sent once. It
    // stays set until the touch ends or a new one begins.
    interrupted_ = true;
    retain();
    setHighlighted(false);
    cancelUpEvent();
    release();
}

// Plain nodes are skipped and the nearest widget alone is called. The base interceptTouchEvent()
// climbs on from there, so an override that does not call it ends the climb.
void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) {
            w->interceptTouchEvent(type, sender, touch);
            return;
        }
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateTouchEvent(type, sender, touch);
}

// On ENDED the touch listener runs before the click listener.
void Widget::sendEvent(TouchEventType type) {
    if (touchCallback_) {
        auto cb = touchCallback_;  // the callback may replace the listener
        cb(this, type);
    }
    if (type == TouchEventType::ENDED && clickCallback_) {
        auto cb = clickCallback_;
        cb(this);
    }
}

void Widget::pushDownEvent() { sendEvent(TouchEventType::BEGAN); }
void Widget::moveEvent() { sendEvent(TouchEventType::MOVED); }
void Widget::releaseUpEvent() { sendEvent(TouchEventType::ENDED); }
void Widget::cancelUpEvent() { sendEvent(TouchEventType::CANCELED); }

void Widget::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("touch", touchEnabled_ ? "1" : "0");
    out.emplace_back("enabled", enabled_ ? "1" : "0");
    out.emplace_back("bright", bright_ ? "1" : "0");
    out.emplace_back("highlighted", highlighted_ ? "1" : "0");
}

}  // namespace eng::ui
