#pragma once
// Lays out and rasterises UTF-8 text with TrueType fonts: line breaks, wrapping to a width,
// alignment, line spacing, outline, glow, bold. Glyphs the chosen font lacks come from the
// fallback faces, so Korean, Japanese, Chinese and Russian all show.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Rasters larger than this on a side are refused (sizes are still reported): a bad font file
// or text must not exhaust memory.
constexpr int kMaxRasterSide = 8192;

struct TextStyle {
    std::string font;        // file the game names, or a system font name
    float size = 12;         // points; fractional sizes are kept to a quarter point
    bool bold = false;
    Size dimensions;         // width 0 = no wrapping; height 0 = as tall as the text
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    float lineSpacing = 0;   // extra points between lines
    Color4B color = Color4B::WHITE;
    int outline = 0;         // pixels; 0 = none
    Color4B outlineColor = Color4B::BLACK;
    bool glow = false;
    Color4B glowColor = Color4B::WHITE;
};

struct RenderedText {
    int width = 0, height = 0;    // pixel size of rgba (0 when there is nothing to draw)
    std::vector<uint8_t> rgba;
    float scale = 1;              // rgba's pixels a point
    Size contentSize;             // what the label reports
    int lineCount = 0;
    bool fontFound = true;
};

class TextRenderer {
public:
    // Layout always; pixels only when `raster` (headless runs need sizes, not pixels). A layout
    // without pixels is remembered and given again for the same text, face and style.
    // The layout is in points, measured at one pixel a point, whatever the scale; the pixels are
    // drawn at `scale` pixels a point (the frame's, so letters are drawn at the size shown),
    // the same layout spread over ceil(width x scale) pixels. The scale is held to what the
    // raster bound allows.
    static RenderedText render(const std::string& utf8, const TextStyle& style, bool raster = true, float scale = 1);
    // The letters of `utf8` that no font of the style's chain (its own face, then the installed
    // fallbacks) can draw, in order of first appearance; empty when every letter shows.
    static std::vector<char32_t> unshown(const std::string& utf8, const TextStyle& style);
    // Code points of UTF-8 text; malformed bytes become U+FFFD.
    static std::vector<char32_t> decodeUtf8(const std::string& s);
    static std::string encodeUtf8(const std::vector<char32_t>& cps, size_t from = 0, size_t to = std::string::npos);
    // Straight-alpha "over" of a source pixel onto a destination pixel.
    static void blendOver(uint8_t* dst, const uint8_t* src, uint8_t extraAlpha = 255);
    // Text widths and glyph coverage are remembered per open font (measuring reads the font
    // file); the font library drops them when it closes its fonts.
    static void forgetMeasures();
};

}  // namespace eng
