#pragma once
// What the current frame shows, rendered offscreen, for tests that look at pixels.

namespace testing_support {

// The share (0..1) of the frame's pixels that are pure white: a touch catcher that should be
// invisible and draws its white picture shows up as a large share.
double whiteShareOfFrame();

}  // namespace testing_support
