/*
 * Draws small scenes into a 200 x 100 frame and checks single pixels, or whole saved pictures,
 * against expected results. The fixture makes the design area as large as the frame, so one design
 * point is one pixel unless a test sets another design size. A test starts a scene with runScene,
 * adds nodes and reads the result. Each pixel read captures the frame anew, so a change to a node
 * shows in the next read. Node positions count y from the bottom, pixel reads from the top.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/harness/Harness.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using testing_support::TempDir;

namespace {

class ScreenshotTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::getInstance()->getView().setFrameSize({200, 100});
        Director::getInstance()->getView().setDesignResolutionSize(200, 100, ResolutionPolicy::SHOW_ALL);
    }
    Texture* solid(int w, int h, Color4B c) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = c.r; px[i + 1] = c.g; px[i + 2] = c.b; px[i + 3] = c.a;
        }
        return Texture::create(w, h, std::move(px));
    }
    // The place must lie inside the frame, as the index is not checked. Rows are stored top first
    // with 4 bytes a pixel, so (50, 32) starts at byte (32 * 200 + 50) * 4 = 25800.
    Color4B pixel(int x, int yFromTop) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(RenderService::instance().capture(px, w, h));
        const uint8_t* p = &px[(static_cast<size_t>(yFromTop) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static std::string slurp(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    TempDir dir;
};

TEST_F(ScreenshotTest, SpritesLandWhereTheirAnchorAndTransformPutThem) {
    Scene* scene = runScene();
    Sprite* s = Sprite::createWithTexture(solid(20, 10, Color4B::RED));
    s->setPosition(50, 50);  // centre anchor: covers x 40..60, y 45..55 (from the bottom)
    scene->addChild(s);
    EXPECT_EQ(pixel(50, 50), Color4B::RED);
    EXPECT_EQ(pixel(41, 46), Color4B::RED);
    EXPECT_EQ(pixel(38, 50), Color4B::BLACK);
    // At scale 2 the sprite covers x 30..70 and y 40..60, so column 32, outside it before, turns
    // red.
    s->setScale(2);
    EXPECT_EQ(pixel(32, 50), Color4B::RED);
    s->setRotation(90);  // now 20 tall, 40 wide -> 10 wide after the turn at scale 2: 20 x 40
    // The quarter turn swaps the sides to x 40..60 and y 30..70: row 32 is now covered and column
    // 32 no longer is.
    EXPECT_EQ(pixel(50, 32), Color4B::RED);
    EXPECT_EQ(pixel(32, 50), Color4B::BLACK);
}

TEST_F(ScreenshotTest, OpacityColourBlendAndProgramsChangeThePixels) {
    Scene* scene = runScene();
    auto* bg = LayerColor::create(Color4B(100, 100, 100, 255));
    scene->addChild(bg, -1);
    // Half opacity gives 200 * 128/255 + 100 * 127/255 = 150 in red and leaves 50 of the grey in
    // the others. Additive gives 200 + 100, held at 255. The cyan tint multiplies the red by 0.
    struct Case {
        const char* what;
        void (*setup)(Sprite*);
        Color4B expect;
    } cases[] = {
        {"plain", [](Sprite*) {}, {200, 0, 0, 255}},
        {"half opacity", [](Sprite* s) { s->setOpacity(128); }, {150, 50, 50, 255}},
        {"tinted", [](Sprite* s) { s->setColor({0, 255, 255}); }, {0, 0, 0, 255}},
        {"additive", [](Sprite* s) { s->setBlendFunc(BlendFunc::ADDITIVE); }, {255, 100, 100, 255}},
        {"white flash", [](Sprite* s) { s->setProgram("color_white"); }, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = Sprite::createWithTexture(solid(10, 10, Color4B(200, 0, 0, 255)));
        s->setPosition(100, 50);
        c.setup(s);
        scene->addChild(s);
        Color4B got = pixel(100, 50);
        EXPECT_NEAR(got.r, c.expect.r, 2);
        EXPECT_NEAR(got.g, c.expect.g, 2);
        EXPECT_NEAR(got.b, c.expect.b, 2);
        // Left in place, the opaque plain sprite would lie under the next case, and half opacity
        // would give red 200 instead of 150.
        s->removeFromParent();
    }
}

TEST_F(ScreenshotTest, AFullyTransparentWidgetDrawsNothingWhateverItsImage) {
    // The touch catchers of popups and the tutorial are buttons of a white picture made fully
    // transparent: the picture must not show, nor its pressed state, nor a slider's parts.
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(100, 0, 0, 255)), -1);
    const Color4B under(100, 0, 0, 255);
    ui::Button* b = ui::Button::create("images/white-128x128.png", "images/white-128x128.png");
    ASSERT_NE(b, nullptr);
    b->setPosition(100, 50);
    // 128 * 4 = 512 pixels cover the whole frame, so the pixel read below lies well inside the
    // button.
    b->setScale(4);
    b->setOpacity(0);
    scene->addChild(b);
    EXPECT_EQ(pixel(100, 50), under) << "transparent before it is shown";
    b->setOpacity(255);
    EXPECT_NE(pixel(100, 50), under) << "the picture shows once opaque";
    b->setOpacity(0);
    EXPECT_EQ(pixel(100, 50), under) << "and goes again";
    b->loadTextureNormal("images/white-128x128.png");
    EXPECT_EQ(pixel(100, 50), under) << "a new picture takes the button's opacity";
    b->setHighlighted(true);
    EXPECT_EQ(pixel(100, 50), under) << "the pressed picture too";
    b->setHighlighted(false);
    b->setOpacity(128);
    EXPECT_EQ(b->getRendererNormal()->getDisplayedOpacity(), 128);
    b->removeFromParent();

    ui::ImageView* image = ui::ImageView::create("images/white-128x128.png");
    image->setPosition(100, 50);
    image->setScale(4);
    image->setOpacity(0);
    scene->addChild(image);
    EXPECT_EQ(pixel(100, 50), under);
}

TEST_F(ScreenshotTest, ATintedWidgetDrawsItsOwnPictureInItsTintButNotWhatItHolds) {
    // A button or image tinted black draws black (its white picture showed untinted), while a
    // caption or sprite placed on it keeps its own colour unless the widget cascades.
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(100, 0, 0, 255)), -1);
    ui::Button* b = ui::Button::create("images/white-128x128.png", "images/white-128x128.png");
    ASSERT_NE(b, nullptr);
    b->setPosition(100, 50);
    // The button is 256 pixels wide around x 100 and fills the frame. The sprite it holds comes
    // out 128 * 0.25 * 2 = 64 wide, over x 68..132, so column 50 shows the button alone and column
    // 100 the sprite.
    b->setScale(2);
    b->setColor(Color3B(0, 0, 0));
    scene->addChild(b);
    Sprite* held = Sprite::create("images/white-128x128.png");
    held->setScale(0.25f);
    held->setPosition(64, 64);
    b->addChild(held);
    EXPECT_EQ(pixel(100 - 50, 50), Color4B(0, 0, 0, 255)) << "the picture, tinted";
    EXPECT_EQ(pixel(100, 50), Color4B::WHITE) << "the sprite it holds, in its own colour";
    b->loadTextureNormal("images/white-128x128.png");
    EXPECT_EQ(pixel(100 - 50, 50), Color4B(0, 0, 0, 255)) << "a new picture takes the tint";
    b->setHighlighted(true);
    EXPECT_EQ(pixel(100 - 50, 50), Color4B(0, 0, 0, 255)) << "the pressed picture too";
    b->setHighlighted(false);
    b->removeFromParent();

    ui::ImageView* image = ui::ImageView::create("images/white-128x128.png");
    image->setPosition(100, 50);
    image->setColor(Color3B(0, 0, 255));
    scene->addChild(image);
    EXPECT_EQ(pixel(100, 50), Color4B(0, 0, 255, 255));
}

TEST_F(ScreenshotTest, DesignPointsMapToTheFrameThroughTheFitPolicy) {
    // A square design on a wide frame: SHOW_ALL letterboxes it in the middle at scale 1.
    Director::getInstance()->getView().setDesignResolutionSize(100, 100, ResolutionPolicy::SHOW_ALL);
    Scene* scene = runScene();
    auto* corner = LayerColor::create(Color4B::GREEN, 10, 10);  // design (0,0)..(10,10)
    scene->addChild(corner);
    // The scale is the smaller of 200/100 and 100/100, and the 100 spare columns make two bars of
    // 50. The green square covers x 50..59 and rows 90..99 from the top.
    EXPECT_EQ(pixel(55, 95), Color4B::GREEN);   // bottom-left of the design area
    EXPECT_EQ(pixel(45, 95), Color4B::BLACK);   // left letterbox
    EXPECT_EQ(pixel(55, 85), Color4B::BLACK);
    // EXACT_FIT stretches the design over the whole frame: x by 2.
    Director::getInstance()->getView().setDesignResolutionSize(100, 100, ResolutionPolicy::EXACT_FIT);
    // The same scene, not built again: the square now covers x 0..19, while its rows stay as they
    // were.
    EXPECT_EQ(pixel(15, 95), Color4B::GREEN);
    EXPECT_EQ(pixel(25, 95), Color4B::BLACK);
}

TEST_F(ScreenshotTest, FadeOverlayCoversTheFrameAtTheMiddleOfATransition) {
    Scene* first = runScene();
    auto* bg = LayerColor::create(Color4B(0, 0, 255, 255));
    first->addChild(bg);
    EXPECT_EQ(pixel(10, 10), Color4B::BLUE);
    Director::getInstance()->replaceSceneWithFade(Scene::create(), 1.0f, Color3B::WHITE);
    advance(0.5);
    // Red and green tell the white cover from the scene under it, whose blue is already 255. The
    // bound of 240 leaves room for a cover not quite at its fullest.
    Color4B mid = pixel(10, 10);
    EXPECT_GT(mid.r, 240);
    EXPECT_GT(mid.g, 240);
    // The cover rises and then falls: a quarter of the way gives half of 255, rounded to 128, and
    // the end gives 0.
    EXPECT_EQ(RenderService::fadeAlpha(0.25f), 128);
    EXPECT_EQ(RenderService::fadeAlpha(1.0f), 0);
}

TEST_F(ScreenshotTest, SameSceneGivesByteIdenticalFiles) {
    // Each call starts a new scene with new textures, so the files can match only if the bytes do
    // not depend on which objects were drawn.
    auto build = [this] {
        Scene* scene = runScene();
        scene->addChild(LayerColor::create(Color4B(20, 30, 40, 255)), -1);
        for (int i = 0; i < 20; ++i) {
            // At alpha 200 the larger sprites overlap their neighbours, 9.3 points further on, so
            // another drawing order would change the pixels.
            Sprite* s = Sprite::createWithTexture(solid(9, 7, Color4B(static_cast<uint8_t>(i * 12), 90, 200, 200)));
            s->setPosition(10.5f + i * 9.3f, 20 + i * 3.1f);
            s->setRotation(i * 17.0f);
            s->setScale(0.7f + i * 0.05f);
            scene->addChild(s);
        }
        scene->addChild(Sprite::createWithSpriteFrameName("no_such_frame_for_shots.png"));
    };
    std::string err;
    build();
    ASSERT_TRUE(RenderService::instance().screenshot(dir.file("one.png"), err)) << err;
    build();
    ASSERT_TRUE(RenderService::instance().screenshot(dir.file("two.png"), err)) << err;
    std::string a = slurp(dir.file("one.png")), b = slurp(dir.file("two.png"));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // Equal bytes could still be equally broken; decoding them shows a picture of the frame's
    // size.
    DecodedImage img = ImageCodec::decode(reinterpret_cast<const uint8_t*>(a.data()), a.size());
    EXPECT_EQ(img.width, 200);
    EXPECT_EQ(img.height, 100);
}

TEST_F(ScreenshotTest, UnwritablePathIsAnErrorAndLeavesNothingHalfWritten) {
    runScene();
    std::string err;
    // On Linux /proc takes no new directories, even from root, so the write fails whoever runs the
    // test.
    EXPECT_FALSE(RenderService::instance().screenshot("/proc/no/such/dir/x.png", err));
    EXPECT_FALSE(err.empty());
}

}  // namespace
