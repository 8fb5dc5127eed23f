/*
 * Keeps a picture in pixels_ and lets nodes be drawn onto it in passes. begin() or
 * beginWithClear() opens an off-screen renderer, visitInto() draws nodes into it, and end() reads
 * the result back into pixels_ and shows it through the child sprite. Until end() runs, both the
 * stored pixels and the sprite still have the earlier picture. saveToFile() writes pixels_, so it
 * too sees only finished passes.
 */
#include "engine/visuals/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/View.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"

namespace eng {

namespace {
// Clamping first keeps the cast within a byte: 0.5 becomes 128, and 1.7 becomes 255.
uint8_t channel(float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* r = new RenderTexture();
    r->width_ = std::max(1, width);
    r->height_ = std::max(1, height);
    r->pixels_.assign(static_cast<size_t>(r->width_) * r->height_ * 4, 0);
    r->sprite_ = Sprite::createWithTexture(Texture::create(r->width_, r->height_, r->pixels_));
    r->sprite_->setAnchorPoint({0, 0});
    r->addChild(r->sprite_);
    r->setContentSize({static_cast<float>(r->width_), static_cast<float>(r->height_)});
    r->autorelease();
    return r;
}

RenderTexture::~RenderTexture() {
    // The canvas goes before the kept picture, since its pending draw list may still refer to that
    // texture.
    canvas_.reset();
    dropKept();
}

void RenderTexture::begin() {
    beginWithClear(0, 0, 0, 0);
    if (!canvas_) return;
    // The canvas's own picture first, copied as it is, so the pass draws on what was there.
    Texture* kept = Texture::create(width_, height_, pixels_);
    if (!kept) return;
    // The renderer draws its list at end(), which may come frames later: hold the picture till then.
    kept->retain();
    kept_ = kept;
    // Positions count y upwards while texture rows run from the top, so the bottom corners take v
    // = 1 and the top corners v = 0.
    std::vector<Vertex> quad = {{{0, 0}, {0, 1}, {255, 255, 255, 255}},
                                {{static_cast<float>(width_), 0}, {1, 1}, {255, 255, 255, 255}},
                                {{static_cast<float>(width_), static_cast<float>(height_)}, {1, 0}, {255, 255, 255, 255}},
                                {{0, static_cast<float>(height_)}, {0, 0}, {255, 255, 255, 255}}};
    DrawState state;
    state.texture = kept;
    // With blending off, alpha is copied along with colour, so translucent pixels are not mixed
    // with the cleared background.
    state.blend = BlendFunc::DISABLE;
    canvas_->drawTriangles(Affine(), quad, {0, 1, 2, 0, 2, 3}, state);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (canvas_) {
        log("render texture: begin while a pass is open; the open pass goes on");
        return;
    }
    canvas_ = SdlRenderer::createOffscreen(width_, height_);
    if (!canvas_) return;
    // Frame and design size are equal, so one node unit covers exactly one canvas pixel.
    View view;
    view.setFrameSize({static_cast<float>(width_), static_cast<float>(height_)});
    view.setDesignResolutionSize(static_cast<float>(width_), static_cast<float>(height_), ResolutionPolicy::EXACT_FIT);
    canvas_->beginFrame(view, Color4F(r, g, b, a));
}

void RenderTexture::visitInto(Node* node) {
    if (!canvas_ || !node) return;
    DrawContext ctx;
    ctx.renderer = canvas_.get();
    // Starts from the parent's world transform so that a nested node lands where it stands in its
    // scene; a node without a parent keeps the default transform.
    if (Node* parent = node->getParent()) ctx.world = parent->getNodeToWorldTransform();
    node->visit(ctx);
}

void RenderTexture::end() {
    if (!canvas_) return;
    canvas_->endFrame();
    std::vector<uint8_t> drawn;
    // A failed read or an unexpected size keeps the former picture. The check also preserves the
    // rule that pixels_ holds width * height * 4 bytes, which the texture and PNG code rely on.
    if (canvas_->readPixels(drawn) && drawn.size() == pixels_.size()) pixels_ = std::move(drawn);
    canvas_.reset();
    dropKept();
    showPixels();
}

void RenderTexture::dropKept() {
    if (kept_) kept_->release();
    kept_ = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const uint8_t c[4] = {channel(r), channel(g), channel(b), channel(a)};
    for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = c[i % 4];
    showPixels();
}

void RenderTexture::showPixels() {
    // Each change gets a new texture; if none can be made, the sprite goes on showing the last
    // one.
    if (Texture* t = Texture::create(width_, height_, pixels_)) sprite_->setTexture(t);
}

bool RenderTexture::saveToFile(const std::string& file, Format format, bool isRGBA, SavedFn done) {
    if (format != Format::PNG) {
        log("render texture: %s: only PNG files are written", file.c_str());
        return false;
    }
    // Works on a copy, so forcing the alpha to opaque for the file does not alter the canvas.
    std::vector<uint8_t> out = pixels_;
    if (!isRGBA)
        for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    const std::vector<uint8_t> png = ImageCodec::encodePng(width_, height_, out);
    const std::string path = FileUtils::getInstance()->getWritablePath() + file;
    if (!FileUtils::getInstance()->writeStringAtomically(std::string(png.begin(), png.end()), path)) {
        log("render texture: cannot write %s", path.c_str());
        return false;
    }
    if (done) {
        // The canvas stays alive until its handler has run, whoever else lets it go meanwhile.
        retain();
        // The handler runs later from the queue, so true means the file is written, not that the
        // handler has run; after a failure it is not called. release() comes last because it may
        // destroy the object.
        MainQueue::instance().post([this, done = std::move(done), path] {
            done(this, path);
            release();
        });
    }
    return true;
}

}  // namespace eng
