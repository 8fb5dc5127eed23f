#pragma once
// Draws the director's current frame through an SDL renderer: scene, then the fade overlay of a
// running transition. Owns the offscreen renderer that screenshots use.
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace eng {

class RenderService {
public:
    static RenderService& instance();
    // One frame of the current scene stack into `r` (does not advance time).
    void renderFrame(SdlRenderer& r);
    // The current frame at the view's frame size into a PNG file; deterministic.
    bool screenshot(const std::string& file, std::string& error);
    // The current frame as RGBA pixels at a size (0 = the view's frame size).
    bool capture(std::vector<uint8_t>& rgba, int& width, int& height);
    // Frees the offscreen renderer (tests, shutdown).
    void reset() { offscreen_.reset(); }
    // Alpha of the fade overlay at a transition progress (0..1): up to full at the middle, then down.
    static uint8_t fadeAlpha(float progress);

private:
    SdlRenderer* offscreen(int width, int height);
    std::unique_ptr<SdlRenderer> offscreen_;
};

}  // namespace eng
