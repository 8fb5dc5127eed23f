/*
 * Keeps decoded images in memory and tells renderers when one dies. The factory checks the pixel
 * buffer, stamps a process-wide id and hands back an autoreleased object, so a caller that wants
 * to keep it must retain it. The destructor passes that id to the registered listeners, whose
 * table is shared by all textures and guarded by one mutex.
 */
#include "engine/visuals/Texture.h"

#include <atomic>
#include <map>
#include <mutex>

namespace eng {

namespace {
// Ids start at 1, so 0 remains the value of a texture that has not been given one.
std::atomic<uint64_t> gNextId{1};
// Never destroyed: renderers held by other statics unregister during shutdown.
std::mutex& listenersMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::map<int, Texture::DestroyListener>& listeners() {
    static auto* l = new std::map<int, Texture::DestroyListener>;
    return *l;
}
int gNextListener = 1;
}  // namespace

Texture* Texture::create(int width, int height, std::vector<uint8_t> rgba, const std::string& key) {
    // Widening to size_t before multiplying avoids int overflow; a 100 x 100 picture needs exactly
    // 40000 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return nullptr;
    auto* t = new Texture();
    t->width_ = width;
    t->height_ = height;
    t->rgba_ = std::move(rgba);
    t->key_ = key;
    t->id_ = gNextId++;
    t->autorelease();
    return t;
}

// The listeners run on a copy, outside the lock, so a callback may add or remove listeners without
// deadlocking on the non-recursive mutex.
Texture::~Texture() {
    std::map<int, DestroyListener> copy;
    {
        std::lock_guard<std::mutex> lock(listenersMutex());
        copy = listeners();
    }
    for (auto& [h, fn] : copy) fn(id_);
}

Color4B Texture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows are packed without padding: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int Texture::addDestroyListener(DestroyListener fn) {
    std::lock_guard<std::mutex> lock(listenersMutex());
    int h = gNextListener++;
    listeners()[h] = std::move(fn);
    return h;
}

void Texture::removeDestroyListener(int handle) {
    std::lock_guard<std::mutex> lock(listenersMutex());
    listeners().erase(handle);
}

}  // namespace eng
