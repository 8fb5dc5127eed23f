#pragma once
// A region of a texture. The rectangle is in texture pixels from the top-left, oriented as the
// sprite shows it (at its size over the density, in points); a rotated frame is stored turned 90
// degrees clockwise, so the page holds it in an h x w region at the same origin. The offset moves the trimmed centre away from the centre
// of the untrimmed source size, which sprites use as their content size.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Texture;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* tex, const Rect& rect);
    static SpriteFrame* create(Texture* tex, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);
    // Loads the file through the texture cache; null when it cannot.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // Pixels a design point of this region: the texture's, unless a page holds it finer than
    // the rest (the frame's manifest listing).
    float getDensity() const { return density_; }
    void setDensity(float d) { density_ = d > 0 ? d : 1; }
    // The name it was registered under ("" when made in code).
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    // The frame-list file it came from.
    const std::string& getSourceFile() const { return source_; }
    void setSourceFile(const std::string& f) { source_ = f; }

private:
    SpriteFrame() = default;
    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    float density_ = 1;
    std::string name_, source_;
};

}  // namespace eng
