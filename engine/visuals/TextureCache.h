#pragma once
// Textures by key (the path as asked for). Synchronous and background loads; a background load
// completes on the main thread, in request order, and always completes (null on failure).
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Math.h"
#include "engine/files/FileUtils.h"

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache* getInstance();
    ~TextureCache();

    // Loads (or returns the cached) texture for a path; null when it is missing or undecodable.
    Texture* addImage(const std::string& path);
    // Decodes on the loader thread; `done` runs through the main queue with the texture or null.
    void addImageAsync(const std::string& path, std::function<void(Texture*)> done);
    // Decodes bytes and keeps the result under `key` (an existing key wins).
    Texture* addImage(const Bytes& data, const std::string& key);
    // Keeps a texture made in code under a key.
    void addTexture(Texture* tex, const std::string& key);

    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture* tex);
    // Drops every texture nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t count() const { return textures_.size(); }
    // One line per texture and a total, for the log.
    std::string getCachedTextureInfo() const;

    // Tests: waits for the loader thread to finish what was asked so far (completions still
    // arrive through the main queue).
    void waitForLoaderIdle();

private:
    TextureCache();
    struct Request {
        std::string path;
        std::function<void(Texture*)> done;
    };
    void loaderMain();

    std::map<std::string, Texture*> textures_;  // retained
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Request> requests_;
    bool busy_ = false, stop_ = false;
    std::thread loader_;
};

}  // namespace eng
