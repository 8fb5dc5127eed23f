#pragma once
// Line segment from a start to an end point. Contains no point.
#include "engine/core/Math.h"

namespace rivet {

class Segment {
public:
    Segment() = default;
    Segment(float x1, float y1, float x2, float y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}
    Segment(const eng::Vec2& start, const eng::Vec2& end) : Segment(start.x, start.y, end.x, end.y) {}
    Segment(const Segment&) = default;
    Segment& operator=(const Segment&) = default;
    virtual ~Segment() = default;

    void setSegment(float x1, float y1, float x2, float y2);
    // Unit vector from start to end; zero for a zero-length segment.
    eng::Vec2 getDirection() const;
    float getDistance() const;
    float getDistanceSq() const;
    bool containPoint(const eng::Vec2&) const { return false; }

private:
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace rivet
