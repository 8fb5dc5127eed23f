/*
 * Slices a source sprite's picture into a three by three grid and draws it at the node's content
 * size. The factories make a Sprite and hand it to useSprite, which holds it with a reference of
 * its own and takes over its size. At draw time geometry asks that sprite for its texture corners,
 * cuts them at the cap insets and places the cuts in the content box. Position, size and colour
 * therefore come from this node, while texture, blending and colour program come from the held
 * sprite.
 */
#include "engine/visuals/Scale9Sprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/visuals/Sprite.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create() { return createWithInit<Scale9Sprite>(); }

bool Scale9Sprite::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

Scale9Sprite::~Scale9Sprite() {
    if (sprite_) sprite_->release();
}

// Retains the new sprite before releasing the old one, so passing the sprite already held cannot
// destroy it halfway. The content size is overwritten with the sprite's own, or zero for null, so
// a caller that wants the former size has to save it first.
void Scale9Sprite::useSprite(Sprite* s, const Rect& capInsets) {
    if (s) s->retain();
    if (sprite_) sprite_->release();
    sprite_ = s;
    capInsets_ = capInsets;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Scale9Sprite* n = create();
    // A rectangle of zero width stands for the whole image, which is how the shorter overloads
    // pass through here.
    Sprite* s = rect.size.width > 0 ? Sprite::create(file, rect) : Sprite::create(file);
    n->useSprite(s, capInsets);
    return n;
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) { return create(file, Rect::ZERO, capInsets); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) { return createWithSpriteFrameName(name, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    Scale9Sprite* n = create();
    n->useSprite(Sprite::createWithSpriteFrameName(name), capInsets);
    return n;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Scale9Sprite* n = create();
    n->useSprite(Sprite::createWithSpriteFrame(frame), Rect::ZERO);
    return n;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Copied before useSprite resets the content size, then put back, so a frame swap keeps a
    // stretched panel at its size. A width of zero counts as no size yet, and the new frame's size
    // stays.
    Size keep = contentSize_;
    useSprite(Sprite::createWithSpriteFrame(frame), capInsets_);
    if (keep.width > 0) setContentSize(keep);
}

void Scale9Sprite::setSpriteFrame(const std::string& name) {
    Size keep = contentSize_;
    useSprite(Sprite::createWithSpriteFrameName(name), capInsets_);
    if (keep.width > 0) setContentSize(keep);
}

Size Scale9Sprite::getOriginalSize() const {
    if (!sprite_) return Size();
    // Measures the region actually cut from the texture, without trimmed margins: 60 x 60 pixels
    // at density 2 give 30 x 30.
    const Size pixels = sprite_->getTextureRect().size;
    const float d = sprite_->getDensity();
    return {pixels.width / d, pixels.height / d};
}

Rect Scale9Sprite::getCapInsets() const {
    Size o = getOriginalSize();
    if (capInsets_.size.width > 0 && capInsets_.size.height > 0) return capInsets_;
    return {o.width / 3, o.height / 3, o.width / 3, o.height / 3};
}

// Builds a 4 x 4 grid of vertices, each with a source position as a fraction of the image and a
// target position in the content box. For an image 30 wide with the default insets, the source
// cuts lie at 0, 1/3, 2/3 and 1; at a content width of 100 the target cuts lie at 0, 10, 90 and
// 100. Without a sprite or an image size both lists come back empty.
void Scale9Sprite::geometry(std::vector<Vertex>& v, std::vector<int>& idx) const {
    v.clear();
    idx.clear();
    if (!sprite_) return;
    Size o = getOriginalSize();
    if (o.width <= 0 || o.height <= 0) return;
    Vertex q[4];
    sprite_->quad(q);
    // The quad's corners span the trimmed rectangle; normalise it to 0..1 for the source.
    for (int i = 0; i < 4; ++i) q[i].pos = {i % 2 ? 1.0f : 0.0f, i / 2 ? 1.0f : 0.0f};
    Rect in = getCapInsets();
    // Image rows count from the top; the insets rectangle does too.
    const float left = in.origin.x, right = o.width - (in.origin.x + in.size.width);
    const float top = in.origin.y, bottom = o.height - (in.origin.y + in.size.height);
    const float sx[4] = {0, left / o.width, (o.width - right) / o.width, 1};
    // Node space counts upwards, so the bottom cap comes first. With a height of 30 and insets of
    // y 5 and height 15, top is 5 and bottom 10, giving cuts at 0, 10/30, 25/30 and 1.
    const float sy[4] = {0, bottom / o.height, (o.height - top) / o.height, 1};
    const float W = contentSize_.width, H = contentSize_.height;
    // Too small for both caps: the caps shrink in proportion.
    const float kx = left + right > W && left + right > 0 ? W / (left + right) : 1;
    const float ky = top + bottom > H && top + bottom > 0 ? H / (top + bottom) : 1;
    const float dx[4] = {0, left * kx, W - right * kx, W};
    const float dy[4] = {0, bottom * ky, H - top * ky, H};
    Color4B c(displayedColor_, displayedOpacity_);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Interpolating between the sprite's corners carries its rotation and flips into each
            // slice with no special case here.
            Vertex p = Sprite::lerpQuad(q, sx[i], sy[j]);
            p.pos = {dx[i], dy[j]};
            p.color = c;
            v.push_back(p);
        }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Shrunken caps meet in the middle: caps of 10 and 10 in a width of 10 scale by 0.5,
            // the cuts become 0, 5, 5, 10, and the empty middle column is left out.
            if (dx[i + 1] - dx[i] <= 0 || dy[j + 1] - dy[j] <= 0) continue;
            // Vertices are stored four to a row from the bottom, so cell i = 2, j = 1 uses 6 and 7
            // below, 10 and 11 above.
            int a = j * 4 + i, b = a + 1, cc = a + 4, d = cc + 1;
            idx.insert(idx.end(), {a, b, cc, cc, b, d});
        }
}

void Scale9Sprite::draw(DrawContext& ctx) {
    if (!ctx.renderer || !sprite_ || displayedOpacity_ == 0) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    geometry(v, idx);
    DrawState state = sprite_->drawState();
    state.snapToPixels = true;
    if (!idx.empty()) ctx.renderer->drawTriangles(ctx.world, v, idx, state);
}

void Scale9Sprite::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    if (sprite_) sprite_->describe(out);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g,%g", contentSize_.width, contentSize_.height);
    out.emplace_back("preferredSize", buf);
}

}  // namespace eng
