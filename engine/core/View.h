#pragma once
// The window's frame and the game's design resolution with its fit policy.
#include "engine/core/Math.h"

namespace eng {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

class View {
public:
    void setFrameSize(const Size& s) { frame_ = s; update(); }
    const Size& getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy p);
    const Size& getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The design-space size the window shows, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Points to frame pixels.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Frame-pixel rectangle the design area maps to (letterbox for SHOW_ALL).
    Rect getViewportRect() const { return viewport_; }
    // Frame pixel (origin top-left) to design point (origin bottom-left).
    Vec2 frameToDesign(const Vec2& framePx) const;
    // The inverse: design point to frame pixel (origin top-left).
    Vec2 designToFrame(const Vec2& design) const;

private:
    void update();
    Size frame_{1024, 576};
    Size design_{1024, 576};
    Size adjustedDesign_{1024, 576};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_{0, 0, 1024, 576};
};

}  // namespace eng
