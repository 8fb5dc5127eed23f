#pragma once
// What the current frame shows, rendered offscreen, for tests that look at pixels.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace testing_support {

// The colour the current frame shows at a frame pixel counted from the bottom-left corner (the
// design point itself while the design and the frame are the same size); transparent black
// when nothing can be rendered.
eng::Color4B framePixelAt(const eng::Vec2& fromBottomLeft);

// The share (0..1) of the frame's pixels that are pure white: a touch catcher that should be
// invisible and draws its white picture shows up as a large share.
double whiteShareOfFrame();

// The current frame rendered once, for tests that read many of its pixels.
class FrameShot {
public:
    FrameShot();
    bool ok() const { return m_width > 0 && m_height > 0; }
    // The colour at a frame pixel counted from the bottom-left corner; transparent black outside.
    eng::Color4B at(float x, float y) const;

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0, m_height = 0;
};

}  // namespace testing_support
