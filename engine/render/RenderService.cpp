/*
 * Renders the director's current scene into a given SDL renderer, or into an offscreen one kept
 * between captures. screenshot() builds on capture(), which builds on renderFrame(), so files and
 * windows show the same drawing steps.
 */
#include "engine/render/RenderService.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/visuals/ImageCodec.h"

namespace eng {

RenderService& RenderService::instance() {
    static RenderService s;
    return s;
}

uint8_t RenderService::fadeAlpha(float p) {
    p = std::fmin(1.0f, std::fmax(0.0f, p));
    // Rises to full at the middle and falls again: 0.25 gives 128, 0.5 gives 255 and 0.75 gives
    // 128.
    float a = p < 0.5f ? p * 2 : (1 - p) * 2;
    return static_cast<uint8_t>(std::lround(a * 255));
}

void RenderService::renderFrame(SdlRenderer& r) {
    Director* d = Director::getInstance();
    r.beginFrame(d->getView(), d->getClearColor());
    Renderer* previous = d->getRenderer();
    d->setRenderer(&r);
    d->drawScene();
    // Put back so that the director does not go on pointing at a renderer lent for this frame.
    d->setRenderer(previous);
    if (d->isTransitionRunning()) r.drawOverlay(Color4B(d->transitionColor(), fadeAlpha(d->transitionProgress())));
    r.endFrame();
}

SdlRenderer* RenderService::offscreen(int width, int height) {
    // Rebuilt when the size differs. If creation fails the pointer is null, and capture() returns
    // false.
    if (!offscreen_ || offscreen_->width() != width || offscreen_->height() != height)
        offscreen_ = SdlRenderer::createOffscreen(width, height);
    return offscreen_.get();
}

bool RenderService::capture(std::vector<uint8_t>& rgba, int& width, int& height) {
    Size fs = Director::getInstance()->getView().getFrameSize();
    // One missing dimension replaces both, and the caller reads the size used from the same
    // variables.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(std::lround(fs.width));
        height = static_cast<int>(std::lround(fs.height));
    }
    SdlRenderer* r = offscreen(width, height);
    if (!r) return false;
    renderFrame(*r);
    return r->readPixels(rgba);
}

bool RenderService::screenshot(const std::string& file, std::string& error) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!capture(px, w, h)) {
        error = "cannot render the frame";
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // The result in ec is not looked at; a folder that could not be made is left for writePng to
    // run into.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return ImageCodec::writePng(file, w, h, px, &error);
}

}  // namespace eng
