#include "engine/render/SoftwareQuad.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/visuals/Texture.h"

namespace eng {

namespace {

bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
// v / 255 for any product of two bytes, without a division.
inline int div255(int v) { return (v + 1 + (v >> 8)) >> 8; }
bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool SoftwareQuad::fromTriangles(const std::vector<SDL_Vertex>& vertices, const int* first, SoftwareQuad& out) {
    int corner[4];
    int used = 0;
    for (int i = 0; i < 6; ++i) {
        const int v = first[i];
        if (v < 0 || static_cast<size_t>(v) >= vertices.size()) return false;
        if (std::find(corner, corner + used, v) != corner + used) continue;
        if (used == 4) return false;
        corner[used++] = v;
    }
    if (used != 4) return false;
    // Both triangles need three distinct corners.
    for (int t = 0; t < 6; t += 3)
        if (first[t] == first[t + 1] || first[t] == first[t + 2] || first[t + 1] == first[t + 2]) return false;

    const SDL_Vertex& a = vertices[static_cast<size_t>(corner[0])];
    float xs[2] = {a.position.x, a.position.x}, ys[2] = {a.position.y, a.position.y};
    for (int i = 1; i < 4; ++i) {
        const SDL_FPoint& p = vertices[static_cast<size_t>(corner[i])].position;
        if (!near(p.x, xs[0])) xs[1] = p.x;
        if (!near(p.y, ys[0])) ys[1] = p.y;
    }
    if (near(xs[0], xs[1]) || near(ys[0], ys[1])) return false;
    if (xs[0] > xs[1]) std::swap(xs[0], xs[1]);
    if (ys[0] > ys[1]) std::swap(ys[0], ys[1]);

    // Each vertex on its own corner (bit 0: right, bit 1: bottom), all one colour.
    const SDL_Vertex* at[4] = {nullptr, nullptr, nullptr, nullptr};
    int slotOf[4];
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = vertices[static_cast<size_t>(corner[i])];
        const bool right = near(v.position.x, xs[1]), bottom = near(v.position.y, ys[1]);
        if (!right && !near(v.position.x, xs[0])) return false;
        if (!bottom && !near(v.position.y, ys[0])) return false;
        const int slot = (right ? 1 : 0) | (bottom ? 2 : 0);
        if (at[slot] || !sameColor(v.color, a.color)) return false;
        at[slot] = &v;
        slotOf[i] = slot;
    }
    // The corner each triangle leaves out: the two must face each other across the diagonal.
    auto missing = [&](int t) {
        int mask = 0;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i)
                if (corner[i] == first[t + k]) mask |= 1 << slotOf[i];
        for (int s = 0; s < 4; ++s)
            if (!(mask & (1 << s))) return s;
        return -1;
    };
    const int m0 = missing(0), m1 = missing(3);
    if (m0 < 0 || m1 < 0 || (m0 ^ m1) != 3) return false;

    // The texture runs along the axes: u by column only, v by row only.
    const SDL_FPoint& tl = at[0]->tex_coord;
    const SDL_FPoint& tr = at[1]->tex_coord;
    const SDL_FPoint& bl = at[2]->tex_coord;
    const SDL_FPoint& br = at[3]->tex_coord;
    constexpr float kUv = 1e-6f;
    if (std::fabs(tl.x - bl.x) > kUv || std::fabs(tr.x - br.x) > kUv || std::fabs(tl.y - tr.y) > kUv ||
        std::fabs(bl.y - br.y) > kUv)
        return false;
    // A mirrored picture is its twin's texels the other way round; the twin's rules draw it.
    out.flipX_ = tl.x > tr.x;
    out.flipY_ = tl.y > bl.y;
    out.x0_ = xs[0];
    out.x1_ = xs[1];
    out.y0_ = ys[0];
    out.y1_ = ys[1];
    out.u0_ = std::min(tl.x, tr.x);
    out.u1_ = std::max(tl.x, tr.x);
    out.v0_ = std::min(tl.y, bl.y);
    out.v1_ = std::max(tl.y, bl.y);
    out.color_ = a.color;
    // Bottom-left, bottom-right, top-left, then top-left, bottom-right, top-right: the order the
    // renderer itself takes for a rectangle copy, which filters a stretched picture. A sprite
    // turned round by a negative scale hands its corners over in that order turned round with
    // it (one mirrored by its flag, in the order as it stands).
    static constexpr int kCopyOrder[6] = {2, 3, 0, 0, 3, 1};
    out.copyOrder_ = false;
    for (int turn = 0; turn < 4 && !out.copyOrder_; ++turn) {
        bool inOrder = true;
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 4; ++c)
                if (corner[c] == first[i] && (slotOf[c] ^ turn) != kCopyOrder[i]) inOrder = false;
        out.copyOrder_ = inOrder;
    }
    return true;
}

