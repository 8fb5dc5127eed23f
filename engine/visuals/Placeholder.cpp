#include "engine/visuals/Placeholder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/TextRenderer.h"
#include "engine/visuals/Texture.h"

namespace eng {

namespace {
// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files. The map holds raw pointers, so erasing an entry does not release its texture.
std::map<std::string, Texture*>& cache() {
    static std::map<std::string, Texture*> c;
    return c;
}

// 32-bit FNV-1a. Reading bytes as unsigned char keeps non-ASCII names from sign-extending, and
// unsigned overflow wraps by definition, so the hash is the same on every platform, which
// std::hash does not promise.
uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}
}  // namespace

Color4B Placeholder::colorFor(const std::string& name) {
    // Hue from the hash, soft saturation and value: distinct yet calm boxes.
    float hue = static_cast<float>(fnv1a(name) % 360);
    float s = 0.45f, v = 0.80f;
    // HSV to RGB: c is the colour range, m the floor added to each channel. Here c = 0.36 and m =
    // 0.44, so channels run from 112 to 204. Hue 90 gives x = 0.18 in sector 1, hence (158, 204,
    // 112).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    int sector = static_cast<int>(hue / 60) % 6;
    switch (sector) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    auto to8 = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255)); };
    return {to8(r), to8(g), to8(b), 255};
}

void Placeholder::paint(std::vector<uint8_t>& canvas, int cw, int chh, int x0, int y0, int w, int h,
                        const std::string& name, bool plainFill, Color4B fill) {
    Color4B base = plainFill ? fill : colorFor(name);
    Color4B edge{static_cast<uint8_t>(base.r / 2), static_cast<uint8_t>(base.g / 2), static_cast<uint8_t>(base.b / 2), 255};
    // The loops are clipped to the canvas, but the border test uses the unclipped box, so a box
    // cut off by the canvas edge gets no false outline along the cut.
    for (int y = std::max(0, y0); y < std::min(chh, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(cw, x0 + w); ++x) {
            bool border = !plainFill && (x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1);
            const Color4B& c = border ? edge : base;
            // The cast comes before the multiplication so that a large canvas cannot overflow int.
            uint8_t* p = &canvas[(static_cast<size_t>(y) * cw + x) * 4];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    if (plainFill || w < 12 || h < 8) return;
    // The caption: the file part of the name, wrapped to the box.
    std::string caption = name;
    size_t slash = caption.find_last_of('/');
    // A name that ends in a slash keeps its full text, as the part after it would be empty:
    // "ui/star.png" becomes "star.png", "ui/icons/" stays.
    if (slash != std::string::npos && slash + 1 < caption.size()) caption = caption.substr(slash + 1);
    TextStyle st;
    st.font = "DejaVuSans";
    // A third of the box height, held within 5 to 9: a height of 18 gives 6, and from 27 upwards
    // it stays 9.
    st.size = std::min(9.0f, std::max(5.0f, h / 3.0f));
    st.dimensions = {static_cast<float>(w - 2), 0};
    st.hAlign = TextHAlignment::CENTER;
    st.color = {20, 20, 20, 255};
    RenderedText t = TextRenderer::render(caption, st);
    if (t.width == 0) return;
    // Centres the text vertically, but never above the row below the outline: height 20 with 12
    // rows of text starts 4 down. Text taller than the box is cut at the bottom by the loop.
    int tx = x0 + 1, ty = y0 + std::max(1, (h - t.height) / 2);
    for (int y = 0; y < t.height && ty + y < std::min(chh, y0 + h - 1); ++y)
        for (int x = 0; x < t.width && tx + x < std::min(cw, x0 + w - 1); ++x) {
            // A box may begin left of or above the canvas; these pixels would index before the
            // buffer.
            if (tx + x < 0 || ty + y < 0) continue;
            TextRenderer::blendOver(&canvas[(static_cast<size_t>(ty + y) * cw + tx + x) * 4],
                                    &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4]);
        }
}

Texture* Placeholder::texture(const std::string& name, const Size& size) {
    // Rounding and clamping come before the key is built, so 10.2 and 10.4 share one entry, and a
    // zero or negative size still gives a texture one pixel wide or high.
    int w = std::clamp(static_cast<int>(std::lround(size.width)), 1, kMaxRasterSide);
    int h = std::clamp(static_cast<int>(std::lround(size.height)), 1, kMaxRasterSide);
    std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    const AssetManifest::Entry* e = AssetManifest::instance().find(name);
    paint(px, w, h, 0, 0, w, h, name, e && e->hasFill, e ? e->fill : Color4B{});
    Texture* t = Texture::create(w, h, std::move(px), name);
    t->setPlaceholder(true);
    if (e) t->setDensity(e->density);
    // This reference belongs to the cache. Callers get a borrowed pointer and must retain it if
    // they need it beyond clearCache().
    t->retain();
    cache()[key] = t;
    return t;
}

Texture* Placeholder::forMissing(const std::string& kind, const std::string& name) {
    Size s = AssetManifest::instance().sizeFor(name);
    Placeholder::noteMissing(kind, name, s);
    return texture(name, s);
}

// The kind is part of the comparison, so one name missing as two kinds gives two entries; the size
// is only logged and does not make an entry new.
bool Placeholder::noteMissing(const std::string& kind, const std::string& name, const Size& size) {
    const std::string entry = kind + ":" + name;
    for (const std::string& e : MissingAssets::instance().list())
        if (e == entry) return false;
    MissingAssets::instance().add(kind, name);
    if (size.width > 0 || size.height > 0)
        logDebug("missing asset: %s \"%s\" (placeholder %g x %g)", kind.c_str(), name.c_str(), size.width, size.height);
    else
        logDebug("missing asset: %s \"%s\"", kind.c_str(), name.c_str());
    return true;
}

void Placeholder::clearCache() {
    for (auto& [k, t] : cache()) t->release();
    cache().clear();
}

}  // namespace eng
