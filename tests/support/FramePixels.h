#pragma once
// What the current frame shows, rendered offscreen, for tests that look at pixels.

#include "engine/core/Math.h"

namespace testing_support {

// The colour the current frame shows at a frame pixel counted from the bottom-left corner (the
// design point itself while the design and the frame are the same size); transparent black
// when nothing can be rendered.
eng::Color4B framePixelAt(const eng::Vec2& fromBottomLeft);

// The share (0..1) of the frame's pixels that are pure white: a touch catcher that should be
// invisible and draws its white picture shows up as a large share.
double whiteShareOfFrame();

}  // namespace testing_support
