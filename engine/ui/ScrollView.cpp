/*
 * Scrolls by moving an inner container whose position runs from minOffset() up to 0 on each axis;
 * y at its minimum shows the top, y at 0 the bottom. Touches on the view itself and touches passed
 * up from child widgets both feed dragBegan, dragMoved and dragEnded. A released drag leaves a
 * velocity that tick plays out, and the animated scrolls use the same tick, so only one of the two
 * runs at a time. Drags, flicks and animation steps move through moveBy, which limits the position
 * and reports the events; jumps set the position directly.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/ClipScope.h"
#include "engine/render/Renderer.h"

namespace eng::ui {

namespace {
constexpr float kStopSpeed = 5.0f;        // points per second below which inertia ends
constexpr float kDeceleration = 4.0f;     // exponential decay rate of the flick speed
// One key serves both flicks and animated scrolls, so a single unschedule ends whichever is
// running.
const char* kTickKey = "scrollview-tick";
}  // namespace

ScrollView* ScrollView::create() { return createWithInit<ScrollView>(); }

bool ScrollView::init() {
    Layout::init();
    inner_ = Layout::create();
    // The base class call is needed: this class's own addChild would try to put the container into
    // itself.
    Layout::addChild(inner_, 0);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& s) {
    Layout::setContentSize(s);
    // The size can be set before init has made the container. Afterwards the container's size is
    // applied again, so that it grows if the view has become larger than it.
    if (!inner_) return;
    Size in = inner_->getContentSize();
    setInnerContainerSize(in);
}

// Positions count from the bottom, so extra height has to be taken off y to hold the top still.
// With a view 400 high and a container of 600 at y -200, growing to 1000 gives -200 - 400 = -600,
// which is again the top. No event is sent.
void ScrollView::setInnerContainerSize(const Size& requested) {
    if (!inner_) return;
    Size view = contentSize_;
    Size s{std::max(requested.width, view.width), std::max(requested.height, view.height)};
    Size old = inner_->getContentSize();
    Vec2 pos = inner_->getPosition();
    bool first = old == Size::ZERO;
    inner_->setContentSize(s);
    // Keep the top edge where it was (a fresh container shows its top), and the left edge.
    float y = first ? view.height - s.height : pos.y - (s.height - old.height);
    inner_->setPosition(clampOffset({pos.x, y}));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// Takes the position as given, without limiting it to the scroll range; jumpToShow clamps before
// calling.
void ScrollView::setInnerContainerPosition(const Vec2& p) {
    inner_->setPosition(p);
    notify(EventType::CONTAINER_MOVED);
}

// `form` picks the container's overload: 0 passes just the z order, 1 adds the tag, 2 adds the
// name.
void ScrollView::addToInner(Node* child, int z, int tag, const std::string& name, int form) {
    if (!inner_) {
        Layout::addChild(child, z);
        return;
    }
    if (form == 0) inner_->addChild(child, z);
    else if (form == 1) inner_->addChild(child, z, tag);
    else inner_->addChild(child, z, name);
}

void ScrollView::addChild(Node* child) { addToInner(child, child ? child->getLocalZOrder() : 0, -1, {}, 0); }
void ScrollView::addChild(Node* child, int z) { addToInner(child, z, -1, {}, 0); }
void ScrollView::addChild(Node* child, int z, int tag) { addToInner(child, z, tag, {}, 1); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { addToInner(child, z, -1, name, 2); }

// Empties the container but keeps the container itself, which the other methods rely on.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (inner_) inner_->removeAllChildrenWithCleanup(cleanup);
}

// A view 300 wide over a container 1000 wide gives -700. A container no larger than the view gives
// 0, so the lower bound never exceeds the upper bound of 0 in clampOffset.
Vec2 ScrollView::minOffset() const {
    Size in = inner_->getContentSize();
    return {std::min(0.0f, contentSize_.width - in.width), std::min(0.0f, contentSize_.height - in.height)};
}

Vec2 ScrollView::clampOffset(const Vec2& p) const {
    Vec2 lo = minOffset();
    return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

void ScrollView::notify(EventType t) {
    if (scrollCallback_) {
        // Calls a copy, so a listener may replace the callback while it is running.
        auto cb = scrollCallback_;
        cb(this, t);
    }
}

// Drops movement along axes the direction excludes, then limits the rest. Nothing is reported when
// the container stays put, so pushing against an edge is silent.
void ScrollView::moveBy(const Vec2& rawDelta) {
    Vec2 d = rawDelta;
    if (direction_ == Direction::VERTICAL) d.x = 0;
    else if (direction_ == Direction::HORIZONTAL) d.y = 0;
    else if (direction_ == Direction::NONE) return;
    Vec2 before = inner_->getPosition();
    Vec2 after = clampOffset(before + d);
    if (after == before) return;
    inner_->setPosition(after);
    Vec2 lo = minOffset();
    notify(EventType::SCROLLING);
    notify(EventType::CONTAINER_MOVED);
    // Edge events come after the two movement events and only for an axis that has just moved.
    // Exact comparison works because clamping returns the bound itself.
    if (after.y != before.y && after.y == lo.y) notify(EventType::SCROLL_TO_TOP);
    if (after.y != before.y && after.y == 0 && lo.y < 0) notify(EventType::SCROLL_TO_BOTTOM);
    if (after.x != before.x && after.x == 0) notify(EventType::SCROLL_TO_LEFT);
    if (after.x != before.x && after.x == lo.x && lo.x < 0) notify(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::jumpToPercentVertical(float percent) {
    float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    Vec2 lo = minOffset();
    // The vertical scale is reversed because the top is the most negative position: with lo.y at
    // -600, 0 % gives -600, 25 % gives -450 and 100 % gives 0. Horizontally the left edge is 0, so
    // the percentage multiplies lo.x directly.
    inner_->setPosition({inner_->getPositionX(), lo.y * (1 - p)});
    notify(EventType::CONTAINER_MOVED);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    Vec2 lo = minOffset();
    inner_->setPosition({lo.x * p, inner_->getPositionY()});
    notify(EventType::CONTAINER_MOVED);
}

bool ScrollView::jumpToShow(const Node* descendant) {
    if (!inner_ || !descendant) return false;
    // Climbs the parents to make sure the node is held in this container; the container itself
    // also passes.
    const Node* up = descendant;
    while (up && up != inner_) up = up->getParent();
    if (!up) return false;
    const Rect box = descendant->getWorldBoundingBox();
    const Vec2 at = inner_->convertToNodeSpace({box.getMidX(), box.getMidY()});
    Vec2 offset = inner_->getPosition();
    // A point of the container appears in the view at its own coordinate plus the container's
    // position. For a view 400 high and a node centred at 700, the offset is 200 - 700 = -500.
    if (direction_ == Direction::VERTICAL || direction_ == Direction::BOTH) offset.y = contentSize_.height / 2 - at.y;
    if (direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH) offset.x = contentSize_.width / 2 - at.x;
    // Motion stops first, or the next tick would carry the container away from the node.
    autoScrolling_ = false;
    velocity_ = Vec2::ZERO;
    unschedule(kTickKey);
    setInnerContainerPosition(clampOffset(offset));
    return true;
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

// Records the start and target, then leaves the movement to tick. A duration of zero or less
// reaches the target on the first tick. Clearing the velocity drops any flick still running.
void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    autoStart_ = inner_->getPosition();
    autoTarget_ = {autoStart_.x, minOffset().y * (1 - p)};
    autoDuration_ = std::max(seconds, 0.0f);
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
    autoScrolling_ = true;
    velocity_ = Vec2::ZERO;
    schedule([this](float dt) { tick(dt); }, kTickKey, 0);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    autoStart_ = inner_->getPosition();
    autoTarget_ = {minOffset().x * p, autoStart_.y};
    autoDuration_ = std::max(seconds, 0.0f);
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
    autoScrolling_ = true;
    velocity_ = Vec2::ZERO;
    schedule([this](float dt) { tick(dt); }, kTickKey, 0);
}

void ScrollView::tick(float dt) {
    if (autoScrolling_) {
        autoElapsed_ += dt;
        float t = autoDuration_ <= 0 ? 1.0f : std::min(1.0f, autoElapsed_ / autoDuration_);
        // Cubic ease-out: halfway through the time, k is 1 - 0.125 = 0.875 of the way.
        float k = autoAttenuated_ ? 1 - (1 - t) * (1 - t) * (1 - t) : t;  // slows towards the end
        Vec2 target = autoStart_ + (autoTarget_ - autoStart_) * k;
        // Going through moveBy lets listeners hear the scroll events during the animation too.
        moveBy(target - inner_->getPosition());
        if (t >= 1.0f) {
            // Sets the exact target, since moveBy ignores excluded axes and the steps may leave a
            // rounding error.
            inner_->setPosition(clampOffset(autoTarget_));
            // The state is cleared before the event, so a listener can start another scroll from
            // it.
            autoScrolling_ = false;
            unschedule(kTickKey);
            notify(EventType::AUTOSCROLL_ENDED);
        }
        return;
    }
    // A new drag or a speed below the limit ends the flick. Squared values are compared, which
    // avoids a square root.
    if (dragging_ || velocity_.lengthSquared() < kStopSpeed * kStopSpeed) {
        velocity_ = Vec2::ZERO;
        unschedule(kTickKey);
        return;
    }
    Vec2 before = inner_->getPosition();
    moveBy(velocity_ * dt);
    Vec2 after = inner_->getPosition();
    if (after.x == before.x) velocity_.x = 0;  // an edge stops the flick: no bounce
    if (after.y == before.y) velocity_.y = 0;
    // The decay depends on elapsed time, not on the number of ticks: 1000 points per second falls
    // to about 18 after one second at any frame rate.
    velocity_ *= std::exp(-kDeceleration * dt);
}

// Stops any flick or animated scroll and makes `p` the point from which the next move is measured.
void ScrollView::dragBegan(const Vec2& p) {
    dragging_ = true;
    autoScrolling_ = false;
    velocity_ = Vec2::ZERO;
    lastPoint_ = p;
    lastMoveTime_ = Director::getInstance()->getVirtualTime();
}

void ScrollView::dragMoved(const Vec2& p) {
    Vec2 delta = p - lastPoint_;
    lastPoint_ = p;
    double now = Director::getInstance()->getVirtualTime();
    // The floor of one sixtieth of a second avoids dividing by zero when several moves arrive at
    // the same time: 10 points then count as 600 points per second.
    double dt = std::max(1.0 / 60.0, now - lastMoveTime_);
    lastMoveTime_ = now;
    velocity_ = delta * static_cast<float>(1.0 / dt);
    moveBy(delta);
}

void ScrollView::dragEnded() {
    dragging_ = false;
    // Uses the same speed limit as tick, so a slow release starts no flick.
    if (inertia_ && velocity_.lengthSquared() >= kStopSpeed * kStopSpeed) schedule([this](float dt) { tick(dt); }, kTickKey, 0);
    else velocity_ = Vec2::ZERO;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    tracking_ = true;
    // Pressing the view halts its motion at once, even if the finger never moves.
    dragBegan(touch->getLocation());
    dragging_ = false;  // becomes a drag once it moves
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    if (!tracking_) return;
    if (!dragging_) {
        // Starts from the previous location, so the first move already scrolls by its full
        // distance. Touches on the view itself need no threshold.
        dragBegan(touch->getPreviousLocation());
    }
    dragMoved(touch->getLocation());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    // A press without movement skips dragEnded and so starts no flick.
    if (tracking_ && dragging_) dragEnded();
    tracking_ = dragging_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    if (tracking_ && dragging_) dragEnded();
    tracking_ = dragging_ = false;
}

// Handles touches that began on a child widget. The child keeps the touch until the finger is far
// enough from its start; then the view interrupts it and scrolls for the rest of the touch.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || direction_ == Direction::NONE) return;
    switch (type) {
        case TouchEventType::BEGAN:
            tracking_ = true;
            dragging_ = false;
            break;
        case TouchEventType::MOVED:
            if (!tracking_) break;
            if (!dragging_) {
                // Measured from the start of the touch, not from the last move: 8 points away
                // still belongs to the child, 9 does not.
                if (touch->getLocation().distance(touch->getStartLocation()) <= kDragThreshold) break;
                sender->interruptTouch();
                // Measuring from the previous location keeps the container from jumping by the
                // whole threshold distance.
                dragBegan(touch->getPreviousLocation());
            }
            dragMoved(touch->getLocation());
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (tracking_ && dragging_) dragEnded();
            tracking_ = dragging_ = false;
            break;
    }
}

void ScrollView::visit(DrawContext& parentCtx) {
    if (!isVisible()) return;
    Affine world = parentCtx.world * getNodeToParentTransform();
    // Every walk clips the rows, the one that draws them and the one that only passes through.
    const ClipScope clip(parentCtx.renderer, world, Rect({0, 0}, contentSize_));
    Widget::visit(parentCtx);  // children
    // The bars are the view's own drawing, made in the walk that draws the view.
    const bool drawsNow = earlyPass_ ? parentCtx.pass != DrawContext::Pass::Rest : parentCtx.pass != DrawContext::Pass::Early;
    if (parentCtx.renderer && drawsNow) {
        DrawContext ctx = parentCtx;
        ctx.world = world;
        Size in = inner_->getContentSize();
        // A bar only along a way the view scrolls: a vertical list whose rows are a little
        // wider than the view would otherwise draw a bar across its foot.
        const bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
        const bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
        const bool tallInner = vertical && in.height > contentSize_.height;
        const bool wideInner = horizontal && in.width > contentSize_.width;
        if (barEnabled_ && (tallInner || wideInner)) {
            // The bar fades with the view: opacity 100 at a displayed opacity of 128 gives 50.
            Color4B c(barColor_, static_cast<uint8_t>(barOpacity_ * displayedOpacity_ / 255));
            Vec2 lo = minOffset();
            Vec2 pos = inner_->getPosition();
            if (tallInner) {
                // The bar's share of the view equals the view's share of the container. A view of
                // 400 over 1000 gives a bar 160 high; at the top, with a corner inset of 2, y is 2
                // + (400 - 4 - 160) = 238.
                float h = contentSize_.height * contentSize_.height / in.height;
                float frac = lo.y < 0 ? pos.y / lo.y : 0;  // 1 at the top, 0 at the bottom
                float y = barCorner_.y + (contentSize_.height - 2 * barCorner_.y - h) * frac;
                ctx.renderer->drawSolidRect(world, Rect(contentSize_.width - barCorner_.x - barWidth_, y, barWidth_, h), c);
            }
            if (wideInner) {
                float w = contentSize_.width * contentSize_.width / in.width;
                // 0 at the left edge and 1 at the right, so this bar moves the same way as the
                // percentage.
                float frac = lo.x < 0 ? pos.x / lo.x : 0;
                float x = barCorner_.x + (contentSize_.width - 2 * barCorner_.x - w) * frac;
                ctx.renderer->drawSolidRect(world, Rect(x, barCorner_.y, w, barWidth_), c);
            }
        }
    }
}

// Left empty because visit draws the bars after the children, which puts them on top.
void ScrollView::draw(DrawContext&) {}

void ScrollView::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    Widget::describe(out);
    Size in = inner_->getContentSize();
    Vec2 p = inner_->getPosition();
    out.emplace_back("inner", std::to_string(static_cast<int>(in.width)) + "x" + std::to_string(static_cast<int>(in.height)));
    out.emplace_back("innerPos", std::to_string(p.x) + "," + std::to_string(p.y));
}

}  // namespace eng::ui
