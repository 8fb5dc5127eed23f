// The row loop for screen-aligned rectangles against SDL's own software geometry: the same
// rectangle over the same random frame must come out the same byte for byte, and anything
// that is not such a rectangle must be left to SDL.
#include "engine/render/SoftwareQuad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/visuals/Texture.h"

namespace {

using eng::AutoreleasePool;
using eng::SoftwareQuad;
using eng::StretchCache;
using eng::Texture;

constexpr int kW = 120, kH = 80;

struct Case {
    const char* name;
    float x, y, w, h;  // pixel rectangle
    SDL_Color color;
    bool textured;
    bool smooth;        // the texture samples smoothly when stretched
    bool copyOrder;     // the sprite's vertex order (else the skeleton's)
    float u0, v0, u1, v1;
};

// The vertices and indices the game hands over: node space is y-up, so the first corner is
// the bottom-left one on screen.
void geometry(const Case& c, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    const float l = c.x, r = c.x + c.w, t = c.y, b = c.y + c.h;
    if (c.copyOrder) {
        v = {{{l, b}, c.color, {c.u0, c.v1}}, {{r, b}, c.color, {c.u1, c.v1}},
             {{l, t}, c.color, {c.u0, c.v0}}, {{r, t}, c.color, {c.u1, c.v0}}};
        idx = {0, 1, 2, 2, 1, 3};
    } else {
        v = {{{l, b}, c.color, {c.u0, c.v1}}, {{r, b}, c.color, {c.u1, c.v1}},
             {{r, t}, c.color, {c.u1, c.v0}}, {{l, t}, c.color, {c.u0, c.v0}}};
        idx = {0, 1, 2, 2, 3, 0};
    }
}

class SoftwareQuadTest : public testing::Test {
protected:
    void SetUp() override {
        std::mt19937 rng(11);
        texels_.resize(static_cast<size_t>(kTexW) * kTexH * 4);
        for (auto& b : texels_) b = static_cast<uint8_t>(rng());
        // Opaque and clear texels take their own branches.
        for (size_t i = 0; i < texels_.size() / 4; ++i)
            if (i % 5 == 0) texels_[i * 4 + 3] = 255;
            else if (i % 7 == 0) texels_[i * 4 + 3] = 0;
        frame_.resize(static_cast<size_t>(kW) * kH * 4);
        for (auto& b : frame_) b = static_cast<uint8_t>(rng());
    }
    void TearDown() override {
        for (Texture* t : keep_) t->release();
        AutoreleasePool::instance().drain();  // no frame runs here to drain the pictures' own reference
    }
    Texture* texture(bool smooth) {
        Texture* t = Texture::create(kTexW, kTexH, texels_);
        if (!smooth) t->setAliasTexParameters();
        t->retain();
        keep_.push_back(t);
        return t;
    }
    // What SDL's software renderer makes of the geometry over the random frame.
    std::vector<uint8_t> bySdl(const Case& c, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx,
                               const SDL_Rect* clip) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        std::memcpy(s->pixels, frame_.data(), frame_.size());
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        SDL_Texture* t = nullptr;
        if (c.textured) {
            t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTexW, kTexH);
            SDL_UpdateTexture(t, nullptr, texels_.data(), kTexW * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, c.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        if (clip) SDL_RenderSetClipRect(r, clip);
        SDL_RenderGeometry(r, t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        SDL_RenderFlush(r);
        std::vector<uint8_t> out(static_cast<uint8_t*>(s->pixels), static_cast<uint8_t*>(s->pixels) + frame_.size());
        if (t) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
        return out;
    }
    std::vector<uint8_t> byRows(const Case& c, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx,
                                const SDL_Rect* clip) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        std::memcpy(s->pixels, frame_.data(), frame_.size());
        std::vector<SoftwareQuad> quads;
        EXPECT_TRUE(SoftwareQuad::allRectangles(v, idx, quads));
        const Texture* t = c.textured ? texture(c.smooth) : nullptr;
        for (const SoftwareQuad& q : quads)
            if (q.stretchedCopy(t)) {
                EXPECT_FALSE(q.clipped(s, clip)) << "a cut stretch is SDL's to draw";
            }
        for (const SoftwareQuad& q : quads) q.draw(s, clip, t, stretched_);
        std::vector<uint8_t> out(static_cast<uint8_t*>(s->pixels), static_cast<uint8_t*>(s->pixels) + frame_.size());
        SDL_FreeSurface(s);
        return out;
    }
    static std::string firstDifference(const std::vector<uint8_t>& want, const std::vector<uint8_t>& got) {
        for (size_t i = 0; i < want.size(); ++i)
            if (want[i] != got[i]) {
                const size_t p = i / 4;
                return "pixel " + std::to_string(p % kW) + "," + std::to_string(p / kW) + " channel " +
                       std::to_string(i % 4) + ": SDL " + std::to_string(want[i]) + ", rows " + std::to_string(got[i]);
            }
        return "";
    }

