/*
 * Lays out a text from a TrueType font, a bitmap font or a strip of character cells, and draws it
 * as one textured quad. Changes that can alter the text's extent measure it at once, without
 * pixels, so the content size is current straight after a setter; changes of colour or shadow only
 * mark the pixels stale. The pixels are made when the texture is next wanted, by running the same
 * layout again with rastering on. Each layout also records how many points one raster pixel
 * covers, which drawing uses to fit the raster into the content box.
 */
#include "engine/visuals/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/visuals/BitmapFont.h"
#include "engine/visuals/Placeholder.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

namespace {
// The stand-in face for labels whose own font or image is missing.
const char* kStandInFont = "DejaVuSans";
}

Label* Label::create() { return createWithInit<Label>(); }

bool Label::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

// Gives back the references taken in rasterize() and createWithCharMap().
Label::~Label() {
    if (texture_) texture_->release();
    if (charMap_) charMap_->release();
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size, const Size& dimensions,
                            TextHAlignment h, TextVAlignment v) {
    Label* l = create();
    l->kind_ = Kind::TTF;
    l->style_.font = fontFile;
    l->style_.size = size;
    l->style_.dimensions = dimensions;
    l->style_.hAlign = h;
    l->style_.vAlign = v;
    l->setString(text);
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size, const Size& dimensions,
                                   TextHAlignment h, TextVAlignment v) {
    Label* l = createWithTTF(text, font, size, dimensions, h, v);
    // The kind changes after the text was laid out, which is harmless because layout() treats TTF
    // and SYSTEM alike.
    l->kind_ = Kind::SYSTEM;
    return l;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h, int maxLineWidth) {
    Label* l = create();
    l->kind_ = Kind::BMFONT;
    l->fontFile_ = fntFile;
    l->style_.hAlign = h;
    l->style_.dimensions = {static_cast<float>(maxLineWidth), 0};
    l->bmFont_ = BitmapFont::load(fntFile);
    if (!l->bmFont_ || !l->bmFont_->pagesLoaded()) {
        if (!l->bmFont_) Placeholder::noteMissing("font", fntFile);
        l->fontMissing_ = true;
        l->style_.font = kStandInFont;
        l->style_.size = l->bmFont_ && l->bmFont_->fontSize() > 0 ? static_cast<float>(l->bmFont_->fontSize()) : 24;
        l->bmFont_.reset();
    }
    l->setString(text);
    return l;
}

Label* Label::createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar) {
    Label* l = create();
    l->kind_ = Kind::CHARMAP;
    l->fontFile_ = imageFile;
    // layout() divides by the cell width, so a cell is at least one pixel each way.
    l->itemW_ = std::max(1, itemWidth);
    l->itemH_ = std::max(1, itemHeight);
    l->startChar_ = startChar;
    l->charMap_ = TextureCache::getInstance()->addImage(imageFile);
    if (l->charMap_) {
        l->charMap_->retain();
        // Cells are counted in the strip's pixels; a strip drawn finer than the screen says so.
        l->stripDensity_ = l->charMap_->getDensity();
    } else {
        Placeholder::noteMissing("image", imageFile, {static_cast<float>(itemWidth), static_cast<float>(itemHeight)});
        l->fontMissing_ = true;
        l->style_.font = kStandInFont;
        l->style_.size = itemHeight * 0.7f;
    }
    l->setString("");
    return l;
}

// Counts code points, not bytes: "é" stored as two UTF-8 bytes counts as one.
size_t Label::getStringLength() const { return TextRenderer::decodeUtf8(text_).size(); }

void Label::setString(const std::string& text) {
    // An unchanged text is skipped only if the last layout had lines; otherwise, as with an empty
    // character strip, it is laid out again.
    if (text == text_ && lines_ > 0) return;
    text_ = text;
    relayout();
}

void Label::setTTFFont(const std::string& fontFile, float size) {
    style_.font = fontFile;
    style_.size = size;
    relayout();
}

void Label::setSystemFontName(const std::string& name) {
    style_.font = name;
    relayout();
}

void Label::setSystemFontSize(float size) {
    style_.size = size;
    relayout();
}

void Label::setBMFontSize(float size) {
    bmSize_ = size;
    relayout();
}

void Label::setDimensions(float w, float h) {
    style_.dimensions = {w, h};
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    style_.hAlign = h;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    style_.vAlign = v;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    style_.hAlign = h;
    style_.vAlign = v;
    relayout();
}

void Label::setLineSpacing(float s) {
    style_.lineSpacing = s;
    relayout();
}

// Colour does not change the text's extent, so the layout stands and only the pixels are redone.
void Label::setTextColor(const Color4B& c) {
    style_.color = c;
    pixelsDirty_ = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    style_.outlineColor = color;
    style_.outline = std::max(0, width);
    relayout();
}

