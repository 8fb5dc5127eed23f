// Letters are drawn at the pixels the frame shows them. A label keeps the layout it has in points
// at every frame size (its width, lines and box), its raster is made at the frame's scale, again
// when the frame's size changes, and a frame of one pixel a point shows what it always showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderService.h"
#include "engine/visuals/FontLibrary.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

constexpr float kDesignW = 480, kDesignH = 60;
// A 1280 x 720 window over the game's 480 x 270 design frame.
constexpr float kWindowScale = 1280.0f / 480.0f;

// A frame as captured: white letters on black, so a pixel's red channel is its ink.
struct Shot {
    int w = 0, h = 0;
    float scale = 1;  // output pixels a point
    std::vector<uint8_t> px;
    float ink(int x, int yTop) const {
        if (x < 0 || yTop < 0 || x >= w || yTop >= h) return 0;
        return px[(static_cast<size_t>(yTop) * w + x) * 4] / 255.0f;
    }
};

// The box of the pixels with ink, in the shot's pixels.
struct InkBox {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    bool empty() const { return x1 < x0; }
    float width() const { return static_cast<float>(x1 - x0 + 1); }
    float middleY() const { return (y0 + y1 + 1) / 2.0f; }
};

InkBox inkBox(const Shot& s) {
    InkBox b{s.w, -1, s.h, -1};
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (s.ink(x, y) > 0.2f) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// The 1x shot drawn `k` times larger with bilinear filtering: what scaling the 1x letters up gives.
Shot upscaled(const Shot& s, float k, int w, int h) {
    Shot out{w, h, k, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float sx = (x + 0.5f) / k - 0.5f, sy = (y + 0.5f) / k - 0.5f;
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const float fx = sx - ix, fy = sy - iy;
            const float v = s.ink(ix, iy) * (1 - fx) * (1 - fy) + s.ink(ix + 1, iy) * fx * (1 - fy) +
                            s.ink(ix, iy + 1) * (1 - fx) * fy + s.ink(ix + 1, iy + 1) * fx * fy;
            out.px[(static_cast<size_t>(y) * w + x) * 4] = static_cast<uint8_t>(std::lround(v * 255));
        }
    return out;
}

// The share of the inked pixels in a box that are only partly inked: the soft edge of letters.
// Letters drawn at the frame's size have edges one pixel wide; letters scaled up have them `k` wide.
float softness(const Shot& s, const InkBox& b) {
    int inked = 0, partial = 0;
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            const float v = s.ink(x, y);
            if (v <= 0.1f) continue;
            ++inked;
            partial += v < 0.9f;
        }
    return inked ? static_cast<float>(partial) / inked : 0;
}

// The widths of the ink-free column runs between a shot's first and last inked columns, in order.
std::vector<int> columnGaps(const Shot& s, const InkBox& b) {
    std::vector<int> gaps;
    int run = 0;
    for (int x = b.x0; x <= b.x1; ++x) {
        float most = 0;
        for (int y = b.y0; y <= b.y1; ++y) most = std::max(most, s.ink(x, y));
        if (most < 0.25f) {
            ++run;
        } else if (run > 0) {
            gaps.push_back(run);
            run = 0;
        }
    }
    return gaps;
}

class LabelFrameScale : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::getInstance()->getView().setFrameSize({kDesignW, kDesignH});
        Director::getInstance()->getView().setDesignResolutionSize(kDesignW, kDesignH, ResolutionPolicy::SHOW_ALL);
        scene = runScene();
        scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)), -1);
    }
    // The frame drawn on an output `scale` times the frame's size, as a window that size shows it.
    static Shot shoot(float scale) {
        Shot s;
        s.w = static_cast<int>(std::lround(kDesignW * scale));
        s.h = static_cast<int>(std::lround(kDesignH * scale));
        EXPECT_TRUE(RenderService::instance().capture(s.px, s.w, s.h));
        s.scale = std::min(s.w / kDesignW, s.h / kDesignH);
        return s;
    }
    Label* place(const char* text, const char* font, float size, int outline, float scaleX) {
        Label* l = Label::createWithTTF(text, font, size);
        if (outline > 0) l->enableOutline(Color4B::BLACK, outline);
        l->setScaleX(scaleX);
        l->setPosition(kDesignW / 2, kDesignH / 2);
        scene->addChild(l);
        return l;
    }
    Scene* scene = nullptr;
};

struct Case {
    const char* what;
    const char* text;
    const char* font;
    float size;
    int outline;
    float scaleX;
};
const Case kCases[] = {
    {"the tutorial box's line", "Slide the stick to move the hero.", "fonts/KaiGenGothicKR-Bold.ttf", 5, 0, 1},
    {"the pause box's caption", "Continue", "fonts/KaiGenGothicKR-Bold.ttf", 8, 1, 0.9f},
    {"Korean and numbers, outlined", "공격력 +130 Lv.91", "fonts/NanumBarunGothicBold.ttf", 14, 1, 1},
    {"a regular face", "End with at least half your HP", "fonts/KaiGenGothicKR.ttf", 9, 0, 1},
    {"a system font with a symbol", "Tap ▶ to go on", "Helvetica", 12, 0, 1},
    {"a long title", "Battle of the Dragon of Light", "fonts/crimson.roman.ttf", 16, 1, 1},
};