    static constexpr int kTexW = 37, kTexH = 23;
    std::vector<uint8_t> texels_, frame_;
    std::vector<Texture*> keep_;
    StretchCache stretched_;
};

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kTint{161, 40, 239, 130};
constexpr SDL_Color kDim{0, 0, 0, 150};

TEST_F(SoftwareQuadTest, MatchesSdlByteForByte) {
    const Case cases[] = {
        {"full-frame dim", 0, 0, kW, kH, kDim, false, false, true, 0, 0, 1, 1},
        {"opaque flat colour", 10, 8, 40, 20, {20, 200, 90, 255}, false, false, true, 0, 0, 1, 1},
        {"fractional flat colour", 12.6f, 7.3f, 33.8f, 41.9f, kTint, false, false, true, 0, 0, 1, 1},
        {"flat colour past the frame", -6.5f, 60.2f, 140, 30, kTint, false, false, true, 0, 0, 1, 1},
        {"flat colour, skeleton order", 12.6f, 7.3f, 33.8f, 41.9f, kTint, false, false, false, 0, 0, 1, 1},
        {"picture at its size", 20, 10, kTexW, kTexH, kWhite, true, true, true, 0, 0, 1, 1},
        {"picture at its size, fractional place", 20.7f, 10.4f, kTexW, kTexH, kWhite, true, true, true, 0, 0, 1, 1},
        {"tinted picture at its size", 20, 10, kTexW, kTexH, kTint, true, true, true, 0, 0, 1, 1},
        {"picture past the frame", 100, 70, kTexW, kTexH, kWhite, true, true, true, 0, 0, 1, 1},
        {"sharp picture stretched", 5.5f, 3.25f, 86.9f, 40.7f, kWhite, true, false, true, 0, 0, 1, 1},
        {"sharp tinted picture shrunk", 5, 3, 20.4f, 11.2f, kTint, true, false, true, 0, 0, 1, 1},
        {"smooth picture stretched", 8, 4, 80, 51, kWhite, true, true, true, 0, 0, 1, 1},
        {"smooth tinted picture shrunk", 8, 4, 25, 14, kTint, true, true, true, 0, 0, 1, 1},
        {"smooth atlas region stretched", 8, 4, 60, 50, kWhite, true, true, true, 10.0f / kTexW, 5.0f / kTexH,
         30.0f / kTexW, 17.0f / kTexH},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        geometry(c, v, idx);
        EXPECT_EQ(firstDifference(bySdl(c, v, idx, nullptr), byRows(c, v, idx, nullptr)), "") << c.name;
    }
}

TEST_F(SoftwareQuadTest, AClipKeepsTheSameBytesInsideAndTheFrameOutside) {
    const SDL_Rect clip{30, 20, 50, 30};
    const Case cases[] = {
        {"dim", 0, 0, kW, kH, kDim, false, false, true, 0, 0, 1, 1},
        {"picture at its size", 20.7f, 10.4f, kTexW, kTexH, kTint, true, true, true, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        geometry(c, v, idx);
        EXPECT_EQ(firstDifference(bySdl(c, v, idx, &clip), byRows(c, v, idx, &clip)), "") << c.name;
    }
}

TEST_F(SoftwareQuadTest, ACutStretchedCopyIsLeftToSdl) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect clip{30, 20, 50, 30};
    struct Seen {
        const char* name;
        Case c;
        bool clipped;
    };
    const Seen seen[] = {
        {"inside", {"", 5, 3, 60, 40, kWhite, true, false, true, 0, 0, 1, 1}, false},
        {"past the frame", {"", 100, 3, 60, 40, kWhite, true, false, true, 0, 0, 1, 1}, true},
        {"across the clip", {"", 5, 3, 60, 40, kWhite, true, false, true, 0, 0, 1, 1}, true},
    };
    for (const Seen& e : seen) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        geometry(e.c, v, idx);
        std::vector<SoftwareQuad> quads;
        ASSERT_TRUE(SoftwareQuad::allRectangles(v, idx, quads));
        EXPECT_TRUE(quads[0].stretchedCopy(texture(false))) << e.name;
        EXPECT_EQ(quads[0].clipped(s, std::string(e.name) == "across the clip" ? &clip : nullptr), e.clipped) << e.name;
    }
    SDL_FreeSurface(s);
}

