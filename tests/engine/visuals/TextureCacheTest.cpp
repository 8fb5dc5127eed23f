/*
 * Checks that the texture cache keeps one texture per key, whether it is loaded from a file, from
 * bytes in memory or in the background. Images are written as PNG files to a temporary folder and
 * read back through the cache, so their size and colour are known. Background requests finish in
 * two stages: the loader does its work, then a frame step runs the callbacks on the main thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using testing_support::TempDir;

namespace {

// Fills a w x h image with one colour, four bytes per pixel in the order red, green, blue, alpha;
// 3 x 2 gives 24 bytes.
std::vector<uint8_t> solid(int w, int h, Color4B c) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r; px[i + 1] = c.g; px[i + 2] = c.b; px[i + 3] = c.a;
    }
    return px;
}

class TextureCacheTest : public testing_support::EngineFixture {
protected:
    // Red is the default because the removal test later reads that colour back from a sprite.
    std::string png(const std::string& name, int w, int h, Color4B c = Color4B::RED) {
        std::string path = dir.file(name);
        EXPECT_TRUE(ImageCodec::writePng(path, w, h, solid(w, h, c)));
        return path;
    }
    TextureCache* cache() { return TextureCache::getInstance(); }
    TempDir dir;
};

TEST_F(TextureCacheTest, SyncLoadKeepsOneTexturePerKeyWithItsPixelSize) {
    std::string p = png("a.png", 12, 7, Color4B(10, 20, 30, 255));
    Texture* t = cache()->addImage(p);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 12);
    EXPECT_EQ(t->getPixelsHigh(), 7);
    EXPECT_EQ(t->pixelAt(3, 3), Color4B(10, 20, 30, 255));
    // The second load must return the very same object, not an equal copy.
    EXPECT_EQ(cache()->addImage(p), t);
    EXPECT_EQ(cache()->getTextureForKey(p), t);
    EXPECT_EQ(cache()->addImage(dir.file("missing.png")), nullptr);
}

TEST_F(TextureCacheTest, DecodesByContentWhateverTheFileIsCalled) {
    // Atlas pages named ".pkm" hold PNG data.
    std::string p = png("page.pkm", 4, 4);
    ASSERT_NE(cache()->addImage(p), nullptr);
    // Text under an image name is an error, not a texture.
    std::string bad = dir.file("bad.png");
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("not an image", bad));
    EXPECT_EQ(cache()->addImage(bad), nullptr);
}

TEST_F(TextureCacheTest, DecodesBytesUnderAKey) {
    Bytes bytes = ImageCodec::encodePng(3, 2, solid(3, 2, Color4B::GREEN));
    Texture* t = cache()->addImage(bytes, "profile:42");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache()->getTextureForKey("profile:42"), t);
    EXPECT_EQ(t->pixelAt(2, 1), Color4B::GREEN);
    // Bytes that do not decode give null, and the key must stay free rather than map to an empty
    // entry.
    EXPECT_EQ(cache()->addImage(Bytes{1, 2, 3}, "junk"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("junk"), nullptr);
}

TEST_F(TextureCacheTest, RemovingUnusedKeepsTexturesStillShownAndSpritesKeepTheirs) {
    std::string held = png("held.png", 8, 8), loose = png("loose.png", 8, 8);
    Sprite* s = Sprite::create(held);
    // Keeps the sprite, and through it the held texture, alive when the pool is drained.
    s->retain();
    cache()->addImage(loose);
    // Until the pool drains, its pending references could still make the loose texture look used.
    step(1);  // drain the autorelease pool
    cache()->removeUnusedTextures();
    EXPECT_NE(cache()->getTextureForKey(held), nullptr);
    EXPECT_EQ(cache()->getTextureForKey(loose), nullptr);
    // Removal by key works even while a sprite shows the texture: the cache forgets it, but the
    // sprite's own reference keeps the pixels readable.
    cache()->removeTextureForKey(held);
    EXPECT_EQ(cache()->getTextureForKey(held), nullptr);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(s->getTexture()->pixelAt(1, 1), Color4B::RED);
    s->release();
}

TEST_F(TextureCacheTest, SummaryNamesEveryTextureAndTheTotal) {
    std::string p = png("sum.png", 32, 32);
    cache()->addImage(p);
    std::string info = cache()->getCachedTextureInfo();
    EXPECT_NE(info.find(p), std::string::npos);
    EXPECT_NE(info.find("32 x 32"), std::string::npos);
    EXPECT_NE(info.find("textures: 1"), std::string::npos);
}

TEST_F(TextureCacheTest, BackgroundLoadsCompleteOnTheMainThreadInRequestOrderEvenWhenOneFails) {
    std::string a = png("a.png", 2, 2), b = png("b.png", 3, 3);
    std::vector<std::string> order;
    std::vector<Texture*> got;
    auto record = [&](const std::string& tag) {
        // The tag is copied because the parameter is gone once record returns, long before the
        // callback runs; the two vectors outlive the callbacks and are captured by reference.
        return [&, tag](Texture* t) {
            order.push_back(tag);
            got.push_back(t);
        };
    };
    cache()->addImageAsync(a, record("a"));
    cache()->addImageAsync(dir.file("nope.png"), record("missing"));
    cache()->addImageAsync(b, record("b"));
    // Asks again for a path already requested, which must give the same texture and still get its
    // own callback, in its turn.
    cache()->addImageAsync(a, record("a-again"));
    // Once the loader is idle, an empty order list proves that callbacks are held for the frame
    // step, not merely late.
    cache()->waitForLoaderIdle();
    EXPECT_TRUE(order.empty()) << "completions must wait for the main thread";
    step(1);
    ASSERT_EQ(order, (std::vector<std::string>{"a", "missing", "b", "a-again"}));
    EXPECT_NE(got[0], nullptr);
    EXPECT_EQ(got[1], nullptr);
    EXPECT_EQ(got[2]->getPixelsWide(), 3);
    EXPECT_EQ(got[3], got[0]);
    EXPECT_EQ(cache()->getTextureForKey(a), got[0]);
    EXPECT_TRUE(LogCapture::instance().contains("nope.png"));
}

}  // namespace
