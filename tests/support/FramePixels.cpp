/*
 * Captures the current frame as four bytes per pixel and answers questions about its colours. The
 * two free functions capture anew on each call, while FrameShot captures once in its constructor
 * and serves later reads from that copy.
 */
#include "tests/support/FramePixels.h"

#include <cstdint>
#include <vector>

#include "engine/render/RenderService.h"

namespace testing_support {

double whiteShareOfFrame() {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!eng::RenderService::instance().capture(px, w, h) || w <= 0 || h <= 0) return 0;
    size_t white = 0;
    // The bound i + 3 keeps a trailing partial pixel from being read; alpha plays no part in the
    // test.
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255) ++white;
    return static_cast<double>(white) / (static_cast<double>(w) * h);
}

eng::Color4B framePixelAt(const eng::Vec2& p) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!eng::RenderService::instance().capture(px, w, h) || w <= 0 || h <= 0) return eng::Color4B(0, 0, 0, 0);
    // Rows are stored from the top while the point counts from the bottom: in a frame 720 high, y
    // 0 reads row 719 and y 719 reads row 0.
    const int x = static_cast<int>(p.x), y = h - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= w || y >= h) return eng::Color4B(0, 0, 0, 0);
    const uint8_t* c = &px[(static_cast<size_t>(y) * w + x) * 4];
    return eng::Color4B(c[0], c[1], c[2], c[3]);
}

FrameShot::FrameShot() {
    // Zeroing both sizes after a failed capture makes ok() false and sends every at() to its
    // transparent black return.
    if (!eng::RenderService::instance().capture(m_pixels, m_width, m_height)) m_width = m_height = 0;
}

eng::Color4B FrameShot::at(float px, float py) const {
    const int x = static_cast<int>(px), y = m_height - 1 - static_cast<int>(py);
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return eng::Color4B(0, 0, 0, 0);
    const uint8_t* c = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return eng::Color4B(c[0], c[1], c[2], c[3]);
}

}  // namespace testing_support