// Takes over the whole style, including dimensions, alignment, spacing and effects, but keeps this
// label's own font and size, which are saved before the style is overwritten.
void Label::copyLookFrom(const Label& other) {
    const std::string font = style_.font;
    const float size = style_.size;
    style_ = other.style_;
    style_.font = font;
    style_.size = size;
    shadow_ = other.shadow_;
    shadowColor_ = other.shadowColor_;
    shadowOffset_ = other.shadowOffset_;
    relayout();
}

void Label::enableGlow(const Color4B& color) {
    style_.glow = true;
    style_.glowColor = color;
    relayout();
}

void Label::enableBold() {
    style_.bold = true;
    relayout();
}

// The offset does not enlarge the content size, so no new layout is needed. The last argument is
// ignored.
void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    pixelsDirty_ = true;
}

void Label::disableEffect() {
    style_.outline = 0;
    style_.glow = false;
    style_.bold = false;
    shadow_ = false;
    relayout();
}

// Returns the content size in points and the raster size in pixels, and sets rasterScale_, the
// points per raster pixel, as a side effect. With `raster` false the result serves for measuring.
RenderedText Label::layout(bool raster) {
    rasterScale_ = 1;
    if (kind_ == Kind::BMFONT && bmFont_) {
        // A font of size 24 shown at 36 has scale 1.5: a 300-point width is laid out as 200 font
        // pixels, and the resulting content size is multiplied back by 1.5.
        if (bmSize_ > 0 && bmFont_->fontSize() > 0) rasterScale_ = bmSize_ / bmFont_->fontSize();
        RenderedText r = bmFont_->render(text_, style_.hAlign, style_.dimensions.width / rasterScale_, raster);
        r.contentSize = r.contentSize * rasterScale_;
        return r;
    }
    if (kind_ == Kind::CHARMAP) {
        std::vector<char32_t> cps = TextRenderer::decodeUtf8(text_);
        RenderedText r;
        const int n = static_cast<int>(cps.size());
        r.lineCount = n > 0 ? 1 : 0;
        // At density 2, five cells of 20 pixels make 100 raster pixels and 50 points.
        rasterScale_ = 1 / stripDensity_;
        r.contentSize = {static_cast<float>(n * itemW_) * rasterScale_, n > 0 ? static_cast<float>(itemH_) * rasterScale_ : 0.0f};
        if (n == 0) return r;
        if (fontMissing_) {
            TextStyle st = style_;
            st.dimensions = r.contentSize;
            st.hAlign = TextHAlignment::CENTER;
            st.vAlign = TextVAlignment::CENTER;
            RenderedText t = TextRenderer::render(text_, st, raster, frameScale_);
            t.contentSize = r.contentSize;
            rasterScale_ = 1 / t.scale;
            return t;
        }
        // An oversized strip keeps its content size but reports no pixel size, so rasterize()
        // makes no texture and nothing is drawn.
        if (static_cast<long>(n) * itemW_ > kMaxRasterSide || itemH_ > kMaxRasterSide) return r;
        r.width = n * itemW_;
        r.height = itemH_;
        if (!raster) return r;
        r.rgba.assign(static_cast<size_t>(r.width) * r.height * 4, 0);
        // Cells run left to right, then down. In a 160-pixel image with 16-pixel cells there are
        // 10 per row; with startChar 48, 'A' (65) has index 17, so column 7 of row 1. Characters
        // before the start or below the image's last full row leave their place transparent.
        const int perRow = std::max(1, charMap_->getPixelsWide() / itemW_);
        for (int i = 0; i < n; ++i) {
            long idx = static_cast<long>(cps[i]) - startChar_;
            if (idx < 0) continue;
            const int sx = static_cast<int>(idx % perRow) * itemW_, sy = static_cast<int>(idx / perRow) * itemH_;
            if (sy + itemH_ > charMap_->getPixelsHigh()) continue;
            for (int y = 0; y < itemH_; ++y)
                for (int x = 0; x < itemW_; ++x) {
                    Color4B p = charMap_->pixelAt(sx + x, sy + y);
                    uint8_t* d = &r.rgba[(static_cast<size_t>(y) * r.width + i * itemW_ + x) * 4];
                    d[0] = p.r; d[1] = p.g; d[2] = p.b; d[3] = p.a;
                }
        }
        return r;
    }
    RenderedText r = TextRenderer::render(text_, style_, raster, frameScale_);
    rasterScale_ = 1 / r.scale;
    return r;
}

// Measures only. It must follow every change that can alter the extent, since the parent may read
// the content size before the next draw.
void Label::relayout() {
    RenderedText r = layout(false);
    lines_ = r.lineCount;
    textSize_ = {static_cast<float>(r.width), static_cast<float>(r.height)};
    setContentSize(r.contentSize);
    pixelsDirty_ = true;
}

