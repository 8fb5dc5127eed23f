/*
 * Looks a stretched picture up by texture id, region and size, and filters it only on a miss. A
 * hit or a new picture goes to the front of the list, so the back holds the one unused longest,
 * and bytes_ follows the pixel sizes through insertion, eviction and forget.
 */
#include "engine/render/StretchCache.h"

#include "engine/core/Log.h"
#include "engine/visuals/Texture.h"

namespace eng {

const std::vector<uint8_t>* StretchCache::picture(const Texture* texture, const SDL_Rect& region, int width, int height) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->textureId != texture->getId() || it->width != width || it->height != height ||
            !SDL_RectEquals(&it->region, &region))
            continue;
        // Relinks the list node without copying pixels.
        entries_.splice(entries_.begin(), entries_, it);
        return &entries_.front().pixels;
    }
    // The same filter the renderer's stretched copy runs, so the picture is the one it drew.
    auto* texels = const_cast<uint8_t*>(texture->pixels().data());
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(texels, texture->getPixelsWide(), texture->getPixelsHigh(),
                                                             32, texture->getPixelsWide() * 4, SDL_PIXELFORMAT_RGBA32);
    Entry e{texture->getId(), region, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormatFrom(e.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool made = source && target && SDL_SoftStretchLinear(source, &region, target, nullptr) == 0;
    if (!made) log("render: cannot stretch a %d x %d picture to %d x %d: %s", region.w, region.h, width, height, SDL_GetError());
    // The surfaces only wrap memory owned by the texture and the entry, so freeing them leaves the
    // pixels in place.
    if (target) SDL_FreeSurface(target);
    if (source) SDL_FreeSurface(source);
    if (!made) return nullptr;
    // Counted before the move below, which empties e.pixels.
    bytes_ += e.pixels.size();
    entries_.push_front(std::move(e));
    // The newest picture stays even when it alone exceeds the limit, since its pixels are about to
    // be returned.
    while (bytes_ > kMaxBytes && entries_.size() > 1) {
        bytes_ -= entries_.back().pixels.size();
        entries_.pop_back();
    }
    return &entries_.front().pixels;
}

void StretchCache::forget(uint64_t textureId) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->textureId == textureId) {
            bytes_ -= it->pixels.size();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
