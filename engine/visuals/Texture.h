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
    // The whole picture as a region of its pixels.
    Rect getPixelRect() const { return Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)); }
    // In design points: its pixels over its density.
    Size getContentSize() const { return {width_ / density_, height_ / density_}; }
    // Pixels a design point. The game's art is drawn at the design resolution (1); a picture the
    // window shows scaled up may carry more (the asset manifest's density=), so it stays sharp
    // while its nodes keep their sizes in points.
    float getDensity() const { return density_; }
    void setDensity(float d) { density_ = d > 0 ? d : 1; }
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
    float density_ = 1;
    std::vector<uint8_t> rgba_;
    bool antialias_ = true;
    bool placeholder_ = false;
    std::string key_;
    uint64_t id_ = 0;
};

}  // namespace eng