bool SoftwareQuad::copyRects(const Texture* texture, SDL_Rect& source, SDL_FRect& target, SDL_RendererFlip& flip) const {
    if (!texture || !copyOrder_) return false;
    texelRect(texture, source.x, source.y, source.w, source.h);
    target = {x0_, y0_, x1_ - x0_, y1_ - y0_};
    flip = static_cast<SDL_RendererFlip>((flipX_ ? SDL_FLIP_HORIZONTAL : 0) | (flipY_ ? SDL_FLIP_VERTICAL : 0));
    return true;
}

bool SoftwareQuad::stretchedCopy(const Texture* texture) const {
    if (!texture || !copyOrder_) return false;
    int sx, sy, sw, sh;
    texelRect(texture, sx, sy, sw, sh);
    return sw != pixelWidth() || sh != pixelHeight();
}

void SoftwareQuad::texelRect(const Texture* texture, int& sx, int& sy, int& sw, int& sh) const {
    const int tw = texture->getPixelsWide(), th = texture->getPixelsHigh();
    // Texel edges as the renderer takes them from the coordinates: each cut down.
    sx = std::clamp(static_cast<int>(u0_ * tw), 0, tw - 1);
    sy = std::clamp(static_cast<int>(v0_ * th), 0, th - 1);
    sw = std::clamp(static_cast<int>(u1_ * tw) - sx, 1, tw - sx);
    sh = std::clamp(static_cast<int>(v1_ * th) - sy, 1, th - sy);
}

bool SoftwareQuad::allRectangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                                 std::vector<SoftwareQuad>& out) {
    out.clear();
    if (indices.empty() || indices.size() % 6 != 0) return false;
    SoftwareQuad q;
    for (size_t i = 0; i < indices.size(); i += 6) {
        if (!fromTriangles(vertices, indices.data() + i, q)) return false;
        out.push_back(q);
    }
    return true;
}

bool SoftwareQuad::coversSurface(const SDL_Surface* surface) const {
    return pixelX() <= 0 && pixelY() <= 0 && pixelX() + pixelWidth() >= surface->w && pixelY() + pixelHeight() >= surface->h;
}

SoftwareQuad::RegionKey SoftwareQuad::regionKey(const Texture* texture) const {
    int sx, sy, sw, sh;
    texelRect(texture, sx, sy, sw, sh);
    return {texture->getId(), sx, sy, sw, sh, pixelWidth(), pixelHeight()};
}

bool SoftwareQuad::opaqueTexels(const Texture* texture, StretchCache& stretched) const {
    int sx, sy, sw, sh;
    texelRect(texture, sx, sy, sw, sh);
    const uint8_t* texels = texture->pixels().data();
    int stride = texture->getPixelsWide();
    if (texture->isAntialiased() && stretchedCopy(texture)) {
        const std::vector<uint8_t>* picture = stretched.picture(texture, {sx, sy, sw, sh}, pixelWidth(), pixelHeight());
        if (!picture) return false;
        texels = picture->data();
        stride = pixelWidth();
        sx = sy = 0;
        sw = pixelWidth();
        sh = pixelHeight();
    }
    for (int y = sy; y < sy + sh; ++y) {
        const uint8_t* t = texels + (static_cast<ptrdiff_t>(y) * stride + sx) * 4 + 3;
        for (int x = 0; x < sw; ++x, t += 4)
            if (*t != 255) return false;
    }
    return true;
}

