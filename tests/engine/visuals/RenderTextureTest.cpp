// The offscreen canvas: what it draws, what it keeps between passes, and the file it saves.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/RenderTexture.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Holds one reference to each canvas made through canvas() until TearDown, so a test can step
// frames without balancing retains itself.
class RenderTextureTest : public testing_support::EngineFixture {
protected:
    // Pixel (x, y) of a canvas, y counted from the bottom as world points are.
    static Color4B at(const RenderTexture* rt, int x, int y) {
        // The rows are stored top first, so y is flipped here. On a 64 x 32 canvas (25, 20) reads
        // row 31 - 20 = 11, at byte (11 * 64 + 25) * 4 = 2916.
        const size_t i = (static_cast<size_t>(rt->pixelsHigh() - 1 - y) * rt->pixelsWide() + x) * 4;
        const std::vector<uint8_t>& p = rt->pixels();
        return Color4B(p[i], p[i + 1], p[i + 2], p[i + 3]);
    }
    RenderTexture* canvas(int w, int h) {
        RenderTexture* rt = RenderTexture::create(w, h);
        rt->retain();  // across the frames the tests step, past the autorelease pass
        kept_.push_back(rt);
        return rt;
    }
    // Each release pairs with the one retain in canvas(), and runs before the base fixture takes
    // its own state down.
    void TearDown() override {
        for (RenderTexture* rt : kept_) rt->release();
        kept_.clear();
        EngineFixture::TearDown();
    }

private:
    std::vector<RenderTexture*> kept_;
};

TEST_F(RenderTextureTest, APassDrawsNodesWhereTheyStandInTheWorldAndKeepsWhatWasThere) {
    Scene* scene = runScene();
    Node* holder = Node::create();
    holder->setPosition(10, 5);  // the red square stands at world 20..30 x 15..25
    scene->addChild(holder);
    auto* red = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    red->setPosition(10, 10);
    holder->addChild(red);
    auto* blue = LayerColor::create(Color4B(0, 0, 255, 255), 8, 8);
    blue->setPosition(50, 2);
    scene->addChild(blue);

    RenderTexture* rt = canvas(64, 32);
    rt->begin();
    // Only the square is passed in, yet its parent's offset must count: (10, 5) + (10, 10) puts
    // its corner at (20, 15).
    rt->visitInto(red);
    rt->end();
    EXPECT_EQ(at(rt, 25, 20), Color4B(255, 0, 0, 255));
    // The square fills columns 20 to 29 and rows 15 to 24, so x = 19 is just outside it.
    EXPECT_EQ(at(rt, 19, 20).a, 0) << "nothing drawn left of the square";
    EXPECT_EQ(at(rt, 25, 26).a, 0) << "nothing drawn above it";
    // pixelAt counts rows from the top while at() counts from the bottom, hence the flip to row
    // 11.
    EXPECT_EQ(rt->getSprite()->getTexture()->pixelAt(25, 31 - 20), Color4B(255, 0, 0, 255))
        << "the canvas's sprite shows what was drawn";

    rt->begin();  // a second pass draws over the first
    rt->visitInto(blue);
    rt->end();
    // Red drawn in the first pass must survive, since begin() without a clear leaves the pixels
    // alone.
    EXPECT_EQ(at(rt, 25, 20), Color4B(255, 0, 0, 255));
    // Blue covers 50 to 57 across and 2 to 9 up, so this point lies inside it.
    EXPECT_EQ(at(rt, 54, 6), Color4B(0, 0, 255, 255));

    rt->beginWithClear(0, 1, 0, 1);  // a cleared pass starts from one colour
    rt->end();
    EXPECT_EQ(at(rt, 25, 20), Color4B(0, 255, 0, 255));
    rt->clear(0, 0, 0, 0);
    EXPECT_EQ(at(rt, 54, 6).a, 0);

    rt->visitInto(red);  // outside a pass: nothing
    // The canvas was just cleared to alpha 0, so a visit that drew would show here as 255.
    EXPECT_EQ(at(rt, 25, 20).a, 0);
}

TEST_F(RenderTextureTest, SavingWritesThePixelsInTheWritableFolderAndCallsBackOnALaterFrame) {
    runScene();
    RenderTexture* rt = canvas(16, 8);
    // Half alpha makes the two saves below differ: one must keep the alpha, the other must write
    // 255.
    rt->clear(1, 0.5f, 0, 0.5f);
    std::string calledWith;
    int calls = 0;
    ASSERT_TRUE(rt->saveToFile("shot.png", RenderTexture::Format::PNG, true, [&](RenderTexture* r, const std::string& path) {
        EXPECT_EQ(r, rt);
        calledWith = path;
        ++calls;
    }));
    EXPECT_EQ(calls, 0) << "the handler waits for the main thread's next frame";
    step(1);
    ASSERT_EQ(calls, 1);
    const std::string path = FileUtils::getInstance()->getWritablePath() + "shot.png";
    EXPECT_EQ(calledWith, path);
    Bytes bytes = FileUtils::getInstance()->getDataFromFile(path);
    DecodedImage img = ImageCodec::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img.width, 16);
    EXPECT_EQ(img.height, 8);
    EXPECT_EQ(img.rgba, rt->pixels()) << "saved with its alpha";
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask leaves only the permission bits; 0600 is read and write for the owner and nothing
    // for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a file in the player's folder is the player's alone";

    ASSERT_TRUE(rt->saveToFile("opaque.png", RenderTexture::Format::PNG, false));
    bytes = FileUtils::getInstance()->getDataFromFile(FileUtils::getInstance()->getWritablePath() + "opaque.png");
    img = ImageCodec::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img.rgba[3], 255) << "saved without alpha, every pixel is opaque";
    // Dropping the alpha must not rescale the colour: the red byte stays as the canvas holds it.
    EXPECT_EQ(img.rgba[0], rt->pixels()[0]);

    // Both refused saves, JPG with alpha and a folder that does not exist, get a handler that
    // would raise the count. The two steps afterwards give a late callback time to show up.
    EXPECT_FALSE(rt->saveToFile("shot.jpg", RenderTexture::Format::JPG, true, [&](RenderTexture*, const std::string&) { ++calls; }));
    EXPECT_FALSE(rt->saveToFile("no/such/folder/shot.png", RenderTexture::Format::PNG, true,
                                [&](RenderTexture*, const std::string&) { ++calls; }));
    step(2);
    EXPECT_EQ(calls, 1) << "a save that wrote nothing calls nothing back";
}

TEST_F(RenderTextureTest, TheCanvasOutlivesItsOwnerUntilItsHandlerHasRun) {
    runScene();
    RenderTexture* rt = RenderTexture::create(4, 4);  // left to the autorelease pass
    int calls = 0;
    ASSERT_TRUE(rt->saveToFile("late.png", RenderTexture::Format::PNG, true, [&](RenderTexture* r, const std::string&) {
        EXPECT_EQ(r->pixelsWide(), 4);
        ++calls;
    }));
    // This drops the reference create() left in the pool. The pending save must hold its own until
    // the handler has run, and the test does not touch rt after this point.
    AutoreleasePool::instance().drain();  // its owner lets it go before the handler's frame
    step(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
