#pragma once
// An image in memory: straight (non-premultiplied) RGBA8 pixels, top row first. Renderers upload
// it lazily and drop their copy when the texture dies.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Texture : public Ref {
public:
    // Null when the size is not positive or the pixel count does not match.
    static Texture* create(int width, int height, std::vector<uint8_t> rgba, const std::string& key = "");
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Points equal pixels: the game's art is authored at the design resolution.
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    Color4B pixelAt(int x, int y) const;

    // Nearest ("alias") or linear sampling when scaled.
    void setAliasTexParameters() { antialias_ = false; }
    void setAntiAliasTexParameters() { antialias_ = true; }
    bool isAntialiased() const { return antialias_; }

    // The cache key (file path as asked for) or "" for textures made in code.
    const std::string& getKey() const { return key_; }
    void setKey(const std::string& k) { key_ = k; }
    // Unique per texture for the process; renderers key their uploads by it.
    uint64_t getId() const { return id_; }
    // Stand-in art for a missing file.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool on) { placeholder_ = on; }

    // Renderers listen so they can free their copies (called from the destructor).
    using DestroyListener = std::function<void(uint64_t id)>;
    static int addDestroyListener(DestroyListener fn);
    static void removeDestroyListener(int handle);

private:
    Texture() = default;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
    bool antialias_ = true;
    bool placeholder_ = false;
    std::string key_;
    uint64_t id_ = 0;
};

}  // namespace eng
