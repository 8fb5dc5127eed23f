#pragma once
// Text nodes: TrueType (a font file or a system font name), bitmap fonts (".fnt" + page) and
// character maps (an image of equal glyph cells). The content size comes from the font metrics
// at once; pixels are made only when a renderer draws. Missing fonts or images still give a
// label of the right size, drawn with a stand-in font.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/visuals/BlendFunc.h"
#include "engine/visuals/TextRenderer.h"

namespace eng {

class BitmapFont;
class Texture;

class Label : public Node {
public:
    enum class Kind { TTF, SYSTEM, BMFONT, CHARMAP };

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                const Size& dimensions = Size::ZERO, TextHAlignment h = TextHAlignment::LEFT,
                                TextVAlignment v = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size,
                                       const Size& dimensions = Size::ZERO, TextHAlignment h = TextHAlignment::LEFT,
                                       TextVAlignment v = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment h = TextHAlignment::LEFT, int maxLineWidth = 0);
    // Glyph cells of w x h from the top-left of the image, row by row, starting at `startChar`.
    static Label* createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar);
    ~Label() override;
    bool init() override;

    Kind getKind() const { return kind_; }
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Code points in the text (what length limits count).
    size_t getStringLength() const;
    int getStringNumLines() const { return lines_; }

    // --- Font
    void setTTFFont(const std::string& fontFile, float size);
    const std::string& getFontName() const { return style_.font; }
    float getTTFSize() const { return style_.size; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return style_.font; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return style_.size; }
    // Bitmap fonts scale their glyphs to this size (0 = the font's own).
    void setBMFontSize(float size);
    float getBMFontSize() const { return bmSize_; }

    // --- Layout
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return style_.dimensions; }
    void setWidth(float w) { setDimensions(w, style_.dimensions.height); }
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
    TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
    void setLineSpacing(float s);
    float getLineSpacing() const { return style_.lineSpacing; }

    // --- Effects
    void setTextColor(const Color4B& c);
    const Color4B& getTextColor() const { return style_.color; }
    void enableOutline(const Color4B& color, int width = 1);
    void enableGlow(const Color4B& color);
    void enableBold();
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = {2, -2}, int blur = 0);
    void disableEffect();
    int getOutlineSize() const { return style_.outline; }
    // Takes another label's look (wrap box, alignment, spacing, colours, outline, glow, bold,
    // shadow), keeping this one's font, size and text: a font change keeps what the text was made to look like.
    void copyLookFrom(const Label& other);
    bool isBold() const { return style_.bold; }

    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    // The rendered text, made on demand (null for empty text).
    Texture* getTexture();

    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

protected:
    void relayout();
    void rasterize();
    RenderedText layout(bool raster);
    // TrueType letters (also a stand-in for a missing font) follow the frame's scale; bitmap
    // fonts and character maps are pictures of fixed pixels.
    bool followsFrameScale() const { return kind_ == Kind::TTF || kind_ == Kind::SYSTEM || fontMissing_; }

    Kind kind_ = Kind::TTF;
    std::string text_;
    TextStyle style_;
    float bmSize_ = 0;
    std::string fontFile_;  // .fnt or char-map image
    std::shared_ptr<BitmapFont> bmFont_;
    Texture* charMap_ = nullptr;  // retained
    int itemW_ = 0, itemH_ = 0, startChar_ = 0;
    float stripDensity_ = 1;  // the char-map strip's pixels a point (its texture's density)
    bool fontMissing_ = false;
    bool shadow_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    int lines_ = 0;
    Size textSize_;          // pixels of the raster before bitmap scaling
    // Points a raster pixel covers: a bitmap font's size over its own, a strip's 1 / density, a
    // TrueType raster's 1 / the scale it was drawn at.
    float rasterScale_ = 1;
    // Frame pixels a point that TrueType letters are drawn at: the scale of the renderer that
    // last drew the label (1 before any), so they are as sharp as the frame shows them.
    float frameScale_ = 1;
    bool pixelsDirty_ = true;
    Texture* texture_ = nullptr;  // retained
    BlendFunc blend_;
};

}  // namespace eng
