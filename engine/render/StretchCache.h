#pragma once
// Smooth-sampled pictures drawn larger or smaller than their texels (backdrops, stretched
// frames), filtered once at the size they are drawn and kept while that size holds: the frame
// then lays them down as plain copies instead of filtering every pixel every frame.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <vector>

namespace eng {

class Texture;

class StretchCache {
public:
    // `region` of `texture` filtered to `width` x `height` RGBA pixels; null when it cannot be made.
    const std::vector<uint8_t>* picture(const Texture* texture, const SDL_Rect& region, int width, int height);
    // Drops every picture made from a texture (it is being freed).
    void forget(uint64_t textureId);
    size_t bytes() const { return bytes_; }

    // What the cache holds at most; the least recently drawn pictures go first.
    static constexpr size_t kMaxBytes = 16u << 20;

private:
    struct Entry {
        uint64_t textureId;
        SDL_Rect region;
        int width, height;
        std::vector<uint8_t> pixels;
    };
    std::list<Entry> entries_;  // most recently drawn first
    size_t bytes_ = 0;
};

}  // namespace eng
