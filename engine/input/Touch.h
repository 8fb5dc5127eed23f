#pragma once
// One finger on the screen, in design points (origin bottom-left). The dispatcher keeps it
// alive from touch-down to touch-up; listeners may retain it longer.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // Frame pixels with the origin at the top-left, through the director's view.
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;
    Vec2 getStartLocationInView() const;

    // The dispatcher moves the finger; the previous location follows one step behind.
    void moveTo(const Vec2& location);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

}  // namespace eng
