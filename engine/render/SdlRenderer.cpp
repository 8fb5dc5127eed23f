/*
 * Draws node geometry with SDL in one of two modes. With an accelerated window renderer, triangles
 * go to SDL at once and endFrame() presents them. With a surface, offscreen or behind a window,
 * drawTriangles() records them and replay() later paints them in order, using direct pixel loops
 * where the shape and state allow and SDL elsewhere. beginFrame() must come first, since it sets
 * the mapping from design points to pixels and empties the clip stack and the recorded list.
 * Uploaded textures are cached by texture id until that texture is destroyed or the renderer is
 * replaced.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/ColorOps.h"
#include "engine/visuals/Texture.h"

namespace eng {

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (!r->makeSurface(width, height)) return nullptr;
    r->init();
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = window;
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // surface_ stays null on this path, which is what the other methods test to choose direct
    // drawing.
    if (r->renderer_) {
        SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
        r->init();
        return r;
    }
    // Without a graphics card the window's frame is drawn as the offscreen one is and then shown:
    // SDL's software renderer on the window would draw pieces by other rules than a headless
    // frame or a screenshot of the same scene.
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (!r->makeSurface(std::max(width, 1), std::max(height, 1))) {
        log("render: no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    r->init();
    return r;
}

// Makes the new surface and renderer before touching the old ones, so a failure leaves the
// renderer able to draw as before.
bool SdlRenderer::makeSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("render: cannot make a %d x %d surface: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("render: no software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    // The uploaded textures belong to the renderer they were made for.
    dropUploads();
    // The software renderer draws into the surface, so it goes before the surface is freed.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    width_ = width;
    height_ = height;
    return true;
}

void SdlRenderer::init() {
    // The callback holds this object's address, which is why the destructor removes it before
    // tearing anything down.
    listener_ = Texture::addDestroyListener([this](uint64_t id) { forget(id); });
}

SdlRenderer::~SdlRenderer() {
    if (listener_) Texture::removeDestroyListener(listener_);
    dropUploads();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::dropUploads() {
    for (auto& [id, list] : uploads_)
        for (auto& u : list) SDL_DestroyTexture(u.texture);
    uploads_.clear();
}

void SdlRenderer::forget(uint64_t id) {
    stretched_.forget(id);
    // The first part of an opacity key is the texture id; results for every region of that texture
    // go together.
    for (auto it = opaque_.begin(); it != opaque_.end();) it = std::get<0>(it->first) == id ? opaque_.erase(it) : std::next(it);
    auto it = uploads_.find(id);
    if (it == uploads_.end()) return;
    for (auto& u : it->second) SDL_DestroyTexture(u.texture);
    uploads_.erase(it);
}

SDL_Texture* SdlRenderer::upload(const Texture* tex, ColorOp op, int blur) {
    // Packs what changes the uploaded pixels or their filtering into one number: the operation in
    // the low byte, the blur from bit 8, smoothing in bit 31. GRAY (6) with blur 3 on a smoothed
    // texture gives 0x80000306. Each variant has an SDL texture of its own.
    uint32_t variant = static_cast<uint32_t>(op) | (static_cast<uint32_t>(blur) << 8) | (tex->isAntialiased() ? 1u << 31 : 0);
    auto& list = uploads_[tex->getId()];
    for (auto& u : list)
        if (u.variant == variant) return u.texture;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->getPixelsWide(),
                                       tex->getPixelsHigh());
    if (!t) {
        log("render: cannot upload a %d x %d texture: %s", tex->getPixelsWide(), tex->getPixelsHigh(), SDL_GetError());
        return nullptr;
    }
    if (op == ColorOp::NORMAL && blur == 0) {
        SDL_UpdateTexture(t, nullptr, tex->pixels().data(), tex->getPixelsWide() * 4);
    } else {
        // Worked on as a copy, because the source pixels serve the other variants too.
        std::vector<uint8_t> px = tex->pixels();
        applyColorOp(px, op);
        if (blur > 0) boxBlur(px, tex->getPixelsWide(), tex->getPixelsHigh(), blur);
        SDL_UpdateTexture(t, nullptr, px.data(), tex->getPixelsWide() * 4);
    }
    SDL_SetTextureScaleMode(t, tex->isAntialiased() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    list.push_back({variant, t});
    return t;
}

void SdlRenderer::beginFrame(const View& view, const Color4F& clear) {
    // A window drawn through a surface of its own follows the window's size (a failed remake
    // keeps drawing at the old size).
    if (window_ && surface_) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        // Done before the fit is worked out, which uses the new width_ and height_. A window
        // reporting a zero size keeps the old surface.
        if (width > 0 && height > 0 && (width != width_ || height != height_)) makeSurface(width, height);
    }
    viewport_ = view.getViewportRect();
    scaleX_ = view.getScaleX();
    scaleY_ = view.getScaleY();
    // Outputs may differ from the view's frame (a screenshot at another size, a resized window):
    // the frame is drawn at the output's scale.
    const Fit fit = fitOf(view.getFrameSize());
    if (fit.scale != 1 || fit.origin.x != 0 || fit.origin.y != 0) {
        const float k = fit.scale;
        viewport_ = {fit.origin.x + viewport_.origin.x * k, fit.origin.y + viewport_.origin.y * k, viewport_.size.width * k,
                     viewport_.size.height * k};
        scaleX_ *= k;
        scaleY_ *= k;
    }
    // The viewport's height in design points, which toPixels() needs to turn the y axis over.
    designHeight_ = scaleY_ > 0 ? viewport_.size.height / scaleY_ : 0;
    drawCalls_ = 0;
    // Resets the count and keeps the entries, so record() can reuse their vectors from frame to
    // frame.
    pendingCount_ = 0;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    auto c8 = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c8(clear.r), c8(clear.g), c8(clear.b), c8(clear.a));
    SDL_RenderClear(renderer_);
}

SdlRenderer::Fit SdlRenderer::fitOf(const Size& frame) const {
    Fit fit;
    if (frame.width <= 0 || frame.height <= 0 || (frame.width == width_ && frame.height == height_)) return fit;
    // The smaller ratio keeps the whole frame visible, and the rest is split evenly into borders.
    // A 960 x 640 frame on a 1920 x 1080 output gets min(2, 1.6875) = 1.6875, is 1620 wide and
    // starts at x = 150.
    fit.scale = std::min(width_ / frame.width, height_ / frame.height);
    fit.origin = {(width_ - frame.width * fit.scale) / 2, (height_ - frame.height * fit.scale) / 2};
    return fit;
}

Vec2 SdlRenderer::outputToFrame(const Vec2& output, const Size& frame) const {
    const Fit fit = fitOf(frame);
    // The inverse of the fit: in the 960 x 640 case on a 1920 x 1080 output, x = 960 maps back to
    // (960 - 150) / 1.6875 = 480.
    return {(output.x - fit.origin.x) / fit.scale, (output.y - fit.origin.y) / fit.scale};
}

void SdlRenderer::outputResized() {
    // A surface does not change size with its window here; beginFrame() remakes it instead.
    if (window_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

void SdlRenderer::endFrame() {
    replay();
    if (!surface_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // SDL may still hold queued commands, and the surface's pixels are complete only after the
    // flush. An offscreen frame is finished at this point.
    SDL_RenderFlush(renderer_);
    if (!window_) return;
    if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
        SDL_BlitSurface(surface_, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window_);
    }
}

bool SdlRenderer::readPixels(std::vector<uint8_t>& rgba) {
    // Paints whatever is still recorded; after endFrame() the list is already empty.
    replay();
    rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4) != 0) {
        log("render: cannot read the frame: %s", SDL_GetError());
        return false;
    }
    return true;
}

SDL_FPoint SdlRenderer::toPixels(const Affine& world, const Vec2& p) const {
    Vec2 d = world.apply(p);
    // Design y grows upwards and pixel y downwards: with a design height of 640, scale 1 and no
    // offset, y = 600 lands on row 40.
    return {viewport_.origin.x + d.x * scaleX_, viewport_.origin.y + (designHeight_ - d.y) * scaleY_};
}

namespace {
SDL_BlendMode blendMode(const BlendFunc& b) {
    using F = BlendFactor;
    // The order of the tests decides: a destination factor of ONE means adding whatever the source
    // factor is, and MOD has to be picked out before the broader DST_COLOR case. Pairs not matched
    // here blend normally.
    if (b.dst == F::ZERO && b.src == F::ONE) return SDL_BLENDMODE_NONE;
    if (b.dst == F::ONE) return SDL_BLENDMODE_ADD;
    if (b.src == F::DST_COLOR && b.dst == F::ZERO) return SDL_BLENDMODE_MOD;
    if (b.src == F::DST_COLOR) return SDL_BLENDMODE_MUL;
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

void SdlRenderer::drawSolidRect(const Affine& world, const Rect& rect, const Color4B& color) {
    std::vector<Vertex> v(4);
    v[0].pos = rect.origin;
    v[1].pos = {rect.origin.x + rect.size.width, rect.origin.y};
    v[2].pos = {rect.origin.x, rect.origin.y + rect.size.height};
    v[3].pos = {rect.origin.x + rect.size.width, rect.origin.y + rect.size.height};
    for (auto& x : v) x.color = color;
    // Two triangles that share the diagonal between corners 1 and 2.
    static const std::vector<int> idx = {0, 1, 2, 2, 1, 3};
    drawTriangles(world, v, idx, DrawState{});
}

void SdlRenderer::drawTriangles(const Affine& world, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                const DrawState& state) {
    if (vertices.empty() || indices.size() < 3) return;
    // SDL reads an empty clip rectangle as "no clipping": skip instead.
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& o = scratch_[i];
        o.position = toPixels(world, v.pos);
        if (state.snapToPixels) o.position = {std::round(o.position.x), std::round(o.position.y)};
        o.color = {v.color.r, v.color.g, v.color.b, v.color.a};
        // Flat colour programs on untextured geometry still apply.
        if (!state.texture && state.op != ColorOp::NORMAL) applyColorOp(o.color.r, o.color.g, o.color.b, state.op);
        o.tex_coord = {v.uv.x, v.uv.y};
    }
    // Counts submitted draws, including those dropped below as out of sight.
    ++drawCalls_;
    if (surface_) {
        if (!outOfSight()) record(indices, state);
        return;
    }
    // Without a surface the quad is worked out just for drawNow(), which needs it for mirrored
    // pictures.
    SoftwareQuad quad;
    const bool one = indices.size() == 6 && SoftwareQuad::fromTriangles(scratch_, indices.data(), quad);
    drawNow(scratch_, indices, state, one ? &quad : nullptr);
}

void SdlRenderer::drawNow(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const DrawState& state,
                          const SoftwareQuad* rectangle) {
    SDL_Texture* tex = nullptr;
    if (state.texture) {
        tex = upload(state.texture, state.op, static_cast<int>(std::lround(state.blurRadius)));
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, blendMode(state.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blendMode(state.blend));
    }
    // A mirrored picture goes to the renderer's rectangle copy, where its twin's geometry goes:
    // SDL's triangles would draw it unfiltered and a pixel off.
    SDL_Rect source;
    SDL_FRect target;
    SDL_RendererFlip flip;
    if (rectangle && rectangle->mirrored() && rectangle->copyRects(state.texture, source, target, flip)) {
        const SDL_Color& c = rectangle->color();
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopyExF(renderer_, tex, &source, &target, 0, nullptr, flip);
        // The tint belongs to the cached SDL texture, so it is set back to neutral or the next
        // draw of the same upload would inherit it.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return;
    }
    SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

bool SdlRenderer::outOfSight() const {
    // Relies on scratch_ holding at least one vertex, which drawTriangles() checks before filling
    // it.
    float x0 = scratch_[0].position.x, x1 = x0, y0 = scratch_[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : scratch_) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    SDL_Rect sight{0, 0, width_, height_};
    if (!clips_.empty() && !SDL_IntersectRect(&sight, &clips_.back(), &sight)) return true;
    // A pixel's worth of slack either way: only geometry wholly outside is dropped.
    return x1 < sight.x - 1 || x0 > sight.x + sight.w + 1 || y1 < sight.y - 1 || y0 > sight.y + sight.h + 1;
}

void SdlRenderer::record(const std::vector<int>& indices, const DrawState& state) {
    // Grows before the reference is taken, since growing could move the entries and leave it
    // dangling.
    if (pendingCount_ == pending_.size()) pending_.emplace_back();
    Pending& p = pending_[pendingCount_++];
    p.vertices = scratch_;
    p.indices = indices;
    // Holds a plain pointer to the texture, so the texture has to stay alive until replay() has
    // run.
    p.state = state;
    p.clipped = !clips_.empty();
    // The clip in force now is stored with the draw, because the stack will have changed by the
    // time it is replayed.
    if (p.clipped) p.clip = clips_.back();
    p.quads.clear();
    if (SoftwareQuad::allRectangles(p.vertices, p.indices, quads_)) p.quads = quads_;
    // True when the whole entry can go through the pixel loops; otherwise replay() hands it to
    // SDL.
    p.rectangles = !p.quads.empty() && rowLoopDraws(p.state);
    // A picture over the whole frame that lets nothing through hides all drawn before it,
    // whichever path draws it.
    if (!p.clipped && p.quads.size() == 1 && blendMode(p.state.blend) == SDL_BLENDMODE_BLEND &&
        p.state.op == ColorOp::NORMAL && std::lround(p.state.blurRadius) == 0 && covers(p.quads.front(), p.state.texture)) {
        // The covering entry moves to the front and the count drops to one, so the hidden entries
        // are skipped but their storage remains for reuse.
        std::swap(pending_.front(), p);
        pendingCount_ = 1;
    }
}

bool SdlRenderer::covers(const SoftwareQuad& q, const Texture* texture) {
    if (!q.coversSurface(surface_)) return false;
    if (!texture) return q.opaqueColor();
    if (!q.opaqueColor()) return false;
    const SoftwareQuad::RegionKey key = q.regionKey(texture);
    auto it = opaque_.find(key);
    // Examining the texels is done once per region and remembered until forget() removes the
    // texture's results.
    if (it == opaque_.end()) it = opaque_.emplace(key, q.opaqueTexels(texture, stretched_)).first;
    return it->second;
}

void SdlRenderer::replay() {
    // SDL's clip is unset when a replay starts: beginFrame() and the end of each replay clear it,
    // and pushClip() leaves it alone in surface mode. Tracking it here avoids setting the same
    // rectangle again.
    bool sdlClipped = false;
    SDL_Rect sdlClip{};
    for (size_t i = 0; i < pendingCount_; ++i) {
        Pending& p = pending_[i];
        const SDL_Rect* clip = p.clipped ? &p.clip : nullptr;
        if (p.rectangles) {
            // Flat colours laid over the whole frame one after another (two dim layers) go on
            // in one pass: their tables compose into one.
            if (p.quads.size() == 1 && !p.state.texture && !p.clipped && p.quads.front().coversSurface(surface_)) {
                SoftwareQuad::Tables tables;
                p.quads.front().flatTables(tables);
                // Takes in the run of full-frame flat layers that follows. For layers at 4, 5 and
                // 6 the index stops at 6 after a single pass over the surface, and the outer loop
                // goes on with 7.
                while (i + 1 < pendingCount_) {
                    Pending& n = pending_[i + 1];
                    if (!n.rectangles || n.quads.size() != 1 || n.state.texture || n.clipped ||
                        !n.quads.front().coversSurface(surface_))
                        break;
                    SoftwareQuad::Tables next;
                    n.quads.front().flatTables(next);
                    SoftwareQuad::compose(tables, next);
                    ++i;
                }
                // SDL queues its drawing while the pixel loops write straight to the surface.
                // Without the flush, earlier SDL commands could land on top of these pixels.
                SDL_RenderFlush(renderer_);
                SoftwareQuad::applyTables(surface_, tables);
                continue;
            }
            SDL_RenderFlush(renderer_);
            // The clip is passed along here, as the pixel loops do not go through SDL's clip
            // rectangle.
            for (const SoftwareQuad& q : p.quads) q.draw(surface_, clip, p.state.texture, stretched_);
            continue;
        }
        if (p.clipped != sdlClipped || (p.clipped && !SDL_RectEquals(&p.clip, &sdlClip))) {
            SDL_RenderSetClipRect(renderer_, clip);
            sdlClipped = p.clipped;
            sdlClip = p.clip;
        }
        drawNow(p.vertices, p.indices, p.state, p.quads.size() == 1 ? &p.quads.front() : nullptr);
    }
    pendingCount_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::rowLoopDraws(const DrawState& state) {
    // Only plain blending of unaltered texels has a row loop; everything else stays on SDL's path.
    if (blendMode(state.blend) != SDL_BLENDMODE_BLEND) return false;
    // Flat colour qualifies with any operation, since drawTriangles() has already applied it to
    // the vertex colours.
    return !state.texture || (state.op == ColorOp::NORMAL && std::lround(state.blurRadius) == 0);
}

void SdlRenderer::drawOverlay(const Color4B& color) {
    if (color.a == 0) return;
    // The overlay goes straight to SDL, so the recorded scene must be painted first or it would
    // end up above the overlay.
    replay();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, nullptr);
}

void SdlRenderer::pushClip(const Affine& world, const Rect& rect) {
    SDL_FPoint a = toPixels(world, rect.origin);
    SDL_FPoint b = toPixels(world, {rect.origin.x + rect.size.width, rect.origin.y + rect.size.height});
    SDL_FPoint c = toPixels(world, {rect.origin.x, rect.origin.y + rect.size.height});
    SDL_FPoint d = toPixels(world, {rect.origin.x + rect.size.width, rect.origin.y});
    // All four corners count, because a rotated or flipped node can put any of them outermost; the
    // clip is their upright bounding box.
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
               static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    if (!clips_.empty()) {
        SDL_Rect out;
        // No overlap is kept as a zero-sized entry, so the matching popClip() still finds one to
        // remove and clips nested inside come out empty too. With overlap the result is the shared
        // part: 50..150 inside 0..120 leaves x = 50 and width 70.
        if (!SDL_IntersectRect(&r, &clips_.back(), &out)) out = {r.x, r.y, 0, 0};
        r = out;
    }
    clips_.push_back(r);
    if (!surface_) SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    // Returns to the enclosing clip, or to none once the stack is empty. In surface mode the stack
    // alone is enough, since record() copies from it.
    if (!surface_) SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace eng
