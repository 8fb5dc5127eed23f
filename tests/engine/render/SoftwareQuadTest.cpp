// The row loop for screen-aligned rectangles against SDL's own software geometry: the same
// rectangle over the same random frame must come out the same byte for byte, and anything
// that is not such a rectangle must be left to SDL. Where SDL's rules differ from piece to
// piece (a mirrored picture, a stretched one cut by a clip) the row loop keeps one.
#include "engine/render/SoftwareQuad.h"

#include <gtest/gtest.h>

#include <cmath>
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
        {"flat colour past the frame", 6.5f, 60.2f, 140, 30, kTint, false, false, true, 0, 0, 1, 1},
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

TEST_F(SoftwareQuadTest, PastTheFramesLeftAndTopEdgesTheCornerIsCutDownToo) {
    // SDL cuts a corner left of or above the frame toward zero, a pixel right of or below where
    // the same cut puts it on the frame; the row loop cuts it down there too, so it draws as SDL
    // draws the rectangle from the whole pixel below its corner. (A stretched picture cut by the
    // frame is the whole stretch cut, below.)
    const Case cases[] = {
        {"flat colour", -6.5f, 60.2f, 140, 30, kTint, false, false, true, 0, 0, 1, 1},
        {"picture at its size", -20.7f, -10.4f, kTexW, kTexH, kWhite, true, true, true, 0, 0, 1, 1},
        {"flat colour, skeleton order", -12.6f, -7.3f, 33.8f, 41.9f, kTint, false, false, false, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v, whole;
        std::vector<int> idx;
        geometry(c, v, idx);
        Case snapped = c;
        snapped.x = std::floor(c.x);
        snapped.y = std::floor(c.y);
        if (!c.copyOrder) {  // the triangles cut the far corners down as well
            snapped.w = std::floor(c.x + c.w) - snapped.x;
            snapped.h = std::floor(c.y + c.h) - snapped.y;
        }
        std::vector<int> wholeIdx;
        geometry(snapped, whole, wholeIdx);
        EXPECT_EQ(firstDifference(bySdl(snapped, whole, wholeIdx, nullptr), byRows(c, v, idx, nullptr)), "") << c.name;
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

TEST_F(SoftwareQuadTest, ACutStretchedCopyShowsWhatItShowsWhole) {
    // SDL stretches the part of a cut picture it shows from a region of its own rounding, so the
    // picture would shift under the cut; the row loop lays the whole stretch and cuts it.
    const SDL_Rect clip{30, 20, 50, 30};
    const Case cases[] = {
        {"sharp, stretched", 5.5f, 3.25f, 86.9f, 40.7f, kWhite, true, false, true, 0, 0, 1, 1},
        {"smooth, stretched", 8, 4, 80, 51, kWhite, true, true, true, 0, 0, 1, 1},
        {"smooth, tinted, shrunk", 28.3f, 22.6f, 25, 14, kTint, true, true, true, 0, 0, 1, 1},
        {"smooth, mirrored", 8, 4, 80, 51, kWhite, true, true, true, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        geometry(c, v, idx);
        const std::vector<uint8_t> whole = byRows(c, v, idx, nullptr), cut = byRows(c, v, idx, &clip);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                const uint8_t* want = (inside ? whole.data() : frame_.data()) + (static_cast<size_t>(y) * kW + x) * 4;
                wrong += std::memcmp(want, cut.data() + (static_cast<size_t>(y) * kW + x) * 4, 4) != 0;
            }
        EXPECT_EQ(wrong, 0) << c.name << ": pixels unlike the whole picture's inside the clip, or drawn outside it";
    }
}

TEST_F(SoftwareQuadTest, AMirroredSpriteKeepsItsTwinsRules) {
    // A sprite mirrored by a negative scale hands its corners over turned round, one mirrored by
    // its flag hands its texture coordinates over turned round: either way it is still a
    // rectangle copy, filtered when stretched, as its twin is; a skeleton's piece stays one.
    const Case sprite{"", 8, 4, 80, 51, kWhite, true, true, true, 0, 0, 1, 1};
    const Case piece{"", 8, 4, 80, 51, kWhite, true, true, false, 0, 0, 1, 1};
    const Texture* t = texture(true);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    std::vector<SoftwareQuad> quads;
    auto copy = [&](const char* what) {
        EXPECT_TRUE(SoftwareQuad::allRectangles(v, idx, quads)) << what;
        return !quads.empty() && quads[0].stretchedCopy(t);
    };
    geometry(sprite, v, idx);
    EXPECT_TRUE(copy("twin"));
    geometry(sprite, v, idx);
    for (int i : {0, 2}) std::swap(v[static_cast<size_t>(i)].position, v[static_cast<size_t>(i + 1)].position);
    EXPECT_TRUE(copy("by its scale")) << "mirrored by its scale";
    EXPECT_TRUE(quads[0].mirrored());
    geometry(sprite, v, idx);
    for (int i : {0, 1}) std::swap(v[static_cast<size_t>(i)].position, v[static_cast<size_t>(i + 2)].position);
    EXPECT_TRUE(copy("upside down by its scale")) << "upside down by its scale";
    geometry({"", 8, 4, 80, 51, kWhite, true, true, true, 1, 0, 0, 1}, v, idx);
    EXPECT_TRUE(copy("by its flag")) << "mirrored by its flag";
    EXPECT_TRUE(quads[0].mirrored());
    geometry(piece, v, idx);
    for (auto& vertex : v) vertex.tex_coord.x = 1 - vertex.tex_coord.x;
    EXPECT_FALSE(copy("piece")) << "a mirrored skeleton piece";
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
    std::swap(v[0].tex_coord, v[1].tex_coord);  // mirrored: drawn here as its twin is
    std::swap(v[2].tex_coord, v[3].tex_coord);
    EXPECT_TRUE(recognised()) << "mirrored";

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