void Label::rasterize() {
    // Cleared before the early returns, so a text that yields no pixels is not rastered again on
    // each frame until something changes.
    pixelsDirty_ = false;
    // Sharp pixels asked for once stay asked for in the label's later rasters.
    const bool aliased = texture_ && !texture_->isAntialiased();
    if (texture_) {
        texture_->release();
        texture_ = nullptr;
    }
    RenderedText r = layout(true);
    if (r.width <= 0 || r.height <= 0 || r.rgba.empty()) return;
    if (shadow_) {
        // A shadow is the text's own shape in the shadow colour, offset below it (in points).
        int ox = static_cast<int>(std::lround(shadowOffset_.width * r.scale));
        // Raster rows run downwards while the offset's height points up, hence the sign. At scale
        // 2 an offset of (2, -3) moves the shadow 4 pixels right and 6 down.
        int oy = static_cast<int>(std::lround(-shadowOffset_.height * r.scale));
        std::vector<uint8_t> out(r.rgba.size(), 0);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                // Looks back from the shadow's pixel to the letter pixel that casts it; what would
                // come from outside the raster stays transparent.
                int sx = x - ox, sy = y - oy;
                if (sx < 0 || sy < 0 || sx >= r.width || sy >= r.height) continue;
                uint8_t a = r.rgba[(static_cast<size_t>(sy) * r.width + sx) * 4 + 3];
                uint8_t* d = &out[(static_cast<size_t>(y) * r.width + x) * 4];
                d[0] = shadowColor_.r; d[1] = shadowColor_.g; d[2] = shadowColor_.b;
                d[3] = static_cast<uint8_t>(a * shadowColor_.a / 255);
            }
        // The text goes over the finished shadow, never the reverse, or the shadow would cover the
        // letters.
        for (size_t i = 0; i < out.size(); i += 4) TextRenderer::blendOver(&out[i], &r.rgba[i]);
        r.rgba.swap(out);
    }
    texture_ = Texture::create(r.width, r.height, std::move(r.rgba));
    if (!texture_) return;
    texture_->retain();
    if (aliased || kind_ == Kind::BMFONT || kind_ == Kind::CHARMAP) texture_->setAliasTexParameters();
}

Texture* Label::getTexture() {
    if (pixelsDirty_) rasterize();
    return texture_;
}

void Label::draw(DrawContext& ctx) {
    if (!ctx.renderer || displayedOpacity_ == 0 || text_.empty()) return;
    if (followsFrameScale()) {
        const float s = ctx.renderer->pixelsPerPoint();
        // The tolerance is relative, so rounding noise in the scale does not force a new raster:
        // at scale 2 the change must exceed 0.0002. The content size is in points and is left
        // alone.
        if (std::fabs(s - frameScale_) > 1e-4f * frameScale_) {
            frameScale_ = s;
            pixelsDirty_ = true;
        }
    }
    Texture* t = getTexture();
    if (!t) return;
    // The raster fills the content box (bitmap fonts scale into it, letters drawn finer than a
    // pixel a point shrink into it).
    const float w = t->getPixelsWide() * rasterScale_, h = t->getPixelsHigh() * rasterScale_;
    // Puts the raster's top edge on the top of the content box: a 30-point raster in a 40-point
    // box starts at y 10.
    const float y0 = contentSize_.height - h;
    std::vector<Vertex> v(4);
    v[0].pos = {0, y0}; v[1].pos = {w, y0}; v[2].pos = {0, y0 + h}; v[3].pos = {w, y0 + h};
    // The raster's first row is its top, so v is 0 at the upper corners and 1 at the lower ones.
    v[0].uv = {0, 1}; v[1].uv = {1, 1}; v[2].uv = {0, 0}; v[3].uv = {1, 0};
    // The text's own colour is already in the raster; the vertices carry just the node's colour
    // and opacity.
    Color4B c(displayedColor_, displayedOpacity_);
    for (auto& x : v) x.color = c;
    static const std::vector<int> idx = {0, 1, 2, 2, 1, 3};
    DrawState st;
    st.texture = t;
    st.blend = blend_;
    ctx.renderer->drawTriangles(ctx.world, v, idx, st);
}

void Label::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("text", text_);
    out.emplace_back("font", kind_ == Kind::BMFONT || kind_ == Kind::CHARMAP ? fontFile_ : style_.font);
    if (kind_ == Kind::TTF || kind_ == Kind::SYSTEM) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", style_.size);
        out.emplace_back("fontSize", buf);
    }
    if (fontMissing_) out.emplace_back("placeholder", "true");
    // Only a tinted text says its colour, so the dumps of plain labels stay as they were.
    const Color4B& c = style_.color;
    if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d,%d,%d,%d", c.r, c.g, c.b, c.a);
        out.emplace_back("textColor", buf);
    }
}

}  // namespace eng
