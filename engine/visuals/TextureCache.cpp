/*
 * Loads pictures, decodes them and keeps one retained texture per key until it is removed.
 * Synchronous loads do everything in the calling thread. Background loads queue a request for a
 * single loader thread, which reads and decodes, then posts the texture creation and the callback
 * to the main queue. The mutex covers the request queue and the busy and stop flags but not the
 * texture map, so the map must be used from the main thread only.
 */
#include "engine/visuals/TextureCache.h"

#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Texture.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    // The main queue must outlive the loader thread that posts into it.
    MainQueue::instance();
    static TextureCache cache;
    return &cache;
}

TextureCache::TextureCache() = default;

// Stops the loader before touching the textures: the flag is set under the lock so the wait cannot
// miss it, queued requests are dropped without calling their callbacks, and join waits for a
// decode already in progress.
TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        requests_.clear();
    }
    wake_.notify_all();
    if (loader_.joinable()) loader_.join();
    // Textures still held by live nodes stay valid; the cache only gives up its share.
    for (auto& [k, t] : textures_) t->release();
    textures_.clear();
}

namespace {
// A picture listed finer than the design resolution (density=) keeps its size in points.
Texture* makeTexture(DecodedImage&& img, const std::string& key) {
    Texture* t = Texture::create(img.width, img.height, std::move(img.rgba), key);
    // The lookup is skipped when creation failed, so a null texture passes straight through to the
    // caller.
    if (const AssetManifest::Entry* e = t ? AssetManifest::instance().find(key) : nullptr) t->setDensity(e->density);
    return t;
}
}  // namespace

Texture* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    // A cached texture is returned before the file is touched, so repeated calls for a path cost
    // one map lookup.
    if (Texture* t = getTextureForKey(path)) return t;
    Bytes data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.empty()) return nullptr;
    std::string err;
    DecodedImage img = ImageCodec::decode(data.data(), data.size(), &err);
    if (!img.ok()) {
        log("texture: cannot decode %s: %s", path.c_str(), err.c_str());
        return nullptr;
    }
    Texture* t = makeTexture(std::move(img), path);
    addTexture(t, path);
    return t;
}

// With an empty key the texture is still decoded and returned, but addTexture does not store it,
// so the cache holds no share in it.
Texture* TextureCache::addImage(const Bytes& data, const std::string& key) {
    if (Texture* t = getTextureForKey(key)) return t;
    std::string err;
    DecodedImage img = ImageCodec::decode(data.data(), data.size(), &err);
    if (!img.ok()) {
        log("texture: cannot decode image bytes for %s: %s", key.c_str(), err.c_str());
        return nullptr;
    }
    Texture* t = makeTexture(std::move(img), key);
    addTexture(t, key);
    return t;
}

// Takes one retain per key. Storing the same texture again under its key changes nothing, while a
// different texture replaces the old one, whose share is released. The texture's own key is filled
// in only when empty, so a texture stored under a second key still reports the first.
void TextureCache::addTexture(Texture* tex, const std::string& key) {
    if (!tex || key.empty()) return;
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        if (it->second == tex) return;
        it->second->release();
    }
    tex->retain();
    if (tex->getKey().empty()) tex->setKey(key);
    textures_[key] = tex;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({path, std::move(done)});
        // The thread starts with the first request; it is created under the lock, so two callers
        // cannot both start one.
        if (!loader_.joinable()) loader_ = std::thread([this] { loaderMain(); });
    }
    wake_.notify_one();
}

void TextureCache::loaderMain() {
    for (;;) {
        Request req;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            busy_ = false;
            idle_.notify_all();
            // The predicate is checked before sleeping, so a request queued while the loader was
            // busy is not missed even though its notification found nobody waiting.
            wake_.wait(lock, [this] { return stop_ || !requests_.empty(); });
            if (stop_) return;
            req = std::move(requests_.front());
            requests_.pop_front();
            // Set under the same lock as the pop; otherwise waitForLoaderIdle could see an empty
            // queue while a request is still being decoded.
            busy_ = true;
        }
        // One loader thread handles requests in order, so completions are posted in order too.
        auto img = std::make_shared<DecodedImage>();
        std::string err;
        Bytes data = FileUtils::getInstance()->getDataFromFile(req.path);
        if (data.empty()) err = "file not found";
        else *img = ImageCodec::decode(data.data(), data.size(), &err);
        auto done = std::make_shared<std::function<void(Texture*)>>(std::move(req.done));
        std::string path = req.path;
        MainQueue::instance().post([this, img, done, path, err] {
            // The key is looked up again because an earlier completion or a synchronous load may
            // have stored it meanwhile. Two requests for one path are both decoded, but the second
            // callback receives the first one's texture.
            Texture* t = getTextureForKey(path);
            if (!t && img->ok()) {
                t = makeTexture(std::move(*img), path);
                addTexture(t, path);
            }
            if (!t) log("texture: background load of %s failed: %s", path.c_str(), err.c_str());
            if (*done) (*done)(t);
        });
    }
}

void TextureCache::waitForLoaderIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return requests_.empty() && !busy_; });
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    Texture* t = it->second;
    textures_.erase(it);
    t->release();
}

// Walks the whole map because one texture may be stored under several keys, each with its own
// retain to give back.
void TextureCache::removeTexture(Texture* tex) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == tex) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache's own retain is the last one, so the release frees the
        // texture.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& [k, t] : textures_) t->release();
    textures_.clear();
}

std::string TextureCache::getCachedTextureInfo() const {
    std::ostringstream s;
    size_t bytes = 0;
    for (auto& [k, t] : textures_) {
        // Sizes round up to whole KB. The total rounds the byte sum, not the lines: two 1 x 1
        // textures show 1 KB each and 1 KB together.
        size_t b = static_cast<size_t>(t->getPixelsWide()) * t->getPixelsHigh() * 4;
        bytes += b;
        s << "\"" << k << "\" rc=" << t->getReferenceCount() << " " << t->getPixelsWide() << " x "
          << t->getPixelsHigh() << " => " << (b + 1023) / 1024 << " KB\n";
    }
    s << "textures: " << textures_.size() << ", " << (bytes + 1023) / 1024 << " KB";
    return s.str();
}

}  // namespace eng
