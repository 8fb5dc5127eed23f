/*
 * Makes frames that hold a reference to their texture and copy its density, which setDensity can
 * later change for a single frame.
 */
#include "engine/visuals/SpriteFrame.h"

#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* tex, const Rect& rect) {
    return create(tex, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* tex, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize) {
    // A null texture gives a null frame, so the file overload can pass on the result of a failed
    // load unchecked.
    if (!tex) return nullptr;
    auto* f = new SpriteFrame();
    f->texture_ = tex;
    tex->retain();
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    f->density_ = tex->getDensity();
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return create(TextureCache::getInstance()->addImage(file), rect);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

}  // namespace eng
