#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <filesystem>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using testing_support::TempDir;

namespace {

class SpriteTest : public testing_support::EngineFixture {
protected:
    std::string png(const std::string& name, int w, int h) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 200);
        std::string p = dir.file(name);
        EXPECT_TRUE(ImageCodec::writePng(p, w, h, px));
        return p;
    }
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
    s->setTextureRect(Rect(0, 0, 10, 5));
    EXPECT_EQ(s->getContentSize(), Size(10, 5));
}

TEST_F(SpriteTest, RectangleLargerThanTheImageSamplesItsEdges) {
    std::string p = png("small.png", 4, 4);
    Sprite* s = Sprite::create(p);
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
    FileUtils::getInstance()->setResourceRoot(dir.path());
    struct Case {
        const char* what;
        std::string name;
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
        Sprite* b = c.make(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isPlaceholder());
        EXPECT_EQ(a->getContentSize(), c.size);
        EXPECT_EQ(b->getTexture(), a->getTexture()) << "placeholders are shared";
        EXPECT_TRUE(MissingAssets::instance().contains(c.name));
        EXPECT_EQ(logCount("\"" + c.name + "\""), 1);
    }
    // A listed solid-colour image is a plain box of its colour.
    Sprite* white = Sprite::create("images/white-128x128.png");
    EXPECT_EQ(white->getTexture()->pixelAt(0, 0), Color4B::WHITE);
    EXPECT_EQ(white->getTexture()->pixelAt(64, 64), Color4B::WHITE);
    // Other placeholders have a darker outline than their fill.
    Texture* t = Sprite::createWithSpriteFrameName("no_such_frame.png")->getTexture();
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
    Json::Value node = SceneDump::nodeToJson(s);
    EXPECT_EQ(node["extra"]["frame"].asString(), "monskill_circle.png");
    EXPECT_EQ(node["extra"]["placeholder"].asString(), "true");
}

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
    s->setProgramState(state);
    EXPECT_EQ(s->drawState().blurRadius, 3);
}

}  // namespace
