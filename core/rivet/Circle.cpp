/*
 * Moves and tests a circle held as centre and radius.
 */
#include "core/rivet/Circle.h"

namespace rivet {

void Circle::setCircle(float x, float y, float radius) {
    x_ = x;
    y_ = y;
    radius_ = radius;
}

// The move equals distance only when direction has unit length.
Circle Circle::getTranslatedCircle(const eng::Vec2& direction, float distance) const {
    return Circle(x_ + direction.x * distance, y_ + direction.y * distance, radius_);
}

bool Circle::containPoint(const eng::Vec2& p) const {
    // Comparing squares avoids a root: with radius 5 around the origin, (3, 4) gives 25 <= 25 and
    // is inside.
    float dx = x_ - p.x, dy = y_ - p.y;
    return dx * dx + dy * dy <= radius_ * radius_;
}

}  // namespace rivet
