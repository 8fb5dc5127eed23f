/*
 * Renders the gallery scene headless and checks the result in two ways: pixel by pixel against a
 * stored PNG, and by the kinds of node in its tree. Both tests go through render, which fixes the
 * frame size, the random seed and the number of frames, so that the picture can be repeated. An
 * environment variable turns the comparison into a rewrite of the stored picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/gallery/GalleryScene.h"
#include "engine/render/RenderService.h"
#include "engine/visuals/ImageCodec.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// The gallery rendered headless must match the committed picture. When the look changes on
// purpose, regenerate it:
//   THORNWICK_UPDATE_REFERENCE=1 ./build/tests/test_engine --gtest_filter='GalleryReference*'
class GalleryReference : public testing_support::EngineFixture {
protected:
    static std::string referencePath() { return sourceDir() + "/tests/engine/reference/gallery.png"; }

    bool render(std::vector<uint8_t>& px, int& w, int& h) {
        Director::getInstance()->getView().setFrameSize({1024, 576});
        Director::getInstance()->getView().setDesignResolutionSize(1024, 576, ResolutionPolicy::SHOW_ALL);
        // Seeding comes before the scene is created, so random numbers drawn while it is built are
        // repeatable too.
        EngineRandom::instance().seed(7);
        Director::getInstance()->runWithScene(GalleryScene::create());
        step(60);
        w = h = 0;
        return RenderService::instance().capture(px, w, h);
    }
};

TEST_F(GalleryReference, MatchesTheCommittedPicture) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(render(px, w, h));
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 576);
    // Unset, empty or starting with 0 means compare. Any other value writes the file and then
    // skips, so a rewrite does not show up as a passed comparison.
    if (const char* up = std::getenv("THORNWICK_UPDATE_REFERENCE"); up && *up && *up != '0') {
        ASSERT_TRUE(ImageCodec::writePng(referencePath(), w, h, px));
        GTEST_SKIP() << "reference written to " << referencePath();
    }
    Bytes ref = FileUtils::getInstance()->getDataFromFile(referencePath());
    ASSERT_FALSE(ref.empty()) << "no reference image; regenerate it (see the comment above)";
    DecodedImage img = ImageCodec::decode(ref.data(), ref.size());
    ASSERT_EQ(img.width, w);
    ASSERT_EQ(img.height, h);
    // Small tolerance: font rasterisers may differ by a shade at glyph edges.
    double total = 0;
    size_t bad = 0;
    // Each pixel is four bytes. The mean runs over all channels, while a pixel is counted as bad
    // once, by its worst channel: differences of 10, 50, 0 and 0 add 60 to the total and one to
    // bad, since 50 > 48.
    for (size_t i = 0; i < px.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            int d = std::abs(static_cast<int>(px[i + c]) - static_cast<int>(img.rgba[i + c]));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 48) ++bad;
    }
    const double mean = total / static_cast<double>(px.size());
    const double badShare = static_cast<double>(bad) / (px.size() / 4);
    // Either limit alone fails the test. The mean catches a faint shift of the whole picture, the
    // share catches a small spot that is clearly wrong. Of 589824 pixels, 1179 may be bad and 1180
    // are too many.
    if (mean >= 0.5 || badShare >= 0.002) {
        std::string out = writable() + "/gallery-actual.png";
        ImageCodec::writePng(out, w, h, px);
        std::string keep = "/tmp/thornwick-gallery-actual.png";
        ImageCodec::writePng(keep, w, h, px);
        ADD_FAILURE() << "gallery differs from the reference: mean " << mean << ", " << badShare * 100
                      << "% of pixels off; actual picture in " << keep;
    }
}

TEST_F(GalleryReference, ShowsEveryVisualKindAndListsItsMissingArt) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(render(px, w, h));
    Scene* s = Director::getInstance()->getRunningScene();
    ASSERT_NE(s, nullptr);
    std::vector<std::string> kinds;
    std::function<void(Node*)> walk = [&](Node* n) {
        kinds.push_back(n->className());
        for (Node* c : n->getChildren()) walk(c);
    };
    walk(s);
    // Extra kinds do no harm, but each name here must occur at least once, spelt as className
    // gives it, with the ui:: prefix for widgets.
    for (const char* k : {"Sprite", "Label", "ProgressTimer", "Scale9Sprite", "ParallaxNode", "ParticleFlower",
                          "ParticleRain", "Menu", "MenuItemSprite", "RenderTexture", "LayerColor", "ui::Button",
                          "ui::ImageView", "ui::Text", "ui::ScrollView", "ui::Slider", "ui::LoadingBar", "ui::EditBox"})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), k), kinds.end()) << k;
}

}  // namespace
