#pragma once
// Bitmap fonts: a ".fnt" text descriptor (line height, pages, glyph boxes, kerning) and its page
// images, laid out and copied into one RGBA image per label text.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visuals/TextRenderer.h"

namespace eng {

class Texture;

class BitmapFont {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
    };
    // Parsed and cached by file; null when the descriptor is missing or unreadable. Pages that
    // cannot load are left null (their glyphs draw nothing but still advance).
    static std::shared_ptr<BitmapFont> load(const std::string& fntFile);
    static void clearCache();
    // Parses descriptor text; pages are resolved against `dir`.
    static std::shared_ptr<BitmapFont> parse(const std::string& text, const std::string& dir);
    ~BitmapFont();

    int lineHeight() const { return lineHeight_; }
    int fontSize() const { return size_; }
    const Glyph* glyph(char32_t c) const;
    int kerning(char32_t a, char32_t b) const;
    const std::vector<std::string>& pageFiles() const { return pageFiles_; }
    bool pagesLoaded() const;

    // Lays out text (lines split at '\n', aligned within the widest line or `width`).
    RenderedText render(const std::string& utf8, TextHAlignment align, float width, bool raster) const;

private:
    int lineHeight_ = 0, base_ = 0, size_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kerning_;
    std::vector<std::string> pageFiles_;
    std::vector<Texture*> pages_;  // retained
};

}  // namespace eng
