/*
 * Shows a region of a texture as one quad. Each way of creating or changing a sprite ends in
 * setTextureRect, which turns the region's pixels into a content size and quad offset in points.
 * Drawing then has quad compute corners, texture coordinates and colour, and drawState supply
 * texture, blending and colour program. The texture, frame, program and program state are held by
 * reference, swapped mostly through assign. A set frame overrides the texture's density and adds
 * its trim offset, so it has to be in place, or cleared, before setTextureRect runs.
 */
#include "engine/visuals/Sprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/visuals/Placeholder.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/SpriteFrame.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

namespace {
// Replaces a retained pointer. The new value is retained before the old is released, so assigning
// the object already in the slot cannot drop its last reference; null just empties the slot.
template <class T>
void assign(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}
}  // namespace

Sprite* Sprite::create() { return createWithInit<Sprite>(); }

// The init result can be ignored because a file that fails to load still leaves a sprite showing a
// placeholder. The sprite is returned autoreleased, so a caller that keeps it must retain it.
Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    s->initWithFile(file);
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    auto* s = new Sprite();
    s->initWithFile(file, rect);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture* tex) {
    auto* s = new Sprite();
    if (tex) s->initWithTexture(tex, tex->getPixelRect());
    else s->usePlaceholder("image", "<null texture>");
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture* tex, const Rect& rect, bool rotated) {
    auto* s = new Sprite();
    if (tex) s->initWithTexture(tex, rect, rotated);
    else s->usePlaceholder("image", "<null texture>");
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* s = new Sprite();
    s->initWithSpriteFrameName(name);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    s->initWithSpriteFrame(frame);
    s->autorelease();
    return s;
}

Sprite::~Sprite() {
    assign<Texture>(texture_, nullptr);
    assign<SpriteFrame>(frame_, nullptr);
    assign<Program>(program_, nullptr);
    assign<ProgramState>(programState_, nullptr);
}

bool Sprite::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

void Sprite::usePlaceholder(const std::string& kind, const std::string& name) {
    Texture* t = Placeholder::forMissing(kind, name);
    initWithTexture(t, t->getPixelRect());
    if (kind == "frame") frameName_ = name;
}

bool Sprite::initWithFile(const std::string& file) {
    Node::init();
    Texture* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        usePlaceholder("image", file);
        return true;
    }
    return initWithTexture(t, t->getPixelRect());
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        t = Placeholder::forMissing("image", file);
    }
    return initWithTexture(t, rect);
}

bool Sprite::initWithTexture(Texture* tex, const Rect& rect, bool rotated) {
    init();
    assign(texture_, tex);
    // The frame must go before setTextureRect, which would otherwise use the old frame's density
    // and offset.
    assign<SpriteFrame>(frame_, nullptr);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        init();
        usePlaceholder("frame", name);
        return true;
    }
    bool ok = initWithSpriteFrame(f);
    // Set after the frame, because setSpriteFrame writes the frame's own name here; a frame
    // fetched by an alias would otherwise report the name it was first registered under.
    frameName_ = name;
    return ok;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    if (!frame) {
        usePlaceholder("frame", "<null frame>");
        return true;
    }
    setSpriteFrame(frame);
    return true;
}

// Swaps the picture but keeps the current region, so textures with the same layout can be
// exchanged freely. Null gives a placeholder, and the texture already shown changes nothing.
void Sprite::setTexture(Texture* tex) {
    if (!tex) tex = Placeholder::forMissing("image", "<null texture>");
    if (tex == texture_) return;
    assign(texture_, tex);
    assign<SpriteFrame>(frame_, nullptr);
    // A sprite that had no region yet shows the whole new texture.
    if (rect_.size.width <= 0 || rect_.size.height <= 0) setTextureRect(tex->getPixelRect());
}

void Sprite::setTexture(const std::string& file) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    if (!t) t = Placeholder::forMissing("image", file);
    setTexture(t);
    // The overload above keeps an existing region, so the whole-image rectangle is set explicitly
    // here.
    setTextureRect(t->getPixelRect());
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// Takes pixels and stores points. The trimmed region is centred in the untrimmed size and then
// moved by the frame's offset. For a region of 60 x 40 from an original of 100 x 80, offset (5,
// -10) and density 2, the content size is 50 x 40 and the quad starts at ((20 + 5) / 2, (20 - 10)
// / 2) = (12.5, 5).
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    const float d = getDensity();
    setContentSize({untrimmedSize.width / d, untrimmedSize.height / d});
    offsetPosition_ = {(untrimmedSize.width - rect.size.width) / 2, (untrimmedSize.height - rect.size.height) / 2};
    if (frame_) offsetPosition_ += frame_->getOffset();
    offsetPosition_ = offsetPosition_ / d;
}

float Sprite::getDensity() const {
    if (frame_) return frame_->getDensity();
    return texture_ ? texture_->getDensity() : 1.0f;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retained before anything is released, since the argument may be the frame this sprite
    // already holds.
    frame->retain();
    assign(texture_, frame->getTexture());
    if (frame_) frame_->release();
    frame_ = frame;
    frameName_ = frame->getName();
    // Comes last because it reads the density and offset of the frame stored just above.
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        Texture* t = Placeholder::forMissing("frame", name);
        // Sets the fields directly where usePlaceholder would go through init, so a live sprite
        // keeps its anchor when a frame is missing.
        assign(texture_, t);
        assign<SpriteFrame>(frame_, nullptr);
        setTextureRect(t->getPixelRect());
        frameName_ = name;
        return;
    }
    setSpriteFrame(f);
    frameName_ = name;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!frame_ && texture_) {
        const float d = texture_->getDensity();
        // A frame takes its original size in pixels, so the content size is multiplied back by the
        // density. The result is cached in the mutable member and retained, as create returns it
        // autoreleased; a sprite without a texture returns null.
        frame_ = SpriteFrame::create(texture_, rect_, rotated_, {}, Size(contentSize_.width * d, contentSize_.height * d));
        frame_->retain();
    }
    return frame_;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares the region shown, not the pointer, so another frame object cutting the same
    // rectangle of the same texture counts as displayed.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

