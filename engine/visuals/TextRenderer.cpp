#include "engine/visuals/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "engine/visuals/FontLibrary.h"
#include "engine/visuals/GlyphPainter.h"

namespace eng {

std::vector<char32_t> TextRenderer::decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool bad = false;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) { bad = true; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (bad || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string TextRenderer::encodeUtf8(const std::vector<char32_t>& cps, size_t from, size_t to) {
    std::string s;
    to = std::min(to, cps.size());
    for (size_t i = from; i < to; ++i) {
        char32_t c = cps[i];
        if (c < 0x80) s += static_cast<char>(c);
        else if (c < 0x800) { s += static_cast<char>(0xC0 | (c >> 6)); s += static_cast<char>(0x80 | (c & 0x3F)); }
        else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

void TextRenderer::blendOver(uint8_t* d, const uint8_t* s, uint8_t extraAlpha) {
    unsigned sa = s[3] * extraAlpha / 255;
    if (sa == 0) return;
    unsigned da = d[3];
    unsigned outA = sa + da * (255 - sa) / 255;
    if (outA == 0) return;
    for (int k = 0; k < 3; ++k)
        d[k] = static_cast<uint8_t>((s[k] * sa + d[k] * da * (255 - sa) / 255) / outA);
    d[3] = static_cast<uint8_t>(outA);
}

namespace {

struct Run {
    TTF_Font* font;
    std::string text;
    int width;
};

// Screens lay out hundreds of equal labels ("Lv.10", "+0"); their measures repeat.
struct Measures {
    std::map<std::pair<TTF_Font*, std::string>, int> widths;
    std::map<std::pair<TTF_Font*, char32_t>, bool> glyphs;
    std::map<std::pair<TTF_Font*, char32_t>, bool> overhangs;
    static constexpr size_t kLimit = 20000;
};
Measures& measures() {
    // Never destroyed: the font library clears it while it closes its fonts at exit.
    static Measures* m = new Measures;
    return *m;
}

// A fact of one glyph of one face, worked out on its first ask and remembered in `facts`.
template <class Fact>
bool glyphFact(std::map<std::pair<TTF_Font*, char32_t>, bool>& facts, TTF_Font* f, char32_t cp, Fact fact) {
    auto key = std::make_pair(f, cp);
    auto it = facts.find(key);
    if (it != facts.end()) return it->second;
    if (facts.size() > Measures::kLimit) facts.clear();
    const bool value = fact();
    facts.emplace(key, value);
    return value;
}

bool provides(TTF_Font* f, char32_t cp) {
    return glyphFact(measures().glyphs, f, cp, [&] { return TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0; });
}

// Whether the glyph's ink reaches past its advance (an "f" or a "c" at small sizes), into
// whatever comes next.
bool overhangs(TTF_Font* f, char32_t cp) {
    return glyphFact(measures().overhangs, f, cp, [&] {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        return TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY, &advance) == 0 &&
               maxX > advance;
    });
}

struct Fonts {
    std::vector<TTF_Font*> chain;  // primary first
    TTF_Font* pick(char32_t cp) const {
        if (cp < 0x20) return chain.front();
        for (TTF_Font* f : chain)
            if (provides(f, cp)) return f;
        return chain.front();
    }
};

int textWidth(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    auto& widths = measures().widths;
    auto key = std::make_pair(f, s);
    auto it = widths.find(key);
    if (it != widths.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) w = 0;
    if (widths.size() > Measures::kLimit) widths.clear();
    widths.emplace(std::move(key), w);
    return w;
}

// Runs of one face each. A space after a glyph whose ink overhangs its advance starts a run of
// its own, laid after that ink: the face alone would set the next word against it ("halfyour").
std::vector<Run> runsOf(const Fonts& fonts, const std::vector<char32_t>& cps) {
    std::vector<Run> runs;
    size_t start = 0;
    TTF_Font* cur = nullptr;
    for (size_t i = 0; i <= cps.size(); ++i) {
        TTF_Font* f = i < cps.size() ? fonts.pick(cps[i]) : nullptr;
        const bool wordGap = i < cps.size() && i > start && cps[i] == ' ' && cur && overhangs(cur, cps[i - 1]);
        if (i == cps.size() || (cur && f != cur) || wordGap) {
            if (cur && i > start) {
                std::string t = TextRenderer::encodeUtf8(cps, start, i);
                runs.push_back({cur, t, textWidth(cur, t)});
            }
            start = i;
        }
        cur = f;
    }
    return runs;
}

int widthOf(const Fonts& fonts, const std::vector<char32_t>& cps) {
    int w = 0;
    for (const Run& r : runsOf(fonts, cps)) w += r.width;
    return w;
}

bool isWide(char32_t c) { return c >= 0x2E80; }

// Greedy wrap: words stay whole when they fit, wide (CJK) characters break anywhere.
std::vector<std::vector<char32_t>> wrap(const Fonts& fonts, const std::vector<char32_t>& para, int maxWidth) {
    std::vector<std::vector<char32_t>> lines;
    if (maxWidth <= 0) {
        lines.push_back(para);
        return lines;
    }
    std::vector<std::vector<char32_t>> tokens;
    for (size_t i = 0; i < para.size();) {
        size_t j = i + 1;
        if (para[i] != ' ' && !isWide(para[i]))
            while (j < para.size() && para[j] != ' ' && !isWide(para[j])) ++j;
        tokens.emplace_back(para.begin() + static_cast<long>(i), para.begin() + static_cast<long>(j));
        i = j;
    }
    std::vector<char32_t> line;
    for (auto& tok : tokens) {
        std::vector<char32_t> trial = line;
        trial.insert(trial.end(), tok.begin(), tok.end());
        if (widthOf(fonts, trial) <= maxWidth) {
            line = std::move(trial);
            continue;
        }
        if (!line.empty()) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            line.clear();
        }
        if (tok.size() == 1 && tok[0] == ' ') continue;
        // A token wider than the line is cut by characters.
        for (char32_t c : tok) {
            std::vector<char32_t> t2 = line;
            t2.push_back(c);
            if (!line.empty() && widthOf(fonts, t2) > maxWidth) {
                lines.push_back(line);
                line.clear();
            }
            line.push_back(c);
        }
    }
    lines.push_back(line);
    return lines;
}

void compose(std::vector<uint8_t>& canvas, int cw, int ch, SDL_Surface* s, int x, int y, uint8_t extraAlpha) {
    if (!s) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int sy = 0; sy < rgba->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= ch) continue;
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(sy) * rgba->pitch;
        for (int sx = 0; sx < rgba->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= cw) continue;
            TextRenderer::blendOver(&canvas[(static_cast<size_t>(dy) * cw + dx) * 4], row + sx * 4, extraAlpha);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

SDL_Color sdl(const Color4B& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

namespace {

// Layouts without pixels by their text, face and every style field the layout reads (colours do
// not change it): a label lays itself out again on every setter, and screens make many labels of
// the same few texts. Dropped with the measures; emptied when it grows past a bound.
constexpr size_t kLayoutMemoEntries = 8192;
// Never destroyed: the font library empties it from its own destructor at exit.
std::unordered_map<std::string, RenderedText>& layoutMemo() {
    static auto* memo = new std::unordered_map<std::string, RenderedText>();
    return *memo;
}

std::string layoutKey(const std::string& utf8, const TextStyle& st, const std::string& facePath) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%a|%d|%a|%a|%d|%d|%a|%d|%d|", static_cast<double>(st.size), st.bold ? 1 : 0,
                  static_cast<double>(st.dimensions.width), static_cast<double>(st.dimensions.height),
                  static_cast<int>(st.hAlign), static_cast<int>(st.vAlign), static_cast<double>(st.lineSpacing),
                  st.outline, st.glow ? 1 : 0);
    std::string key;
    key.reserve(facePath.size() + st.font.size() + utf8.size() + 64);
    key += facePath;
    key += '\x1f';
    key += st.font;
    key += '\x1f';
    key += numbers;
    key += utf8;
    return key;
}

}  // namespace

static RenderedText renderWith(const std::string& utf8, const TextStyle& st, const FontLibrary::Face& face, bool raster,
                               float scale);

namespace {
// The scale a raster of cw x ch points is drawn at: the one asked for, within sane bounds and
// the raster bound; 1 when it is that within a thousandth.
float rasterScale(float asked, int cw, int ch) {
    float s = std::isfinite(asked) ? std::clamp(asked, 0.25f, 8.0f) : 1.0f;
    s = std::min({s, static_cast<float>(kMaxRasterSide) / static_cast<float>(std::max(cw, 1)),
                  static_cast<float>(kMaxRasterSide) / static_cast<float>(std::max(ch, 1))});
    return std::fabs(s - 1) < 1e-3f ? 1.0f : s;
}
}  // namespace

RenderedText TextRenderer::render(const std::string& utf8, const TextStyle& st, bool raster, float scale) {
    FontLibrary& lib = FontLibrary::instance();
    const FontLibrary::Face face = lib.resolve(st.font, st.bold);
    if (raster) {
        if (scale != 1) lib.boundScaledFonts();
        return renderWith(utf8, st, face, true, scale);
    }
    auto& memo = layoutMemo();
    std::string key = layoutKey(utf8, st, face.path);
    auto it = memo.find(key);
    if (it != memo.end()) return it->second;
    RenderedText out = renderWith(utf8, st, face, false, 1);
    if (memo.size() >= kLayoutMemoEntries) memo.clear();
    memo.emplace(std::move(key), out);
    return out;
}

std::vector<char32_t> TextRenderer::unshown(const std::string& utf8, const TextStyle& st) {
    FontLibrary& lib = FontLibrary::instance();
    std::vector<TTF_Font*> chain;
    if (TTF_Font* primary = lib.open(lib.resolve(st.font, st.bold), st.size)) chain.push_back(primary);
    for (const auto& face : lib.fallbacks(st.bold))
        if (TTF_Font* f = lib.open(face, st.size)) chain.push_back(f);
    std::vector<char32_t> out;
    for (char32_t cp : decodeUtf8(utf8)) {
        if (cp < 0x20 || std::find(out.begin(), out.end(), cp) != out.end()) continue;
        if (std::none_of(chain.begin(), chain.end(), [cp](TTF_Font* f) { return provides(f, cp); })) out.push_back(cp);
    }
    return out;
}

static RenderedText renderWith(const std::string& utf8, const TextStyle& st, const FontLibrary::Face& face, bool raster,
                               float scale) {
    RenderedText out;
    FontLibrary& lib = FontLibrary::instance();
    Fonts fonts;
    std::vector<FontLibrary::Face> faces;  // of each font in the chain
    const auto add = [&](const FontLibrary::Face& fc) {
        if (TTF_Font* f = lib.open(fc, st.size)) {
            fonts.chain.push_back(f);
            faces.push_back(fc);
        }
    };
    add(face);
    for (const auto& fallback : lib.fallbacks(st.bold)) add(fallback);
    if (fonts.chain.empty()) {
        out.fontFound = false;
        out.contentSize = st.dimensions;
        return out;
    }
    // A bold face already is bold; only regular faces get the synthetic emboldening.
    const bool faceIsBold = face.path.find("Bold") != std::string::npos;
    const int style = st.bold && !faceIsBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    for (TTF_Font* f : fonts.chain) {
        TTF_SetFontStyle(f, style);
        TTF_SetFontOutline(f, 0);
    }
    TTF_Font* primary = fonts.chain.front();
    const int lineSkip = TTF_FontLineSkip(primary);
    const int ascent = TTF_FontAscent(primary);
    const int pad = std::max(0, st.outline) + (st.glow ? 3 : 0);

    std::vector<std::vector<char32_t>> lines;
    std::vector<char32_t> cps = TextRenderer::decodeUtf8(utf8), para;
    const int wrapWidth = st.dimensions.width > 0 ? static_cast<int>(st.dimensions.width) - 2 * pad : 0;
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == '\n') {
            for (auto& l : wrap(fonts, para, wrapWidth)) lines.push_back(std::move(l));
            para.clear();
        } else if (cps[i] != '\r') {
            para.push_back(cps[i]);
        }
    }
    if (cps.empty()) lines.clear();
    out.lineCount = static_cast<int>(lines.size());

    std::vector<std::vector<Run>> lineRuns;
    int textW = 0;
    for (auto& l : lines) {
        lineRuns.push_back(runsOf(fonts, l));
        int w = 0;
        for (auto& r : lineRuns.back()) w += r.width;
        textW = std::max(textW, w);
    }
    const float spacing = st.lineSpacing;
    const int n = static_cast<int>(lines.size());
    const int textH = n > 0 ? static_cast<int>(std::lround(n * lineSkip + (n - 1) * spacing)) : 0;
    int cw = st.dimensions.width > 0 ? static_cast<int>(std::ceil(st.dimensions.width)) : textW + 2 * pad;
    int chh = st.dimensions.height > 0 ? static_cast<int>(std::ceil(st.dimensions.height)) : textH + 2 * pad;
    out.contentSize = {st.dimensions.width > 0 ? st.dimensions.width : static_cast<float>(cw),
                       st.dimensions.height > 0 ? st.dimensions.height : static_cast<float>(chh)};
    if (n == 0 || cw <= 0 || chh <= 0 || textW == 0) {
        if (n == 0 && st.dimensions.width <= 0) out.contentSize = {0, 0};
        return out;
    }
    if (cw > kMaxRasterSide || chh > kMaxRasterSide) return out;
    out.width = cw;
    out.height = chh;
    if (!raster) return out;
    const float s = rasterScale(scale, cw, chh);
    // The letters at the frame's size come from the same faces opened larger.
    std::map<TTF_Font*, TTF_Font*> scaled;
    if (s != 1) {
        for (size_t i = 0; i < fonts.chain.size(); ++i) {
            TTF_Font* f = lib.openScaled(faces[i], st.size, s);
            if (!f) return renderWith(utf8, st, face, true, 1);
            TTF_SetFontStyle(f, style);
            scaled[fonts.chain[i]] = f;
        }
        // Whole pixels covering the box; a product a rounding step over a whole number is that number.
        out.width = static_cast<int>(std::ceil(static_cast<float>(cw) * s - 1e-3f));
        out.height = static_cast<int>(std::ceil(static_cast<float>(chh) * s - 1e-3f));
    }
    out.scale = s;
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    GlyphCanvas canvas{out.rgba, out.width, out.height};
    int top = pad;
    if (st.vAlign == TextVAlignment::CENTER) top = (chh - textH) / 2;
    else if (st.vAlign == TextVAlignment::BOTTOM) top = chh - textH - pad;

    // Passes from the back: glow, outline, then the fill.
    struct Pass {
        int outline;
        Color4B color;
        uint8_t alpha;
    };
    // Ascents without an outline: an outline grows the font's reported ascent.
    std::map<TTF_Font*, int> ascents;
    for (TTF_Font* f : fonts.chain) ascents[f] = TTF_FontAscent(f);
    std::vector<Pass> passes;
    if (st.glow) passes.push_back({pad, st.glowColor, 110});
    if (st.outline > 0) passes.push_back({st.outline, st.outlineColor, 255});
    passes.push_back({0, st.color, 255});
    for (const Pass& p : passes) {
        if (s == 1)
            for (TTF_Font* f : fonts.chain) TTF_SetFontOutline(f, p.outline);
        for (int li = 0; li < n; ++li) {
            int lw = 0;
            for (auto& r : lineRuns[li]) lw += r.width;
            int x = pad;
            if (st.hAlign == TextHAlignment::CENTER) x = (cw - lw) / 2;
            else if (st.hAlign == TextHAlignment::RIGHT) x = cw - lw - pad;
            const int baseline = top + static_cast<int>(std::lround(li * (lineSkip + spacing))) + ascent;
            for (auto& r : lineRuns[li]) {
                if (!r.text.empty() && s == 1) {
                    // Runs from another face keep the primary's baseline.
                    int y = baseline - ascents[r.font] - p.outline;
                    compose(out.rgba, cw, chh, TTF_RenderUTF8_Blended(r.font, r.text.c_str(), sdl(p.color)),
                            x - p.outline, y, p.alpha);
                } else if (!r.text.empty()) {
                    // Each run from the place and over the width the layout gave it, in pixels.
                    GlyphPainter::paintRun(canvas, scaled[r.font], TextRenderer::decodeUtf8(r.text),
                                           static_cast<float>(x) * s, static_cast<float>(r.width) * s,
                                           static_cast<int>(std::lround(static_cast<float>(baseline) * s)),
                                           static_cast<int>(std::lround(static_cast<float>(p.outline) * s)), p.color,
                                           p.alpha);
                }
                x += r.width;
            }
        }
    }
    // Only the frame-sized passes set the layout fonts' outline (setting it empties a font's glyph
    // cache); the glyph painter sets the scaled fonts' own as it goes.
    if (s == 1)
        for (TTF_Font* f : fonts.chain) TTF_SetFontOutline(f, 0);
    return out;
}

void TextRenderer::forgetMeasures() {
    layoutMemo().clear();
    measures().widths.clear();
    measures().glyphs.clear();
    measures().overhangs.clear();
}

}  // namespace eng
