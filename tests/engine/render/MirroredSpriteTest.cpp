// A mirrored picture is drawn by the same rules as its unmirrored twin, only turned round: the
// same pixels, the same filtering, the same edges. The day dungeon and the joystick raid lay
// every second backdrop tile mirrored, so every join shows a tile's edge column beside its
// mirrored twin's; drawn by two rules the sides differ (one sharp, one smooth, a pixel's step).
// Checked on every way a frame is drawn: offscreen (headless runs, screenshots), a window on the
// software renderer and a window on a graphics card's renderer (where the machine has one).
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace eng;

constexpr int kW = 160, kH = 64;

enum class Target { Offscreen, SoftwareWindow, CardWindow };

std::string targetName(const testing::TestParamInfo<Target>& info) {
    switch (info.param) {
        case Target::Offscreen: return "Offscreen";
        case Target::SoftwareWindow: return "SoftwareWindow";
        case Target::CardWindow: return "CardWindow";
    }
    return "";
}

// A frame's pixels, RGBA top row first, with a way to read one.
struct Frame {
    std::vector<uint8_t> px;
    Color4B at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    bool background(int x, int y) const {
        const Color4B c = at(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    }
};

// The columns and rows a picture covers (drawn alone over the black frame).
struct Footprint {
    int x0 = kW, x1 = -1, y0 = kH, y1 = -1;
    explicit Footprint(const Frame& f) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (!f.background(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
    }
    bool empty() const { return x1 < x0; }
};

std::string describe(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + ")";
}

class MirroredSpriteTest : public testing_support::EngineFixture, public testing::WithParamInterface<Target> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director* d = Director::getInstance();
        d->getView().setFrameSize({kW, kH});
        d->getView().setDesignResolutionSize(kW, kH, ResolutionPolicy::SHOW_ALL);
        d->setClearColor(Color4F(0, 0, 0, 1));
        scene_ = runScene();
        root_ = Node::create();
        scene_->addChild(root_);
        if (GetParam() == Target::Offscreen) return;
#ifdef THORNWICK_SANITIZE
        // The graphics driver's own libraries leak at exit, which the leak checker reports.
        if (GetParam() == Target::CardWindow) GTEST_SKIP() << "no graphics driver under the leak checker";
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, GetParam() == Target::SoftwareWindow ? "dummy" : "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        videoUp_ = true;
        window_ = SDL_CreateWindow("mirrored", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        window_renderer_ = SdlRenderer::createForWindow(window_);
        ASSERT_TRUE(window_renderer_);
        // A window that draws through SDL's own renderer has one on it; the software way draws
        // into a picture of its own and shows that.
        const bool card = SDL_GetRenderer(window_) != nullptr;
        if (GetParam() == Target::CardWindow && !card) GTEST_SKIP() << "no graphics card renderer on this machine";
        ASSERT_EQ(card, GetParam() == Target::CardWindow);
    }
    void TearDown() override {
        window_renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        EngineFixture::TearDown();
    }

    // A picture of random opaque texels, none of them the frame's black.
    Texture* picture(int w, int h, bool smooth, unsigned seed) {
        std::mt19937 rng(seed);
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(64 + rng() % 192);
            px[i + 1] = static_cast<uint8_t>(rng());
            px[i + 2] = static_cast<uint8_t>(rng());
            px[i + 3] = 255;
        }
        Texture* t = Texture::create(w, h, std::move(px));
        if (!smooth) t->setAliasTexParameters();
        return t;
    }
    Sprite* sprite(Texture* t, float scale, float x, float y) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setScale(scale);
        s->setPosition(x, y);
        root_->addChild(s);
        return s;
    }
    Frame frame() {
        step(1);
        Frame f;
        if (!window_renderer_) {
            int w = kW, h = kH;
            EXPECT_TRUE(RenderService::instance().capture(f.px, w, h));
            return f;
        }
        // Read before the frame is shown: a shown frame's buffer is the card's again.
        Director* d = Director::getInstance();
        window_renderer_->beginFrame(d->getView(), d->getClearColor());
        Renderer* previous = d->getRenderer();
        d->setRenderer(window_renderer_.get());
        d->drawScene();
        d->setRenderer(previous);
        EXPECT_TRUE(window_renderer_->readPixels(f.px));
        window_renderer_->endFrame();
        return f;
    }
    // Positions off whole pixels are drawn by the card as the shape lies, mirrored about its own
    // middle, where the software ways snap it to whole pixels first: those cases are theirs.
    bool wholePixelsOnly() const { return GetParam() == Target::CardWindow; }

    Scene* scene_ = nullptr;
    Node* root_ = nullptr;
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> window_renderer_;
};

