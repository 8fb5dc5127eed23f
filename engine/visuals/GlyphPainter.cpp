#include "engine/visuals/GlyphPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <unordered_map>

#include "engine/visuals/TextRenderer.h"

namespace eng {

namespace {

// One glyph's picture in one font, style and outline: its ink cropped to a box. For the letter
// itself (outline 0) the box stands at (x, y) from the pen and the baseline; an outline's box is
// placed around the letter's.
struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;
    int advance = 0;
    std::vector<uint8_t> alpha;
    bool ink() const { return w > 0 && h > 0; }
};

struct Key {
    TTF_Font* font;
    char32_t cp;
    int outline;
    int style;
    bool operator==(const Key& o) const { return font == o.font && cp == o.cp && outline == o.outline && style == o.style; }
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<const void*>()(k.font);
        h = h * 31 + k.cp;
        h = h * 31 + static_cast<size_t>(k.outline);
        return h * 31 + static_cast<size_t>(k.style);
    }
};

// Kept glyph pictures, emptied when they pass this many bytes.
constexpr size_t kGlyphBytes = 8u << 20;

struct Kept {
    std::unordered_map<Key, Glyph, KeyHash> glyphs;
    size_t bytes = 0;
};
Kept& kept() {
    // Never destroyed: the font library empties it while it closes its fonts at exit.
    static Kept* k = new Kept;
    return *k;
}

Glyph draw(TTF_Font* f, char32_t cp, int outline) {
    Glyph g;
    if (TTF_GetFontOutline(f) != outline) TTF_SetFontOutline(f, outline);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (outline == 0 && TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY, &advance) == 0)
        g.advance = advance;
    if (cp < 0x20) return g;
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!drawn) return g;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!s) return g;
    SDL_LockSurface(s);
    const auto at = [s](int x, int y) { return static_cast<const uint8_t*>(s->pixels)[static_cast<size_t>(y) * s->pitch + x * 4 + 3]; };
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (at(x, y) > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        g.w = x1 - x0 + 1;
        g.h = y1 - y0 + 1;
        g.alpha.resize(static_cast<size_t>(g.w) * g.h);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) g.alpha[static_cast<size_t>(y) * g.w + x] = at(x0 + x, y0 + y);
        // The picture starts at the pen, or at the ink left of it, and at the font's ascent
        // above the baseline.
        g.x = std::min(0, minX) + x0;
        g.y = y0 - TTF_FontAscent(f);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return g;
}

const Glyph& glyph(TTF_Font* f, char32_t cp, int outline) {
    Kept& k = kept();
    const Key key{f, cp, outline, TTF_GetFontStyle(f)};
    auto it = k.glyphs.find(key);
    if (it != k.glyphs.end()) return it->second;
    Glyph g = draw(f, cp, outline);
    if (k.bytes + g.alpha.size() > kGlyphBytes) {
        k.glyphs.clear();
        k.bytes = 0;
    }
    k.bytes += g.alpha.size();
    return k.glyphs.emplace(key, std::move(g)).first->second;
}

// Where a letter's own picture stands, from the run's start and the baseline.
struct Placed {
    int pen;
    int x, y, w, h;
};

}  // namespace

void GlyphPainter::paintRun(GlyphCanvas& canvas, TTF_Font* font, const std::vector<char32_t>& cps, float x, float width,
                            int baseline, int outline, const Color4B& color, uint8_t alpha) {
    if (!font || cps.empty()) return;
    std::vector<Placed> placed;
    placed.reserve(cps.size());
    int pen = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (i > 0) pen += TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(cps[i - 1]), static_cast<Uint32>(cps[i]));
        const Glyph& g = glyph(font, cps[i], 0);
        placed.push_back({pen, g.x, g.y, g.w, g.h});
        pen += g.advance;
    }
    // What the layout's width has over the face's own advances (or lacks), shared out evenly
    // between the letters; a lone letter stands in the middle of its width.
    const float extra = width - static_cast<float>(pen);
    const size_t n = cps.size();
    for (size_t i = 0; i < n; ++i) {
        const Placed& p = placed[i];
        if (p.w <= 0 || p.h <= 0) continue;
        const float share = n > 1 ? extra * static_cast<float>(i) / static_cast<float>(n - 1) : extra / 2;
        int left = static_cast<int>(std::lround(x + static_cast<float>(p.pen) + share)) + p.x;
        int top = baseline + p.y;
        const Glyph& g = glyph(font, cps[i], outline);
        if (!g.ink()) continue;
        if (outline > 0) {
            left -= static_cast<int>(std::lround((g.w - p.w) / 2.0));
            top -= static_cast<int>(std::lround((g.h - p.h) / 2.0));
        }
        for (int gy = 0; gy < g.h; ++gy) {
            const int dy = top + gy;
            if (dy < 0 || dy >= canvas.height) continue;
            for (int gx = 0; gx < g.w; ++gx) {
                const int dx = left + gx;
                if (dx < 0 || dx >= canvas.width) continue;
                const uint8_t a = g.alpha[static_cast<size_t>(gy) * g.w + gx];
                if (a == 0) continue;
                const uint8_t src[4] = {color.r, color.g, color.b, static_cast<uint8_t>(a * color.a / 255)};
                TextRenderer::blendOver(&canvas.rgba[(static_cast<size_t>(dy) * canvas.width + dx) * 4], src, alpha);
            }
        }
    }
}

void GlyphPainter::forget() {
    kept().glyphs.clear();
    kept().bytes = 0;
}

}  // namespace eng