void SoftwareQuad::flatTables(Tables& out) const {
    // SDL's rectangle fill divides by 255, its triangles shift by 8.
    const int ca = color_.a, ia = 255 - ca;
    const int mod[4] = {color_.r, color_.g, color_.b, 255};
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v) {
            if (ca == 255) out[c][v] = static_cast<uint8_t>(mod[c]);
            else if (copyOrder_) out[c][v] = static_cast<uint8_t>(mod[c] * ca / 255 + v * ia / 255);
            else out[c][v] = static_cast<uint8_t>(((mod[c] * ca) >> 8) + ((v * ia) >> 8));
        }
}

void SoftwareQuad::compose(Tables& first, const Tables& then) {
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v) first[c][v] = then[c][first[c][v]];
}

void SoftwareQuad::applyTables(SDL_Surface* surface, const Tables& tables) {
    for (int y = 0; y < surface->h; ++y) applyTables(surface, y, 0, surface->w, tables);
}

void SoftwareQuad::applyTables(SDL_Surface* surface, int y, int x0, int x1, const Tables& t) {
    // A pixel at a time as one word: one load and one store for its four channels.
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch) + x0;
    for (int x = x0; x < x1; ++x, ++d) {
        uint32_t p;
        std::memcpy(&p, d, 4);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        p = t[0][p & 0xff] | static_cast<uint32_t>(t[1][(p >> 8) & 0xff]) << 8 |
            static_cast<uint32_t>(t[2][(p >> 16) & 0xff]) << 16 | static_cast<uint32_t>(t[3][p >> 24]) << 24;
#else
        p = t[3][p & 0xff] | static_cast<uint32_t>(t[2][(p >> 8) & 0xff]) << 8 |
            static_cast<uint32_t>(t[1][(p >> 16) & 0xff]) << 16 | static_cast<uint32_t>(t[0][p >> 24]) << 24;
#endif
        std::memcpy(d, &p, 4);
    }
}

