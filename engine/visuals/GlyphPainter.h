#pragma once
// Letters drawn one by one at a raster scale. A label is laid out at one pixel a point (its line
// breaks, widths and size in points), then drawn at the pixels the frame shows it: each run of
// letters is spread over the width the layout gave it, the larger face's own advances with the
// difference shared out between the letters, so words keep their places and letters an even
// spacing. Glyph pictures are kept per scaled font, within a byte bound.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// An RGBA picture being drawn into, straight alpha, top row first.
struct GlyphCanvas {
    std::vector<uint8_t>& rgba;
    int width;
    int height;
};

class GlyphPainter {
public:
    // Paints `cps` in `font` (its style already set) from the pen position `x` to `x + width`,
    // on the row `baseline`: the letters themselves when `outline` is 0, else their outline of
    // that many pixels, centred on where the letters stand. Colour and `alpha` as a pass gives them.
    static void paintRun(GlyphCanvas& canvas, TTF_Font* font, const std::vector<char32_t>& cps, float x, float width,
                         int baseline, int outline, const Color4B& color, uint8_t alpha);
    // Drops the kept glyph pictures: their fonts are closing, and a new font may open where an
    // old one was.
    static void forget();
};

}  // namespace eng