TEST_F(LabelFrameScale, KeepsItsLayoutAndDrawsItsLettersAtTheFramesSize) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Label* l = place(c.text, c.font, c.size, c.outline, c.scaleX);
        const Size laid = l->getContentSize();
        const Shot one = shoot(1);
        const InkBox ink1 = inkBox(one);
        ASSERT_FALSE(ink1.empty());
        const std::vector<uint8_t> onePixels = l->getTexture()->pixels();
        for (const float k : {3.0f, kWindowScale}) {
            SCOPED_TRACE("scale " + std::to_string(k));
            const Shot big = shoot(k);
            EXPECT_EQ(l->getContentSize(), laid);
            // The raster is made at the frame's pixels.
            ASSERT_NE(l->getTexture(), nullptr);
            EXPECT_EQ(l->getTexture()->getPixelsWide(), static_cast<int>(std::ceil(laid.width * k - 1e-3f)));
            EXPECT_EQ(l->getTexture()->getPixelsHigh(), static_cast<int>(std::ceil(laid.height * k - 1e-3f)));
            // The same width and place in points: the ink within 1 % of the width, and never
            // closer than the 1x letters' edges allow, which the face rounds to whole pixels.
            const InkBox inkK = inkBox(big);
            ASSERT_FALSE(inkK.empty());
            const float width1 = ink1.width(), widthK = inkK.width() / k;
            EXPECT_NEAR(widthK, width1, std::max(0.01f * width1, 1.5f)) << widthK << " points against " << width1;
            EXPECT_NEAR(inkK.x0 / k, ink1.x0, 1.0f);
            EXPECT_NEAR(inkK.middleY() / k, ink1.middleY(), 1.0f);
            // Not the 1x letters scaled up: edges as sharp as the frame's pixels allow.
            const Shot scaledUp = upscaled(one, k, big.w, big.h);
            const float own = softness(big, inkK), stretched = softness(scaledUp, inkK);
            EXPECT_LT(own, 0.7f * stretched) << "soft edges: " << own << " of the ink, scaled up " << stretched;
        }
        // Back at one pixel a point (a window made small again), the letters are those of a 1x
        // frame, as a label never drawn larger has them.
        shoot(1);
        EXPECT_EQ(l->getTexture()->getPixelsWide(), static_cast<int>(std::ceil(laid.width)));
        EXPECT_EQ(l->getTexture()->pixels(), onePixels);
        l->removeFromParent();
    }
}

// A window resized again and again draws its letters at every new scale, but keeps only a
// bounded number of fonts open for them.
TEST_F(LabelFrameScale, AWindowResizedAgainAndAgainKeepsItsFontsBounded) {
    Label* korean = place("공격력 +130", "fonts/NanumBarunGothicBold.ttf", 14, 1, 1);
    Label* english = place("Continue", "fonts/KaiGenGothicKR-Bold.ttf", 8, 0, 1);
    english->setPositionY(10);
    // Each text draws with its face and the two fallback faces.
    const size_t drawing = 2 * 3;
    for (int step = 0; step < 120; ++step) {
        const float k = shoot(1.5f + 0.0125f * static_cast<float>(step)).scale;
        ASSERT_EQ(korean->getTexture()->getPixelsWide(), static_cast<int>(std::ceil(korean->getContentSize().width * k - 1e-3f)));
        ASSERT_LE(FontLibrary::instance().scaledFontsOpen(), FontLibrary::kScaledFonts + drawing) << "at scale " << k;
    }
}

// In a 1280 x 720 window the tutorial's first words read "Slide the stick", not "Sli de the
// sti ck": the gaps inside a word stay clearly narrower than the gaps between words.
TEST_F(LabelFrameScale, LettersOfAWordStayCloserThanTheWords) {
    // The tutorial's font at its size, and a size larger.
    for (const float size : {5.0f, 7.5f}) {
        SCOPED_TRACE(size);
        Label* l = place("Slide the stick", "fonts/KaiGenGothicKR-Bold.ttf", size, 0, 1);
        const Shot shot = shoot(kWindowScale);
        std::vector<int> gaps = columnGaps(shot, inkBox(shot));
        ASSERT_GE(gaps.size(), 3u);
        std::sort(gaps.rbegin(), gaps.rend());
        // The two widest gaps are the two spaces; the widest gap inside a word comes after.
        EXPECT_GE(gaps[1], 1.5f * gaps[2]) << "word gaps " << gaps[0] << ", " << gaps[1] << "; a letter gap " << gaps[2];
        l->removeFromParent();
    }
}

}  // namespace
