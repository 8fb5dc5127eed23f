#pragma once
// An offscreen canvas. Drawing into it is not supported here: it stays blank, saving writes
// nothing and its completion handler never runs.
#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace eng {

class Sprite;

class RenderTexture : public Node {
public:
    enum class Format { PNG, JPG };
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    void begin() {}
    void beginWithClear(float r, float g, float b, float a) {}
    void end() {}
    void clear(float r, float g, float b, float a) {}
    // Always false: no file is written and `done` is never called.
    bool saveToFile(const std::string& file, Format format = Format::PNG, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> done = nullptr);
    Sprite* getSprite() const { return sprite_; }

private:
    Sprite* sprite_ = nullptr;  // child
};

}  // namespace eng
