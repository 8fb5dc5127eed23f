#pragma once
// An offscreen canvas: nodes visited between begin() and end() draw into its pixels instead of
// the window, its sprite shows the result, and saveToFile() writes it as a PNG file in the
// writable folder. Drawing goes through the software renderer, so it needs no window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

class Sprite;
class SdlRenderer;
class Texture;

class RenderTexture : public Node {
public:
    enum class Format { PNG, JPG };
    using SavedFn = std::function<void(RenderTexture*, const std::string&)>;

    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    // Opens a drawing pass that starts from what the canvas already holds.
    void begin();
    // Opens a drawing pass on a canvas filled with one colour (0..1 each).
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` and its children into the open pass, where they stand in the world (a point
    // in world space is the canvas pixel at that point, origin bottom-left). Outside a pass it
    // draws nothing.
    void visitInto(Node* node);
    // Closes the pass: the drawn pixels become the canvas's picture.
    void end();
    // Fills the whole canvas with one colour at once (no pass needed).
    void clear(float r, float g, float b, float a);

    // Writes the canvas as `file` in the writable folder (a whole file or none). PNG only;
    // without `isRGBA` every pixel is saved opaque. On success `done` runs on the main thread
    // with the full path at the next frame, and true is returned; on failure nothing is called.
    bool saveToFile(const std::string& file, Format format = Format::PNG, bool isRGBA = true, SavedFn done = nullptr);

    Sprite* getSprite() const { return sprite_; }
    // The canvas, RGBA top row first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }

private:
    RenderTexture() = default;
    // Gives the sprite a picture of `pixels_` (a new texture, so renderers upload it again).
    void showPixels();
    void dropKept();

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    std::unique_ptr<SdlRenderer> canvas_;  // set while a pass is open
    Texture* kept_ = nullptr;              // retained: the old picture the open pass starts from
    Sprite* sprite_ = nullptr;             // child
};

}  // namespace eng
