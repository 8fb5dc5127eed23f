/*
 * Holds one finger's current, previous and starting points and converts them to frame pixels on
 * request.
 */
#include "engine/input/Touch.h"

#include "engine/core/Director.h"

namespace eng {

// All three points start equal, so the first delta is zero. The result is autoreleased: retain it
// to keep it.
Touch* Touch::create(int id, const Vec2& location) {
    auto* t = new Touch();
    t->id_ = id;
    t->location_ = t->previous_ = t->start_ = location;
    t->autorelease();
    return t;
}

void Touch::moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
}

Vec2 Touch::getLocationInView() const { return Director::getInstance()->getView().designToFrame(location_); }
Vec2 Touch::getPreviousLocationInView() const { return Director::getInstance()->getView().designToFrame(previous_); }
Vec2 Touch::getStartLocationInView() const { return Director::getInstance()->getView().designToFrame(start_); }

}  // namespace eng