bool Sprite::isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }

void Sprite::setProgram(Program* p) {
    assign(program_, p);
    // A state belongs to the program it was made for, so choosing a program drops it. Going the
    // other way, setProgramState adopts the state's program, and a null state leaves the program
    // alone.
    assign<ProgramState>(programState_, nullptr);
}

void Sprite::setProgram(const std::string& name) { setProgram(ProgramCache::getInstance()->getProgram(name)); }

void Sprite::setProgramState(ProgramState* s) {
    assign(programState_, s);
    if (s) assign(program_, s->getProgram());
}

DrawState Sprite::drawState() const {
    DrawState st;
    st.texture = texture_;
    st.blend = blend_;
    st.op = program_ ? program_->getColorOp() : ColorOp::NORMAL;
    if (programState_) st.blurRadius = programState_->getUniformFloat("blurRadius");
    return st;
}

// Positions start at the trim offset and span the region's size in points. The corner order,
// bottom-left, bottom-right, top-left, top-right, is what lerpQuad and the index list in draw rely
// on.
void Sprite::quad(Vertex v[4]) const {
    const float x0 = offsetPosition_.x, y0 = offsetPosition_.y;
    const float d = getDensity();
    const float x1 = x0 + rect_.size.width / d, y1 = y0 + rect_.size.height / d;
    v[0].pos = {x0, y0};
    v[1].pos = {x1, y0};
    v[2].pos = {x0, y1};
    v[3].pos = {x1, y1};
    float tw = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 1;
    float th = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 1;
    // A region beyond the image samples its edge texels.
    auto cu = [tw](float x) { return std::clamp(x / tw, 0.0f, 1.0f); };
    auto cv = [th](float y) { return std::clamp(y / th, 0.0f, 1.0f); };
    const Rect& r = rect_;
    Vec2 bl, br, tl, tr;
    if (!rotated_) {
        float u0 = cu(r.origin.x), u1 = cu(r.origin.x + r.size.width);
        // Texture rows run downwards while node space runs upwards, so the region's far row
        // becomes the sprite's bottom edge.
        float vt = cv(r.origin.y), vb = cv(r.origin.y + r.size.height);
        bl = {u0, vb}; br = {u1, vb}; tl = {u0, vt}; tr = {u1, vt};
    } else {
        // Stored turned clockwise: the sprite's left edge is the region's top edge.
        float u0 = cu(r.origin.x), u1 = cu(r.origin.x + r.size.height);
        // Width and height change places on the page. A 30 x 50 region at (10, 20) occupies x 10
        // to 60 and y 20 to 50 there; the sprite's bottom-left reads (10, 20) and its bottom-right
        // (10, 50).
        float v0 = cv(r.origin.y), v1 = cv(r.origin.y + r.size.width);
        bl = {u0, v0}; br = {u0, v1}; tl = {u1, v0}; tr = {u1, v1};
    }
    // Flips exchange texture coordinates only; the corner positions stay as they are.
    if (flippedX_) { std::swap(bl, br); std::swap(tl, tr); }
    if (flippedY_) { std::swap(bl, tl); std::swap(br, tr); }
    v[0].uv = bl; v[1].uv = br; v[2].uv = tl; v[3].uv = tr;
    Color4B c(displayedColor_, displayedOpacity_);
    for (int i = 0; i < 4; ++i) v[i].color = c;
}

// Blends along the bottom and top edges by sx, then between those two points by sy; (0.5, 0) is
// the middle of the bottom edge. Colour is taken from the first corner, which is enough because
// quad gives all four the same one.
Vertex Sprite::lerpQuad(const Vertex q[4], float sx, float sy) {
    auto mix = [](const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; };
    Vertex v;
    Vec2 bottom = mix(q[0].pos, q[1].pos, sx), top = mix(q[2].pos, q[3].pos, sx);
    v.pos = mix(bottom, top, sy);
    Vec2 ub = mix(q[0].uv, q[1].uv, sx), ut = mix(q[2].uv, q[3].uv, sx);
    v.uv = mix(ub, ut, sy);
    v.color = q[0].color;
    return v;
}

void Sprite::draw(DrawContext& ctx) {
    if (!ctx.renderer || !texture_ || displayedOpacity_ == 0) return;
    // The four vertices are reused between draws, one set per thread, and quad overwrites their
    // position, coordinates and colour each time. The two triangles share the diagonal from
    // bottom-right to top-left.
    static thread_local std::vector<Vertex> verts(4);
    static const std::vector<int> idx = {0, 1, 2, 2, 1, 3};
    quad(verts.data());
    ctx.renderer->drawTriangles(ctx.world, verts, idx, drawState());
}

void Sprite::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    if (!frameName_.empty()) out.emplace_back("frame", frameName_);
    if (texture_) out.emplace_back("texture", texture_->getKey());
    if (isPlaceholder()) out.emplace_back("placeholder", "true");
    // Listed only when it differs from 1, just as a program is listed only when its colour
    // operation is not the normal one.
    if (const float d = getDensity(); d != 1) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(d));
        out.emplace_back("density", buf);
    }
    if (program_ && program_->getColorOp() != ColorOp::NORMAL) out.emplace_back("program", program_->getName());
}

}  // namespace eng
