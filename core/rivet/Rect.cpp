/*
 * Sets, compares and tests a rectangle held as minimum corner and size.
 */
#include "core/rivet/Rect.h"

namespace rivet {

void Rect::setRect(float x, float y, float width, float height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

// Exact comparison, with no tolerance for rounding.
bool Rect::equals(const Rect& o) const {
    return x_ == o.x_ && y_ == o.y_ && width_ == o.width_ && height_ == o.height_;
}

bool Rect::containPoint(const eng::Vec2& p) const {
    // A negative width or height leaves no point inside.
    return x_ <= p.x && p.x <= x_ + width_ && y_ <= p.y && p.y <= y_ + height_;
}

}  // namespace rivet
