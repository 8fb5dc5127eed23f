#pragma once
// Base of the UI widgets: a node that takes touches on its own area and reports them to one
// listener as began (0), moved (1), ended (2, released still inside) or cancelled (3).
// A widget swallows the touches it takes unless told not to. Scroll views among its ancestors
// may take the gesture over once it drags; the widget then hears "cancelled".
#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace eng {

class EventListenerTouchOneByOne;
class Touch;
class Event;

namespace ui {

enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
enum class TextureResType { LOCAL = 0, PLIST = 1 };

class Widget : public Node {
public:
    using ccWidgetTouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ccWidgetClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // Disabled widgets ignore touches and may look different (buttons show their disabled image).
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    virtual void setBright(bool on);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(ccWidgetTouchCallback cb) { touchCallback_ = std::move(cb); }
    void addClickEventListener(ccWidgetClickCallback cb) { clickCallback_ = std::move(cb); }

    // True when the design point lies inside this widget, every ancestor is visible and every
    // clipping ancestor contains it. Opacity plays no part.
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isClippedOut(const Vec2& worldPoint) const;
    // Clipping widgets (scroll views) restrict hits of their descendants to their own area.
    virtual bool isClippingEnabled() const { return false; }

    // Where the current touch began, moved to and ended, in world space.
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // Touch handlers (the listener calls them; subclasses extend them).
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Called when a touch that began here ends here. The base sends the "ended" event first;
    // an override calls it and then adds its own steps (click sounds ...).
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    virtual void pushDownEvent();
    virtual void moveEvent();

    // A scroll view ancestor that took over the gesture calls this: the touch is cancelled here.
    void interruptTouch();
    // Ancestors that want to see a descendant's gesture (scroll views) override this; the base
    // hands it on to the next widget up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

protected:
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    void sendEvent(TouchEventType type);

    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true, bright_ = true, highlighted_ = false;
    bool interrupted_ = false;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
    EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};

}  // namespace ui
}  // namespace eng
