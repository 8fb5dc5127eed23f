#pragma once
// Circle by centre and radius; the rim belongs to it.
#include "engine/core/Math.h"

namespace rivet {

class Circle {
public:
    Circle() = default;
    Circle(float x, float y, float radius) : x_(x), y_(y), radius_(radius) {}
    Circle(const eng::Vec2& centre, float radius) : Circle(centre.x, centre.y, radius) {}
    Circle(const Circle&) = default;
    Circle& operator=(const Circle&) = default;
    virtual ~Circle() = default;

    void setCircle(float x, float y, float radius);
    eng::Vec2 getCentre() const { return {x_, y_}; }
    float getRadius() const { return radius_; }
    // Same radius, centre moved by direction x distance.
    Circle getTranslatedCircle(const eng::Vec2& direction, float distance) const;
    bool containPoint(const eng::Vec2& p) const;

private:
    float x_ = 0, y_ = 0, radius_ = 0;
};

}  // namespace rivet
