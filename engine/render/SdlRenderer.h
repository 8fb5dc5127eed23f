#pragma once
// The SDL2 backend. A window with a graphics card is drawn through SDL's renderer on it; the
// offscreen frame, and a window without a card, into a software surface of its own (shown in the
// window at each frame's end); design points map to frame pixels through the view's fit policy.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/View.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareQuad.h"
#include "engine/render/StretchCache.h"

namespace eng {

class SdlRenderer : public Renderer {
public:
    // A software renderer on an RGBA surface; needs no video device.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    // Draws into a window (accelerated when available).
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    ~SdlRenderer() override;

    int width() const { return width_; }
    int height() const { return height_; }
    // Takes the window's new size after a resize: the next frame fills it.
    void outputResized();
    // Where a pixel of the output falls in a frame of `frame` pixels (window input). A frame of
    // another size than the output is drawn whole at the largest size that fits, centred.
    Vec2 outputToFrame(const Vec2& output, const Size& frame) const;

    // Clears the frame and takes the view's mapping for this frame.
    void beginFrame(const View& view, const Color4F& clear);
    // Shows the frame (window) or finishes its drawing (offscreen).
    void endFrame();
    // A full-frame colour (fade overlay of a scene transition).
    void drawOverlay(const Color4B& color);
    // The frame's pixels, RGBA top row first: what is drawn so far (before a window shows it, as
    // a shown frame's buffer may be the card's again).
    bool readPixels(std::vector<uint8_t>& rgba);

    float pixelsPerPoint() const override { return std::max(scaleX_, scaleY_); }
    void drawSolidRect(const Affine& world, const Rect& rect, const Color4B& color) override;
    void drawTriangles(const Affine& world, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       const DrawState& state) override;
    void pushClip(const Affine& world, const Rect& rect) override;
    void popClip() override;

    // Draw calls since beginFrame (the benchmark reports it).
    int drawCalls() const { return drawCalls_; }

private:
    SdlRenderer() = default;
    void init();
    // Draws into an RGBA surface of this size from now on (the offscreen frame, and a window
    // without a graphics card); false keeps what was there.
    bool makeSurface(int width, int height);
    SDL_FPoint toPixels(const Affine& world, const Vec2& p) const;
    // How a frame of `frame` pixels lies on the output: its scale and its top-left corner.
    struct Fit {
        float scale = 1;
        Vec2 origin;
    };
    Fit fitOf(const Size& frame) const;
    SDL_Texture* upload(const Texture* tex, ColorOp op, int blur);
    void forget(uint64_t textureId);
    // Destroys every uploaded texture (they belong to the renderer that made them).
    void dropUploads();
    // The offscreen frame is drawn at its end, from a list: a picture that covers the whole
    // frame drops everything listed before it, and the rest is drawn in order.
    struct Pending {
        std::vector<SDL_Vertex> vertices;  // pixel space
        std::vector<int> indices;
        DrawState state;
        bool clipped = false;
        SDL_Rect clip{};
        std::vector<SoftwareQuad> quads;  // the screen-aligned rectangles it makes, if that is all it makes
        bool rectangles = false;          // drawn by the row loop, as `quads`
    };
    void record(const std::vector<int>& indices, const DrawState& state);
    // True when the geometry in `scratch_` lies wholly outside the frame or the clip (a list's
    // rows scrolled away): it would draw no pixel.
    bool outOfSight() const;
    void replay();
    // True when the row loop draws rectangles drawn so (SDL's software geometry costs tens of
    // nanoseconds a pixel); false leaves the geometry to SDL.
    static bool rowLoopDraws(const DrawState& state);
    // True when the rectangle hides the whole frame: all of it, every texel it shows opaque.
    bool covers(const SoftwareQuad& q, const Texture* texture);
    // Hands the geometry to SDL; `rectangle` is what it makes when that is one screen-aligned
    // rectangle (a mirrored picture then goes through SDL's rectangle copy).
    void drawNow(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const DrawState& state,
                 const SoftwareQuad* rectangle);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen, and a window without a graphics card
    SDL_Window* window_ = nullptr;
    int width_ = 0, height_ = 0;
    Rect viewport_;
    float scaleX_ = 1, scaleY_ = 1, designHeight_ = 0;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> scratch_;
    struct Upload {
        uint32_t variant;
        SDL_Texture* texture;
    };
    std::unordered_map<uint64_t, std::vector<Upload>> uploads_;
    std::vector<SoftwareQuad> quads_;
    StretchCache stretched_;
    std::vector<Pending> pending_;  // reused frame to frame; the first `pendingCount_` are this frame's
    size_t pendingCount_ = 0;
    std::map<SoftwareQuad::RegionKey, bool> opaque_;  // texture regions found opaque or not
    int listener_ = 0;
    int drawCalls_ = 0;
};

}  // namespace eng
