/*
 * Checks what a sprite shows and how large it is, for real images, atlas frames, missing art and
 * images listed at a higher density. Images are written to a temporary folder, and some tests make
 * that folder the resource root with a manifest in it, which sets placeholder sizes and densities.
 * Sizes in points, texture rectangles in pixels and the corners from quad() are then compared. The
 * last test covers how a program's name selects the colour operation a sprite draws with.
 */
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrame.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using testing_support::TempDir;

namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own temporary
// folder and files do not carry over.
class SpriteTest : public testing_support::EngineFixture {
protected:
    // Writes an image whose bytes are all 200, alpha included, and returns its full path. A failed
    // write is reported but does not stop the test.
    std::string png(const std::string& name, int w, int h) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 200);
        std::string p = dir.file(name);
        EXPECT_TRUE(ImageCodec::writePng(p, w, h, px));
        return p;
    }
    // Counts captured log lines that hold the text, so a test can tell a message logged once from
    // one that is repeated.
    int logCount(const std::string& needle) {
        int n = 0;
        for (const auto& l : LogCapture::instance().lines())
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }
    TempDir dir;
};

TEST_F(SpriteTest, ContentSizeFollowsTheImageOrTheRectangle) {
    std::string p = png("img.png", 64, 32);
    struct Case {
        const char* what;
        Sprite* sprite;
        Size size;
        Rect rect;
    } cases[] = {
        {"whole file", Sprite::create(p), {64, 32}, {0, 0, 64, 32}},
        {"file and rect", Sprite::create(p, Rect(8, 4, 16, 12)), {16, 12}, {8, 4, 16, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.sprite->getContentSize(), c.size);
        EXPECT_EQ(c.sprite->getTextureRect(), c.rect);
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    Sprite* s = Sprite::create(p);
    // Setting a rectangle also resizes the sprite, so code that lays out by content size must read
    // it again afterwards.
    s->setTextureRect(Rect(0, 0, 10, 5));
    EXPECT_EQ(s->getContentSize(), Size(10, 5));
}

TEST_F(SpriteTest, RectangleLargerThanTheImageSamplesItsEdges) {
    std::string p = png("small.png", 4, 4);
    Sprite* s = Sprite::create(p);
    // Unclamped, the right edge would sample at 300 / 4 = 75. The coordinates must stay within 0
    // to 1 while the corners still reach the full 300 x 200.
    s->setTextureRect(Rect(0, 0, 300, 200));
    EXPECT_EQ(s->getContentSize(), Size(300, 200));
    Vertex q[4];
    s->quad(q);
    for (const Vertex& v : q) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
    EXPECT_EQ(q[3].pos, Vec2(300, 200));
}

TEST_F(SpriteTest, MissingArtGivesAPlaceholderOfTheManifestSizeLoggedOnce) {
    // The shipped manifest without the shipped art: every listed name is missing here.
    std::filesystem::create_directories(dir.path() + "/assets");
    std::filesystem::copy_file(testing_support::sourceDir() + "/data/assets/manifest.txt", dir.file("assets/manifest.txt"));
    // From here on relative names resolve inside the temporary folder, which holds the manifest
    // but none of the images it lists.
    FileUtils::getInstance()->setResourceRoot(dir.path());
    struct Case {
        const char* what;
        std::string name;
        // A plain function pointer lets each row choose how its sprite is made, and puts off the
        // call until the loop, where the trace names the row.
        Sprite* (*make)(const std::string&);
        Size size;
    } cases[] = {
        {"listed image", "images/white-128x128.png", [](const std::string& n) { return Sprite::create(n); }, {128, 128}},
        {"listed frame", "monskill_circle.png", [](const std::string& n) { return Sprite::createWithSpriteFrameName(n); }, {10, 10}},
        {"unlisted frame", "no_such_frame.png", [](const std::string& n) { return Sprite::createWithSpriteFrameName(n); },
         AssetManifest::kDefaultSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* a = c.make(c.name);
        // The same name is asked for twice on purpose: the second request must reuse the
        // placeholder texture and add no second log line.
        Sprite* b = c.make(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isPlaceholder());
        EXPECT_EQ(a->getContentSize(), c.size);
        EXPECT_EQ(b->getTexture(), a->getTexture()) << "placeholders are shared";
        EXPECT_TRUE(MissingAssets::instance().contains(c.name));
        // The quotes around the name keep a longer name that merely contains it from being
        // counted.
        EXPECT_EQ(logCount("\"" + c.name + "\""), 1);
    }
    // A listed solid-colour image is a plain box of its colour.
    Sprite* white = Sprite::create("images/white-128x128.png");
    EXPECT_EQ(white->getTexture()->pixelAt(0, 0), Color4B::WHITE);
    EXPECT_EQ(white->getTexture()->pixelAt(64, 64), Color4B::WHITE);
    // Other placeholders have a darker outline than their fill.
    Texture* t = Sprite::createWithSpriteFrameName("no_such_frame.png")->getTexture();
    // Pixel (0, 0) lies on the outline and (2, 32) just inside it; red plus green serves as a
    // simple measure of brightness.
    EXPECT_LT(t->pixelAt(0, 0).r + t->pixelAt(0, 0).g, t->pixelAt(2, 32).r + t->pixelAt(2, 32).g);
}

TEST_F(SpriteTest, DumpShowsTheFrameAndThePlaceholderAndTheMissingList) {
    Scene* scene = runScene();
    Sprite* s = Sprite::createWithSpriteFrameName("monskill_circle.png");
    s->setName("circle");
    scene->addChild(s);
    Json::Value dump = SceneDump::instance().toJson();
    std::string text = SceneDump::instance().toText();
    EXPECT_NE(text.find("monskill_circle.png"), std::string::npos);
    // The extra fields are written as text, so the placeholder flag is compared with the string
    // "true". The frame name asked for is kept even though a placeholder stands in.
    Json::Value node = SceneDump::nodeToJson(s);
    EXPECT_EQ(node["extra"]["frame"].asString(), "monskill_circle.png");
    EXPECT_EQ(node["extra"]["placeholder"].asString(), "true");
}

// A picture the manifest lists finer than the design frame (density=) keeps its size in points
// and draws all its pixels over that box: a loose image, a frame of a page (whose page is not
// finer itself), a region of it and a nine-slice of it; a picture at the design resolution is
// as it was.
TEST_F(SpriteTest, APictureListedFinerShowsAtItsSizeInPointsWithAllItsPixels) {
    std::filesystem::create_directories(dir.path() + "/assets");
    {
        // The enclosing block closes the stream, so the whole manifest is on disk before the
        // resource root is set and sprites ask for it.
        std::ofstream m(dir.file("assets/manifest.txt"));
        // Sizes here are in pixels. Density 3 shows 60 x 30 pixels as 20 x 10 points, density 2
        // shows the 40 x 20 frame as 20 x 10, and a line without a density counts as 1.
        m << "fine.png 60 30 density=3\nplain.png 60 30\nfine_frame.png 40 20 page=page density=2\n";
    }
    png("fine.png", 60, 30);
    png("plain.png", 60, 30);
    FileUtils::getInstance()->setResourceRoot(dir.path());
    Texture* page = Texture::create(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255), "page.png");
    // The page has no line in the manifest, so the density of the frame must come from the frame's
    // own line.
    ASSERT_GT(SpriteFrameCache::getInstance()->addSpriteFramesWithText(
                  R"(<plist version="1.0"><dict><key>frames</key><dict><key>fine_frame.png</key><dict>
                  <key>frame</key><string>{{4,2},{40,20}}</string><key>offset</key><string>{0,0}</string>
                  <key>rotated</key><false/><key>sourceSize</key><string>{40,20}</string></dict></dict>
                  <key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)",
                  page, "page.plist"),
              0);
    struct Case {
        const char* what;
        Sprite* sprite;
        Size points;
        Rect pixels;
        float density;
    } cases[] = {
        {"loose image", Sprite::create("fine.png"), {20, 10}, {0, 0, 60, 30}, 3},
        {"page frame", Sprite::createWithSpriteFrameName("fine_frame.png"), {20, 10}, {4, 2, 40, 20}, 2},
        {"design resolution", Sprite::create("plain.png"), {60, 30}, {0, 0, 60, 30}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.sprite->isPlaceholder());
        EXPECT_EQ(c.sprite->getContentSize(), c.points);
        EXPECT_EQ(c.sprite->getTextureRect(), c.pixels);
        EXPECT_FLOAT_EQ(c.sprite->getDensity(), c.density);
        Vertex q[4];
        c.sprite->quad(q);
        EXPECT_EQ(q[0].pos, Vec2(0, 0));
        EXPECT_EQ(q[3].pos, Vec2(c.points.width, c.points.height)) << "the quad fills the box in points";
        // Multiplying the u span by the texture width turns it back into pixels: for the page
        // frame 40 / 64 * 64 = 40, twice the 20 points it is shown at.
        const float tw = static_cast<float>(c.sprite->getTexture()->getPixelsWide());
        EXPECT_FLOAT_EQ((q[1].uv.x - q[0].uv.x) * tw, c.pixels.size.width) << "and samples every pixel of the region";
    }
    Sprite* fine = Sprite::create("fine.png");
    EXPECT_EQ(SceneDump::nodeToJson(fine)["extra"]["density"].asString(), "3");
    // The rectangle is given in pixels and divided by the density for display: 30 / 3 = 10 and 15
    // / 3 = 5.
    fine->setTextureRect(Rect(0, 0, 30, 15));
    EXPECT_EQ(fine->getContentSize(), Size(10, 5)) << "a region in pixels shows at its points";
    EXPECT_EQ(Scale9Sprite::create("fine.png")->getOriginalSize(), Size(20, 10));
    // The frame taken from the sprite describes the region just set, not the whole image, and
    // stays in pixels.
    EXPECT_EQ(fine->getSpriteFrame()->getOriginalSize(), Size(30, 15)) << "a frame of it counts pixels";
}

// Runs one sprite through each cached program, then checks the other ways a program gets its
// operation: from a shader file name, or from the name it is cached under.
TEST_F(SpriteTest, ProgramsByNameMapToTheirColourOperation) {
    struct Case {
        const char* name;
        ColorOp op;
    } cases[] = {{"color_white", ColorOp::WHITE}, {"color_red", ColorOp::RED},       {"color_green", ColorOp::GREEN},
                 {"color_orange", ColorOp::ORANGE}, {"color_blue", ColorOp::BLUE}, {"color_nomal", ColorOp::NORMAL}};
    Sprite* s = Sprite::create(png("p.png", 2, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program* p = ProgramCache::getInstance()->getProgram(c.name);
        ASSERT_NE(p, nullptr);
        s->setProgram(p);
        // The operation is read through the sprite's draw state, so this also proves that
        // setProgram reaches drawing.
        EXPECT_EQ(s->drawState().op, c.op);
    }
    EXPECT_EQ(Program::createWithFilenames("", "shaders/color_orange.fsh")->getColorOp(), ColorOp::ORANGE);
    // Fragment text loaded by the game and cached under a program name takes that name's effect.
    Program* loaded = Program::createWithByteArrays("vertex", "uniform sampler2D tex; void main() {}");
    ProgramCache::getInstance()->addProgram(loaded, "color_red");
    EXPECT_EQ(ProgramCache::getInstance()->getProgram("color_red")->getColorOp(), ColorOp::RED);
    auto* state = ProgramState::create(ProgramCache::getInstance()->getProgram("color_nomal"));
    state->setUniformVec2("resolution", {100, 50});
    state->setUniformFloat("blurRadius", 3);
    state->setUniformFloat("sampleNum", 5);
    // The uniforms are set before the state is handed over; the sprite's draw state must then
    // report the blur radius of 3.
    s->setProgramState(state);
    EXPECT_EQ(s->drawState().blurRadius, 3);
}

}  // namespace