bool whole(float v) { return v == static_cast<float>(static_cast<int>(v)); }

enum Mirror { kScaleX, kFlagX, kScaleY, kFlagY, kBoth };

void mirror(Sprite* s, Mirror how) {
    switch (how) {
        case kScaleX: s->setScaleX(-s->getScaleX()); break;
        case kFlagX: s->setFlippedX(true); break;
        case kScaleY: s->setScaleY(-s->getScaleY()); break;
        case kFlagY: s->setFlippedY(true); break;
        case kBoth:
            s->setScaleX(-s->getScaleX());
            s->setFlippedY(true);
            break;
    }
}

TEST_P(MirroredSpriteTest, AMirroredPictureIsItsTwinTurnedRoundPixelForPixel) {
    const struct Case {
        const char* name;
        int w, h;
        float scale;
        float x, y;  // the picture's middle
        bool smooth;
        Mirror how;
        bool translucent;
        bool added = false;  // laid on by adding, which SDL's own path draws
    } cases[] = {
        {"sharp, at its size", 13, 7, 1, 40.5f, 30.5f, false, kScaleX, false},
        {"sharp, stretched", 13, 7, 3, 40.5f, 30.5f, false, kScaleX, false},
        {"smooth, stretched", 13, 7, 3, 40.5f, 30.5f, true, kScaleX, false},
        {"smooth, stretched, by its flag", 13, 7, 3, 40.5f, 30.5f, true, kFlagX, false},
        {"smooth, shrunk", 40, 24, 0.5f, 40, 30, true, kScaleX, false},
        {"smooth, stretched, off whole pixels", 13, 7, 2.2f, 40.37f, 30.61f, true, kScaleX, false},
        {"upside down", 13, 7, 3, 40.5f, 30.5f, true, kScaleY, false},
        {"upside down, by its flag", 13, 7, 3, 40.5f, 30.5f, true, kFlagY, false},
        {"both ways", 13, 7, 3, 40.5f, 30.5f, true, kBoth, false},
        {"see-through and tinted", 13, 7, 3, 40.5f, 30.5f, true, kScaleX, true},
        {"added on", 13, 7, 3, 40.5f, 30.5f, true, kScaleX, true, true},
        {"added on, upside down by its flag", 13, 7, 3, 40.5f, 30.5f, false, kFlagY, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float wide = c.w * c.scale, high = c.h * c.scale;
        if (wholePixelsOnly() && !(whole(c.x - wide / 2) && whole(wide) && whole(c.y - high / 2) && whole(high))) continue;
        Texture* t = picture(c.w, c.h, c.smooth, 7);
        Sprite* s = sprite(t, c.scale, c.x, c.y);
        if (c.translucent) {
            s->setOpacity(150);
            s->setColor({200, 120, 255});
        }
        if (c.added) s->setBlendFunc(BlendFunc::ADDITIVE);
        const Frame twin = frame();
        mirror(s, c.how);
        const Frame turned = frame();
        s->removeFromParent();

        const Footprint a(twin), b(turned);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(b.x0, a.x0);
        EXPECT_EQ(b.x1, a.x1);
        EXPECT_EQ(b.y0, a.y0);
        EXPECT_EQ(b.y1, a.y1);
        const bool across = c.how == kScaleX || c.how == kFlagX || c.how == kBoth;
        const bool upDown = c.how == kScaleY || c.how == kFlagY || c.how == kBoth;
        int wrong = 0;
        std::string first;
        for (int y = a.y0; y <= a.y1; ++y)
            for (int x = a.x0; x <= a.x1; ++x) {
                const int tx = across ? a.x0 + a.x1 - x : x, ty = upDown ? a.y0 + a.y1 - y : y;
                if (turned.at(x, y) == twin.at(tx, ty)) continue;
                if (!wrong++)
                    first = "at " + std::to_string(x) + "," + std::to_string(y) + " " + describe(turned.at(x, y)) +
                            " where the twin shows " + describe(twin.at(tx, ty));
            }
        EXPECT_EQ(wrong, 0) << "pixels unlike the twin's, the first " << first;
    }
}

TEST_P(MirroredSpriteTest, AMirroredTilesEdgeColumnMeetsItsTwinsAtAJoin) {
    // Tiles laid as the dungeon lays them: the left one mirrored, the right one not, edge to
    // edge, so each side of the join shows the picture's own first column.
    const struct Case {
        const char* name;
        int w, h;
        float scale;
        float join, y;
        bool smooth;
        bool upDown;  // laid one above the other instead
    } cases[] = {
        {"sharp, at its size", 13, 7, 1, 80, 30.5f, false, false},
        {"smooth, stretched", 13, 7, 4, 80, 30.5f, true, false},
        {"smooth, stretched, the join off whole pixels", 13, 7, 4, 80.4f, 30.5f, true, false},
        {"smooth, stretched, both tiles cut by the frame", 60, 20, 2, 71.25f, 32, true, false},
        {"smooth, stretched, both tiles cut by the frame, the join on a whole pixel", 60, 20, 2, 70, 32, true, false},
        {"sharp, stretched, both tiles cut by the frame", 60, 20, 2, 90.75f, 32, false, false},
        {"smooth, one above the other", 13, 7, 4, 32, 80, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (wholePixelsOnly() && !whole(c.join)) continue;
        Texture* t = picture(c.w, c.h, c.smooth, 11);
        const float half = c.w * c.scale / 2, halfH = c.h * c.scale / 2;
        auto lay = [&](bool first) {
            Sprite* s = c.upDown ? sprite(t, c.scale, c.y, first ? c.join + halfH : c.join - halfH)
                                 : sprite(t, c.scale, first ? c.join - half : c.join + half, c.y);
            if (first) c.upDown ? s->setScaleY(-c.scale) : s->setScaleX(-c.scale);
            return s;
        };
        Sprite* mirrored = lay(true);
        const Footprint a(frame());
        mirrored->setVisible(false);
        Sprite* plain = lay(false);
        const Footprint b(frame());
        mirrored->setVisible(true);
        const Frame both = frame();
        mirrored->removeFromParent();
        plain->removeFromParent();

        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(b.empty());
        int wrong = 0;
        std::string first;
        if (!c.upDown) {
            ASSERT_EQ(a.x1 + 1, b.x0) << "the tiles meet with neither a gap nor an overlap";
            for (int y = a.y0; y <= a.y1; ++y)
                if (both.at(a.x1, y) != both.at(b.x0, y) && !wrong++)
                    first = "row " + std::to_string(y) + ": " + describe(both.at(a.x1, y)) + " | " + describe(both.at(b.x0, y));
        } else {
            // y counts from the top: the mirrored tile lies above.
            ASSERT_EQ(a.y1 + 1, b.y0) << "the tiles meet with neither a gap nor an overlap";
            for (int x = a.x0; x <= a.x1; ++x)
                if (both.at(x, a.y1) != both.at(x, b.y0) && !wrong++)
                    first = "column " + std::to_string(x) + ": " + describe(both.at(x, a.y1)) + " | " + describe(both.at(x, b.y0));
        }
        EXPECT_EQ(wrong, 0) << "the two sides of the join differ, the first at " << first;
    }
}

TEST_P(MirroredSpriteTest, APictureCutByTheFrameShowsWhatItShowsWhole) {
    // A backdrop slides past the frame's edges: where a tile is cut, what stays on the frame is
    // what the whole tile showed there, mirrored or not.
    for (const bool mirrored : {false, true})
        for (const bool smooth : {true, false}) {
            SCOPED_TRACE(std::string(mirrored ? "mirrored" : "plain") + (smooth ? ", smooth" : ", sharp"));
            Texture* t = picture(20, 10, smooth, 5);
            // Off whole pixels where the software ways snap it; on them for the card, which does not.
            Sprite* s = wholePixelsOnly() ? sprite(t, 3, 60, 32) : sprite(t, 2.2f, 60.3f, 32.4f);
            if (mirrored) s->setScaleX(-3);
            const Frame whole = frame();
            for (const int shift : {-50, 70}) {
                root_->setPositionX(static_cast<float>(shift));
                const Frame cut = frame();
                int wrong = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                        const int from = x - shift;
                        if (from >= 0 && from < kW && cut.at(x, y) != whole.at(from, y)) ++wrong;
                    }
                EXPECT_EQ(wrong, 0) << "moved by " << shift << " whole pixels";
            }
            root_->setPositionX(0);
            s->removeFromParent();
        }
}

INSTANTIATE_TEST_SUITE_P(EveryWayAFrameIsDrawn, MirroredSpriteTest,
                         testing::Values(Target::Offscreen, Target::SoftwareWindow, Target::CardWindow), targetName);

}  // namespace
