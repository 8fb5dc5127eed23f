#pragma once
// Axis-aligned rectangle from its minimum corner; the edges belong to it.
#include "engine/core/Math.h"

namespace rivet {

class Rect {
public:
    Rect() = default;
    Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
    Rect(const eng::Vec2& origin, float width, float height) : Rect(origin.x, origin.y, width, height) {}
    Rect(const Rect&) = default;
    Rect& operator=(const Rect&) = default;
    virtual ~Rect() = default;

    void setRect(float x, float y, float width, float height);
    float getMinX() const { return x_; }
    float getMidX() const { return static_cast<float>(x_ + width_ * 0.5); }
    float getMaxX() const { return x_ + width_; }
    float getMinY() const { return y_; }
    float getMidY() const { return static_cast<float>(y_ + height_ * 0.5); }
    float getMaxY() const { return y_ + height_; }
    bool equals(const Rect& other) const;
    // A NaN coordinate fails every comparison, so such a point is outside.
    bool containPoint(const eng::Vec2& p) const;

private:
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

}  // namespace rivet
