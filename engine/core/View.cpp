/*
 * Derives scales, an adjusted design size and a centred viewport from the frame size, design size
 * and policy. Every change of these inputs goes through update, and the visible-area and
 * coordinate conversions read its results.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace eng {

void View::setDesignResolutionSize(float w, float h, ResolutionPolicy p) {
    design_ = {w, h};
    policy_ = p;
    update();
}

void View::update() {
    // An empty or negative size would divide by zero or flip the picture, so the last good results
    // stay.
    if (design_.width <= 0 || design_.height <= 0 || frame_.width <= 0 || frame_.height <= 0) return;
    scaleX_ = frame_.width / design_.width;
    scaleY_ = frame_.height / design_.height;
    adjustedDesign_ = design_;
    switch (policy_) {
        case ResolutionPolicy::EXACT_FIT: break;
        // Design 400 x 200 in an 800 x 800 frame gives scales 2 and 4. Taking 4 makes the viewport
        // 1600 wide, starting at x = -400; SHOW_ALL takes 2 and leaves 200-pixel bars above and
        // below.
        case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
        case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
        // In double, so 1024 x 576 over a 270-point height shows exactly 480 points.
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            adjustedDesign_.width = static_cast<float>(double(frame_.width) * design_.height / frame_.height);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            adjustedDesign_.height = static_cast<float>(double(frame_.height) * design_.width / frame_.width);
            break;
    }
    float vw = adjustedDesign_.width * scaleX_, vh = adjustedDesign_.height * scaleY_;
    viewport_ = {(frame_.width - vw) / 2, (frame_.height - vh) / 2, vw, vh};
}

Size View::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return {frame_.width / scaleX_, frame_.height / scaleY_};
    return adjustedDesign_;
}

Vec2 View::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        // In that NO_BORDER case 200 x 200 points are visible, starting at (100, 0).
        return {(adjustedDesign_.width - v.width) / 2, (adjustedDesign_.height - v.height) / 2};
    }
    return {0, 0};
}

Vec2 View::frameToDesign(const Vec2& px) const {
    float x = (px.x - viewport_.origin.x) / scaleX_;
    float yFromTop = (px.y - viewport_.origin.y) / scaleY_;
    // Pixels count down from the top and design points up from the bottom, hence the flip.
    return {x, adjustedDesign_.height - yFromTop};
}

Vec2 View::designToFrame(const Vec2& d) const {
    return {d.x * scaleX_ + viewport_.origin.x, (adjustedDesign_.height - d.y) * scaleY_ + viewport_.origin.y};
}

}  // namespace eng
