#pragma once
// One screen-aligned rectangle drawn straight into an RGBA surface. SDL's software renderer
// spends 10-35 ns a pixel on geometry, so a full-screen dim layer or a large backdrop costs over
// a millisecond; nearly everything the game draws is a sprite, a label, a stretched frame or a
// skeleton piece, all screen-aligned rectangles, which need a plain row loop. Edges, texel
// choice and blending follow what SDL itself makes of the same rectangle (its rectangle copy
// for the sprite vertex order, its triangles for others), so a frame looks the same whichever
// path drew a piece. Two things it draws by rules of its own, where SDL's differ from piece to
// piece: a mirrored picture is its unmirrored twin's pixels turned round (SDL sends it down its
// triangles, unfiltered and a pixel off), and a stretched picture cut by the frame or a clip
// shows what it shows whole (SDL stretches the part it shows from a region of its own rounding,
// so a backdrop sliding past the frame's edge would shift under the cut).
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/render/StretchCache.h"

namespace eng {

class Texture;

class SoftwareQuad {
public:
    // The rectangle two triangles (`first`, six indices) make over pixel-space vertices, or
    // false when they make anything else: rotated or skewed, unevenly coloured, a texture
    // mapped other than along the axes, or triangles that do not share a diagonal.
    static bool fromTriangles(const std::vector<SDL_Vertex>& vertices, const int* first, SoftwareQuad& out);
    // The rectangles every six indices make (sprites: one; stretched frames: nine), or false
    // when any does not make one.
    static bool allRectangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                              std::vector<SoftwareQuad>& out);
    // A picture drawn larger or smaller than its texels in the renderer's own copy order (which
    // it filters when the texture samples smoothly).
    bool stretchedCopy(const Texture* texture) const;
    // Shown mirrored across or upside down.
    bool mirrored() const { return flipX_ || flipY_; }
    // The texels, the place and the mirroring a picture in the copy order hands to the
    // renderer's own rectangle copy, so that SDL draws a mirrored one by its twin's rules; false
    // for anything else.
    bool copyRects(const Texture* texture, SDL_Rect& source, SDL_FRect& target, SDL_RendererFlip& flip) const;

    // True when the rectangle spans the whole surface.
    bool coversSurface(const SDL_Surface* surface) const;
    bool opaqueColor() const { return color_.a == 255; }
    const SDL_Color& color() const { return color_; }
    // The texels the rectangle shows of `texture`, at the size it shows them.
    using RegionKey = std::tuple<uint64_t, int, int, int, int, int, int>;
    RegionKey regionKey(const Texture* texture) const;
    // True when every texel the rectangle shows is opaque (a filtered stretch: as stretched).
    bool opaqueTexels(const Texture* texture, StretchCache& stretched) const;

    // A flat colour laid over each value a channel can hold, as one table per channel; tables
    // of colours laid one over another compose into one.
    using Tables = std::array<std::array<uint8_t, 256>, 4>;
    void flatTables(Tables& out) const;
    static void compose(Tables& first, const Tables& then);
    static void applyTables(SDL_Surface* surface, const Tables& tables);

    // Blends the rectangle "over" what `surface` (RGBA32) holds, inside `clip` when given;
    // `texture` null draws the flat colour; filtered stretches come from `stretched`.
    void draw(SDL_Surface* surface, const SDL_Rect* clip, const Texture* texture, StretchCache& stretched) const;

private:
    // The renderer's rectangle copy cuts the corner and the size down (never under a pixel);
    // its triangles cut both corners down. Down is down past the frame's left and top edges too,
    // where SDL cuts toward zero: a picture sliding off the frame then keeps moving a pixel at a
    // time, and the tile beside it still meets it edge to edge instead of covering its last column.
    static int cutDown(float v) { return static_cast<int>(std::floor(v)); }
    int pixelX() const { return cutDown(x0_); }
    int pixelY() const { return cutDown(y0_); }
    int pixelWidth() const { return copyOrder_ ? std::max(static_cast<int>(x1_ - x0_), 1) : cutDown(x1_) - cutDown(x0_); }
    int pixelHeight() const { return copyOrder_ ? std::max(static_cast<int>(y1_ - y0_), 1) : cutDown(y1_) - cutDown(y0_); }
    void texelRect(const Texture* texture, int& sx, int& sy, int& sw, int& sh) const;
    // The tables over pixels [x0, x1) of row `y` (RGBA32, little-endian words).
    static void applyTables(SDL_Surface* surface, int y, int x0, int x1, const Tables& tables);

    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // pixel corners, x0 < x1 and y0 < y1
    float u0_ = 0, v0_ = 0, u1_ = 0, v1_ = 0;  // the texture's region, u0 < u1 and v0 < v1
    SDL_Color color_{};
    bool copyOrder_ = false;
    bool flipX_ = false, flipY_ = false;  // the texture runs against the axes
};

}  // namespace eng
