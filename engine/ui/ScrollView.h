#pragma once
// A clipped view over a larger inner container, dragged vertically or horizontally, with
// inertia and no bounce. Children go into the inner container. A drag of more than 8 points
// that starts on a child widget is taken over by the scroll view: the child hears "cancelled".
#include <functional>

#include "engine/ui/Layout.h"

namespace eng::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLL_TO_TOP, SCROLL_TO_BOTTOM, SCROLL_TO_LEFT, SCROLL_TO_RIGHT, SCROLLING, CONTAINER_MOVED,
                           AUTOSCROLL_ENDED };
    using ccScrollViewCallback = std::function<void(Ref* sender, EventType type)>;
    static constexpr float kDragThreshold = 8.0f;

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    // The view's size is its content size.
    void setContentSize(const Size& s) override;
    // At least the view's size; the top-left corner stays in view.
    void setInnerContainerSize(const Size& s);
    const Size& getInnerContainerSize() const;
    Layout* getInnerContainer() const { return inner_; }
    Vec2 getInnerContainerPosition() const;
    void setInnerContainerPosition(const Vec2& p);

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void addEventListener(ccScrollViewCallback cb) { scrollCallback_ = std::move(cb); }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    // --- Jumps (0 % = top or left, 100 % = bottom or right)
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Moves the container, along the view's scroll directions, so that `descendant` (a node held
    // somewhere in it) stands as near the view's middle as the container's range allows; any
    // flick or animated scroll stops. False when the node is not in this view's container.
    bool jumpToShow(const Node* descendant);
    // Animated, slowing down towards the end when `attenuated`.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    bool isAutoScrolling() const { return autoScrolling_; }

    // --- Scroll bar (drawn as a thin bar)
    void setScrollBarEnabled(bool on) { barEnabled_ = on; }
    bool isScrollBarEnabled() const { return barEnabled_; }
    void setScrollBarWidth(float w) { barWidth_ = w; }
    void setScrollBarPositionFromCorner(const Vec2& p) { barCorner_ = p; }
    void setScrollBarColor(const Color3B& c) { barColor_ = c; }
    void setScrollBarOpacity(uint8_t o) { barOpacity_ = o; }
    void setScrollBarAutoHideEnabled(bool) {}

    bool isClippingEnabled() const override { return true; }
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void visit(DrawContext& parentCtx) override;
    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    Vec2 minOffset() const;  // most negative container position
    Vec2 clampOffset(const Vec2& p) const;
    void moveBy(const Vec2& delta);
    void dragBegan(const Vec2& p);
    void dragMoved(const Vec2& p);
    void dragEnded();
    void tick(float dt);
    void notify(EventType t);
    void addToInner(Node* child, int z, int tag, const std::string& name, int form);

    Layout* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    ccScrollViewCallback scrollCallback_;
    bool inertia_ = true;
    bool dragging_ = false, tracking_ = false;
    Vec2 lastPoint_, velocity_;
    double lastMoveTime_ = 0;
    bool autoScrolling_ = false, autoAttenuated_ = true;
    Vec2 autoStart_, autoTarget_;
    float autoDuration_ = 0, autoElapsed_ = 0;
    bool barEnabled_ = true;
    float barWidth_ = 2;
    Vec2 barCorner_{2, 2};
    Color3B barColor_{52, 65, 87};
    uint8_t barOpacity_ = 100;
};

}  // namespace eng::ui
