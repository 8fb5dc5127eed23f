// The offscreen frame drawn from its list: a picture over the whole frame hides what lies under
// it only when it truly lets nothing through, and dim layers stacked over the whole frame come
// out as SDL draws them one by one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/core/View.h"
#include "engine/render/SdlRenderer.h"
#include "engine/core/Ref.h"
#include "engine/visuals/Texture.h"

namespace {

using namespace eng;

constexpr int kW = 64, kH = 36;

class OffscreenFrameTest : public testing::Test {
protected:
    void SetUp() override {
        view_.setFrameSize({kW, kH});
        view_.setDesignResolutionSize(kW, kH, ResolutionPolicy::EXACT_FIT);
        renderer_ = SdlRenderer::createOffscreen(kW, kH);
        ASSERT_TRUE(renderer_);
        renderer_->beginFrame(view_, Color4F(0.2f, 0.4f, 0.6f, 1));
    }
    void TearDown() override {
        for (Texture* t : keep_) t->release();
        AutoreleasePool::instance().drain();  // no frame runs here to drain the pictures' own reference
    }
    Texture* picture(int w, int h, uint8_t alpha) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = 10;
            px[i + 1] = 220;
            px[i + 2] = 30;
            px[i + 3] = alpha;
        }
        Texture* t = Texture::create(w, h, std::move(px));
        t->retain();
        keep_.push_back(t);
        return t;
    }
    // A sprite's quad in design points (y up), as the sprite hands it over.
    void quad(const Rect& r, const Color4B& c, const Texture* t) {
        const float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
        std::vector<Vertex> v = {{{x0, y0}, {0, 1}, c}, {{x1, y0}, {1, 1}, c}, {{x0, y1}, {0, 0}, c}, {{x1, y1}, {1, 0}, c}};
        DrawState st;
        st.texture = t;
        renderer_->drawTriangles(Affine::identity(), v, {0, 1, 2, 2, 1, 3}, st);
    }
    std::vector<uint8_t> finish() {
        renderer_->endFrame();
        std::vector<uint8_t> px;
        EXPECT_TRUE(renderer_->readPixels(px));
        return px;
    }
    static Color4B at(const std::vector<uint8_t>& px, int x, int yFromTop) {
        const size_t i = (static_cast<size_t>(yFromTop) * kW + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    View view_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::vector<Texture*> keep_;
};

TEST_F(OffscreenFrameTest, AnOpaquePictureOverTheWholeFrameHidesWhatWasDrawnBefore) {
    quad({0, 0, kW, kH}, {255, 0, 0, 255}, nullptr);
    quad({0, 0, kW, kH}, {255, 255, 255, 255}, picture(kW, kH, 255));
    quad({4, 4, 8, 8}, {0, 0, 255, 255}, nullptr);  // drawn after: stays
    const auto px = finish();
    EXPECT_EQ(at(px, 30, 10).g, 220);
    EXPECT_EQ(at(px, 30, 10).r, 10);
    EXPECT_EQ(at(px, 6, kH - 6).b, 255) << "what comes after the cover is drawn";
}

TEST_F(OffscreenFrameTest, APictureThatLetsAnythingThroughHidesNothing) {
    struct Through {
        const char* name;
        Rect rect;
        uint8_t texelAlpha;
        uint8_t opacity;
        int seeX, seeYFromTop;  // a pixel where the red under it shows
    };
    const Through cases[] = {
        // Half a point short at the top: its corner and size cut down, the last row is not drawn.
        {"a row short", {0, 0, kW, kH - 0.5f}, 255, 255, 20, kH - 1},
        {"a column short", {1.5f, 0, kW, kH}, 255, 255, 0, 20},
        {"see-through texels", {0, 0, kW, kH}, 128, 255, 20, 20},
        {"faded", {0, 0, kW, kH}, 255, 200, 20, 20},
    };
    for (const Through& c : cases) {
        SetUp();
        quad({0, 0, kW, kH}, {255, 0, 0, 255}, nullptr);
        quad(c.rect, {255, 255, 255, c.opacity}, picture(kW, kH, c.texelAlpha));
        const auto px = finish();
        EXPECT_GT(at(px, c.seeX, c.seeYFromTop).r, 10) << c.name;
    }
}

TEST_F(OffscreenFrameTest, GeometryOutsideAClipIsDroppedAndGeometryAtItsEdgeIsNot) {
    renderer_->pushClip(Affine::identity(), {10, 10, 20, 10});  // pixels 10..29 across, rows 16..25 from the top
    quad({40, 10, 10, 10}, {255, 0, 0, 255}, nullptr);          // wholly to the right
    quad({29.5f, 12, 10, 4}, {0, 255, 0, 255}, nullptr);        // reaches into the clip's last column
    quad({0, 19, 12, 10}, {0, 0, 255, 255}, nullptr);           // reaches into its top row
    renderer_->popClip();
    const auto px = finish();
    EXPECT_EQ(at(px, 29, kH - 14).g, 255) << "the last column inside the clip";
    EXPECT_EQ(at(px, 10, kH - 20).b, 255) << "the top row inside the clip";
    EXPECT_NE(at(px, 45, kH - 15).r, 255) << "outside the clip nothing shows";
}

TEST_F(OffscreenFrameTest, StackedDimLayersComeOutAsSdlDrawsThemOneByOne) {
    const Color4B dims[] = {{0, 0, 0, 150}, {0, 0, 0, 200}, {30, 60, 90, 100}};
    quad({10, 5, 20, 20}, {200, 180, 40, 255}, nullptr);
    for (const Color4B& d : dims) quad({0, 0, kW, kH}, d, nullptr);
    const auto px = finish();

    // The same through SDL alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 51, 102, 153, 255);
    SDL_RenderClear(r);
    auto fill = [&](float x, float y, float w, float h, const Color4B& c) {
        const SDL_Color k{c.r, c.g, c.b, c.a};
        SDL_Vertex v[4] = {{{x, y + h}, k, {0, 0}}, {{x + w, y + h}, k, {0, 0}}, {{x, y}, k, {0, 0}}, {{x + w, y}, k, {0, 0}}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
    };
    fill(10, kH - 25, 20, 20, {200, 180, 40, 255});
    for (const Color4B& d : dims) fill(0, 0, kW, kH, d);
    SDL_RenderFlush(r);
    std::vector<uint8_t> want(static_cast<uint8_t*>(s->pixels), static_cast<uint8_t*>(s->pixels) + px.size());
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    EXPECT_TRUE(want == px);
}

}  // namespace

// An output of another size than the view's frame (a screenshot at a size, a resized window)
// shows the whole frame at the largest scale that fits, centred between bars of the clear colour,
// and its pixels lead back to the frame's for input.
TEST(OffscreenOutputFit, TheFrameFillsTheOutputAtOneScaleBetweenBars) {
    View view;
    view.setFrameSize({kW, kH});
    view.setDesignResolutionSize(kW, kH, ResolutionPolicy::EXACT_FIT);
    struct Case {
        const char* what;
        int w, h;
        float scale;
        int left, top;  // the frame's corner on the output
    } cases[] = {
        {"the frame's own size", kW, kH, 1, 0, 0},
        {"three times the frame", 3 * kW, 3 * kH, 3, 0, 0},
        {"taller than the frame", 3 * kW, 4 * kH, 3, 0, kH / 2},
        {"wider than the frame", 4 * kW, 3 * kH, 3, kW / 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = SdlRenderer::createOffscreen(c.w, c.h);
        ASSERT_TRUE(r);
        r->beginFrame(view, Color4F(0, 0, 1, 1));
        EXPECT_FLOAT_EQ(r->pixelsPerPoint(), c.scale);
        r->drawSolidRect(Affine::identity(), Rect(0, 0, kW, kH), Color4B::RED);
        r->endFrame();
        std::vector<uint8_t> px;
        ASSERT_TRUE(r->readPixels(px));
        const auto red = [&](int x, int y) { return px[(static_cast<size_t>(y) * c.w + x) * 4] == 255; };
        const int right = c.left + static_cast<int>(kW * c.scale) - 1, bottom = c.top + static_cast<int>(kH * c.scale) - 1;
        EXPECT_TRUE(red(c.left, c.top));
        EXPECT_TRUE(red(right, bottom));
        // Outside the frame's place, the clear colour (or nothing: the output's own edge).
        EXPECT_TRUE(c.left == 0 || !red(c.left - 1, c.top)) << "a bar at the left";
        EXPECT_TRUE(c.top == 0 || !red(c.left, c.top - 1)) << "a bar at the top";
        EXPECT_TRUE(right + 1 == c.w || !red(right + 1, bottom)) << "a bar at the right";
        EXPECT_TRUE(bottom + 1 == c.h || !red(right, bottom + 1)) << "a bar at the bottom";
        const Vec2 corner = r->outputToFrame({static_cast<float>(c.left), static_cast<float>(c.top)}, view.getFrameSize());
        const Vec2 middle = r->outputToFrame({c.w / 2.0f, c.h / 2.0f}, view.getFrameSize());
        EXPECT_FLOAT_EQ(corner.x, 0);
        EXPECT_FLOAT_EQ(corner.y, 0);
        EXPECT_FLOAT_EQ(middle.x, kW / 2.0f);
        EXPECT_FLOAT_EQ(middle.y, kH / 2.0f);
    }
}
