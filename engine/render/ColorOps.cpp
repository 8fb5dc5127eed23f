/*
 * Recolours and blurs RGBA bytes on the CPU. The single-colour operation does the work for the
 * buffer version, which walks whole pixels and leaves alpha alone. The blur runs a horizontal and
 * then a vertical averaging pass over two buffers of alpha-weighted values, and divides the weight
 * out again at the end.
 */
#include "engine/render/ColorOps.h"

#include <algorithm>

namespace eng {

void applyColorOp(uint8_t& r, uint8_t& g, uint8_t& b, ColorOp op) {
    struct Tint { uint8_t r, g, b; };
    Tint t{255, 255, 255};
    switch (op) {
        case ColorOp::NORMAL: return;
        case ColorOp::WHITE: r = g = b = 255; return;
        case ColorOp::GRAY: {
            // The weights add up to 256, so the shift by 8 is the matching division: white stays
            // 255 and pure red becomes 19635 >> 8 = 76.
            uint8_t l = static_cast<uint8_t>((r * 77 + g * 150 + b * 29) >> 8);
            r = g = b = l;
            return;
        }
        case ColorOp::RED: t = {255, 40, 40}; break;
        case ColorOp::GREEN: t = {40, 255, 60}; break;
        case ColorOp::ORANGE: t = {255, 150, 30}; break;
        case ColorOp::BLUE: t = {50, 110, 255}; break;
    }
    // A flash in the program's colour: half the art, half the tint.
    r = static_cast<uint8_t>((r + t.r) / 2);
    // With RED a grey of 200 becomes 227, 120, 120; the halves are rounded down.
    g = static_cast<uint8_t>((g + t.g) / 2);
    b = static_cast<uint8_t>((b + t.b) / 2);
}

void applyColorOp(std::vector<uint8_t>& px, ColorOp op) {
    if (op == ColorOp::NORMAL) return;
    for (size_t i = 0; i + 3 < px.size(); i += 4) applyColorOp(px[i], px[i + 1], px[i + 2], op);
}

namespace {
void blurPass(const std::vector<uint32_t>& in, std::vector<uint32_t>& out, int w, int h, int r, bool horizontal) {
    // Channels premultiplied by alpha, 4 per pixel in `in`.
    for (int line = 0; line < (horizontal ? h : w); ++line) {
        const int len = horizontal ? w : h;
        for (int i = 0; i < len; ++i) {
            uint64_t sum[4] = {0, 0, 0, 0};
            int n = 0;
            // The window is cut at the borders and n counts what is left of it, so edge pixels
            // average fewer neighbours instead of mixing in black.
            for (int k = std::max(0, i - r); k <= std::min(len - 1, i + r); ++k) {
                size_t idx = horizontal ? (static_cast<size_t>(line) * w + k) : (static_cast<size_t>(k) * w + line);
                for (int c = 0; c < 4; ++c) sum[c] += in[idx * 4 + c];
                ++n;
            }
            size_t o = horizontal ? (static_cast<size_t>(line) * w + i) : (static_cast<size_t>(i) * w + line);
            for (int c = 0; c < 4; ++c) out[o * 4 + c] = static_cast<uint32_t>(sum[c] / n);
        }
    }
}
}  // namespace

void boxBlur(std::vector<uint8_t>& px, int w, int h, int radius) {
    if (radius <= 0 || w <= 0 || h <= 0) return;
    radius = std::min(radius, 32);
    std::vector<uint32_t> a(px.size()), b(px.size());
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        uint32_t al = px[i + 3];
        // Alpha is scaled by 255 to share the range of the weighted colours, at most 65025.
        a[i] = px[i] * al; a[i + 1] = px[i + 1] * al; a[i + 2] = px[i + 2] * al; a[i + 3] = al * 255;
    }
    blurPass(a, b, w, h, radius, true);
    blurPass(b, a, w, h, radius, false);
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        uint32_t al = a[i + 3] / 255;
        px[i + 3] = static_cast<uint8_t>(al);
        // Rounding can push the quotient past 255. An opaque red pixel beside a clear one at
        // radius 1 averages to 32512; alpha is 32512 / 255 = 127, and 32512 / 127 = 256, hence the
        // cap.
        for (int c = 0; c < 3; ++c) px[i + c] = al ? static_cast<uint8_t>(std::min<uint32_t>(255, a[i + c] / al)) : 0;
    }
}

}  // namespace eng