TEST_F(SoftwareQuadTest, LeavesEverythingButScreenAlignedRectanglesToSdl) {
    const Case plain{"", 10, 10, 40, 20, kWhite, true, true, true, 0, 0, 1, 1};
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    std::vector<SoftwareQuad> quads;
    auto recognised = [&] { return SoftwareQuad::allRectangles(v, idx, quads); };

    geometry(plain, v, idx);
    EXPECT_TRUE(recognised());

    geometry(plain, v, idx);
    v[3].position = {52, 12};  // a corner off the axes: turned or skewed
    EXPECT_FALSE(recognised()) << "turned";

    geometry(plain, v, idx);
    v[1].color = {255, 0, 0, 255};  // coloured per corner
    EXPECT_FALSE(recognised()) << "uneven colour";

    geometry(plain, v, idx);
    std::swap(v[0].tex_coord, v[1].tex_coord);  // mirrored
    std::swap(v[2].tex_coord, v[3].tex_coord);
    EXPECT_FALSE(recognised()) << "mirrored";

    geometry(plain, v, idx);
    std::swap(v[0].tex_coord, v[3].tex_coord);  // texture turned a quarter
    EXPECT_FALSE(recognised()) << "turned texture";

    geometry(plain, v, idx);
    idx = {0, 1, 2, 0, 1, 3};  // both triangles on one side: they overlap, one corner uncovered
    EXPECT_FALSE(recognised()) << "overlapping triangles";

    geometry(plain, v, idx);
    idx = {0, 1, 2, 2, 1, 7};
    EXPECT_FALSE(recognised()) << "index past the vertices";

    geometry(plain, v, idx);
    idx.resize(3);
    EXPECT_FALSE(recognised()) << "a lone triangle";
}

TEST_F(SoftwareQuadTest, AStretchedFrameIsNineRectangles) {
    // The layout a stretched frame hands over: a 4 x 4 grid of corners, y-up, two triangles a cell.
    std::vector<SDL_Vertex> v;
    const float xs[4] = {10, 14, 50, 54}, ys[4] = {60, 56, 20, 16};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v.push_back({{xs[i], ys[j]}, kWhite, {i / 3.0f, 1 - j / 3.0f}});
    std::vector<int> idx;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int a = j * 4 + i, b = a + 1, c = a + 4, d = c + 1;
            idx.insert(idx.end(), {a, b, c, c, b, d});
        }
    std::vector<SoftwareQuad> quads;
    ASSERT_TRUE(SoftwareQuad::allRectangles(v, idx, quads));
    EXPECT_EQ(quads.size(), 9u);
}

TEST_F(SoftwareQuadTest, StretchedPicturesAreMadeOnceAndDroppedWithTheirTexture) {
    Texture* t = texture(true);
    const SDL_Rect all{0, 0, kTexW, kTexH};
    const std::vector<uint8_t>* first = stretched_.picture(t, all, 80, 50);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), 80u * 50u * 4u);
    EXPECT_EQ(stretched_.picture(t, all, 80, 50), first) << "the same size is kept, not made again";
    EXPECT_NE(stretched_.picture(t, all, 81, 50), first);
    EXPECT_EQ(stretched_.bytes(), (80u * 50u + 81u * 50u) * 4u);
    stretched_.forget(t->getId());
    EXPECT_EQ(stretched_.bytes(), 0u);
}

TEST_F(SoftwareQuadTest, TheStretchCacheStaysWithinItsBound) {
    Texture* t = texture(true);
    const SDL_Rect all{0, 0, kTexW, kTexH};
    // Full-frame backdrops at many sizes: the oldest go.
    for (int w = 400; w < 440; ++w) ASSERT_NE(stretched_.picture(t, all, w, 1000), nullptr);
    EXPECT_LE(stretched_.bytes(), StretchCache::kMaxBytes);
    EXPECT_GT(stretched_.bytes(), 0u);
}

}  // namespace