void SoftwareQuad::draw(SDL_Surface* surface, const SDL_Rect* clip, const Texture* texture, StretchCache& stretched) const {
    // Whole pixels as the renderer's rectangles take them: the corner and the size each cut
    // down, never narrower than one pixel.
    const int px0 = pixelX(), py0 = pixelY();
    const int pw = pixelWidth(), ph = pixelHeight();
    if (pw <= 0 || ph <= 0) return;
    int cx0 = std::max(px0, 0), cy0 = std::max(py0, 0);
    int cx1 = std::min(px0 + pw, surface->w), cy1 = std::min(py0 + ph, surface->h);
    if (clip) {
        cx0 = std::max(cx0, clip->x);
        cy0 = std::max(cy0, clip->y);
        cx1 = std::min(cx1, clip->x + clip->w);
        cy1 = std::min(cy1, clip->y + clip->h);
    }
    if (cx1 <= cx0 || cy1 <= cy0) return;

    auto* base = static_cast<uint8_t*>(surface->pixels);
    const int pitch = surface->pitch;
    const int cr = color_.r, cg = color_.g, cb = color_.b, ca = color_.a;

    if (!texture) {
        if (ca == 255) {
            const uint8_t bytes[4] = {static_cast<uint8_t>(cr), static_cast<uint8_t>(cg), static_cast<uint8_t>(cb), 255};
            uint32_t px;
            std::memcpy(&px, bytes, 4);
            for (int y = cy0; y < cy1; ++y) {
                auto* d = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * pitch) + cx0;
                std::fill(d, d + (cx1 - cx0), px);
            }
            return;
        }
        Tables over;
        flatTables(over);
        for (int y = cy0; y < cy1; ++y) applyTables(surface, y, cx0, cx1, over);
        return;
    }

    const uint8_t* texels = texture->pixels().data();
    int stride = texture->getPixelsWide();
    int sx, sy, sw, sh;
    texelRect(texture, sx, sy, sw, sh);
    // A filtered stretch is made once at its drawn size and laid down texel for pixel.
    if (texture->isAntialiased() && stretchedCopy(texture)) {
        const std::vector<uint8_t>* picture = stretched.picture(texture, {sx, sy, sw, sh}, pw, ph);
        if (!picture) return;
        texels = picture->data();
        stride = pw;
        sx = sy = 0;
        sw = pw;
        sh = ph;
    }
    // The texel region the corners name, stepped in 16.16 from each pixel's centre (the
    // renderer's copy) or its corner (its triangles). A mirrored picture's pixel k shows what its
    // twin's pixel (size - 1 - k) shows.
    const int64_t incx = (static_cast<int64_t>(sw) << 16) / pw, incy = (static_cast<int64_t>(sh) << 16) / ph;
    const int64_t startx = copyOrder_ ? incx / 2 : 0, starty = copyOrder_ ? incy / 2 : 0;
    auto twinColumn = [&](int x) { return flipX_ ? pw - 1 - (x - px0) : x - px0; };
    auto twinRow = [&](int y) { return flipY_ ? ph - 1 - (y - py0) : y - py0; };
    thread_local std::vector<int> columns;
    columns.resize(static_cast<size_t>(cx1 - cx0));
    for (int x = cx0; x < cx1; ++x)
        columns[static_cast<size_t>(x - cx0)] =
            std::min(sx + static_cast<int>((twinColumn(x) * incx + startx) >> 16), sx + sw - 1) * 4;
    // An untinted picture at its size blends as the renderer's plain copy does, the others as
    // its general copy.
    const bool plain = cr == 255 && cg == 255 && cb == 255 && ca == 255 && sw == pw && sh == ph;
    uint8_t tint[4][256];
    if (!plain) {
        const int mod[4] = {cr, cg, cb, ca};
        for (int c = 0; c < 4; ++c)
            for (int v = 0; v < 256; ++v) tint[c][v] = static_cast<uint8_t>(v * mod[c] / 255);
    }
    for (int y = cy0; y < cy1; ++y) {
        uint8_t* d = base + static_cast<ptrdiff_t>(y) * pitch + cx0 * 4;
        const int ty = std::min(sy + static_cast<int>((twinRow(y) * incy + starty) >> 16), sy + sh - 1);
        const uint8_t* row = texels + static_cast<ptrdiff_t>(ty) * stride * 4;
        const int* column = columns.data();
        if (plain) {
            for (int x = cx0; x < cx1; ++x, d += 4) {
                const uint8_t* t = row + *column++;
                const int a = t[3];
                if (a == 0) continue;
                if (a == 255) {
                    d[0] = t[0];
                    d[1] = t[1];
                    d[2] = t[2];
                    d[3] = 255;
                    continue;
                }
                const int ia = 255 - a;
                d[0] = static_cast<uint8_t>(((t[0] * a) >> 8) + ((d[0] * ia) >> 8));
                d[1] = static_cast<uint8_t>(((t[1] * a) >> 8) + ((d[1] * ia) >> 8));
                d[2] = static_cast<uint8_t>(((t[2] * a) >> 8) + ((d[2] * ia) >> 8));
                d[3] = static_cast<uint8_t>(((a * 255) >> 8) + ((d[3] * ia) >> 8));
            }
            continue;
        }
        for (int x = cx0; x < cx1; ++x, d += 4) {
            const uint8_t* t = row + *column++;
            // The opaque and the clear texel need no branch of their own here: the sums give
            // the texel and the frame's own value.
            const int sa = tint[3][t[3]], ia = 255 - sa;
            d[0] = static_cast<uint8_t>(div255(tint[0][t[0]] * sa) + div255(ia * d[0]));
            d[1] = static_cast<uint8_t>(div255(tint[1][t[1]] * sa) + div255(ia * d[1]));
            d[2] = static_cast<uint8_t>(div255(tint[2][t[2]] * sa) + div255(ia * d[2]));
            d[3] = static_cast<uint8_t>(sa + div255(ia * d[3]));
        }
    }
}

}  // namespace eng
