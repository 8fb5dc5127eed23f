/*
 * Derives direction and length from two stored end points.
 */
#include "core/rivet/Segment.h"

#include <cmath>

namespace rivet {

void Segment::setSegment(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

eng::Vec2 Segment::getDirection() const { return eng::Vec2(x2_ - x1_, y2_ - y1_).getNormalized(); }

float Segment::getDistance() const { return std::sqrt(getDistanceSq()); }

// From (0, 0) to (3, 4) this gives 25 and getDistance 5; comparing squares saves the root.
float Segment::getDistanceSq() const { return (y1_ - y2_) * (y1_ - y2_) + (x1_ - x2_) * (x1_ - x2_); }

}  // namespace rivet
