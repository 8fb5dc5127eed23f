/*
 * Builds a mesh that covers only the part of a sprite matching the percentage and draws it with
 * the sprite's own draw state. The sprite is retained but not added as a child, so it appears only
 * through this node's draw(). geometry() works in a unit square with y pointing up and maps each
 * point onto the sprite's quad, which lets the bar and radial shapes ignore the sprite's real
 * size. The mesh is rebuilt on every draw, so changes to settings need no invalidation.
 */
#include "engine/visuals/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/visuals/Sprite.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    p->initWithSprite(sprite);
    p->autorelease();
    return p;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    anchor_ = {0.5f, 0.5f};
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setPercentage(float p) {
    // std::clamp would let NaN through, since its comparisons with NaN are false.
    if (std::isnan(p)) p = 0;
    percentage_ = std::clamp(p, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& m) { midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)}; }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained before the old one is released, in case the old one is what keeps
    // it alive.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    // The size is copied here only. If the sprite's size changes later, the node keeps the old
    // one, and setting the same sprite again returns early.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

namespace {
// Where a ray from `c` at `deg` clockwise from straight up leaves the unit square.
Vec2 exitPoint(const Vec2& c, float deg) {
    float rad = degToRad(deg);
    // Sine goes to x and cosine to y because the angle starts at straight up and runs clockwise:
    // 90 degrees points right.
    Vec2 d{std::sin(rad), std::cos(rad)};
    // Takes the nearest of the walls the ray faces. The small thresholds skip a wall the ray runs
    // parallel to, where rounding leaves a tiny non-zero component. From (0.5, 0.5) at 90 degrees,
    // t is 0.5 and the exit is (1, 0.5).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

// Clockwise angle from straight up, 0..360.
float clockAngle(const Vec2& c, const Vec2& p) {
    // The atan2 arguments are swapped to measure from the vertical. The corner (0, 1) seen from
    // the centre gives -45, returned as 315.
    float a = radToDeg(std::atan2(p.x - c.x, p.y - c.y));
    return a < 0 ? a + 360 : a;
}
}  // namespace

void ProgressTimer::geometry(std::vector<Vertex>& v, std::vector<int>& idx) const {
    v.clear();
    idx.clear();
    if (!sprite_ || percentage_ <= 0) return;
    Vertex q[4];
    sprite_->quad(q);
    const Color3B& sc = sprite_->getDisplayedColor();
    // The sprite is not a child, so the timer's own tint and opacity are multiplied in here, as
    // fractions of 255.
    Color4B color(static_cast<uint8_t>(sc.r * displayedColor_.r / 255), static_cast<uint8_t>(sc.g * displayedColor_.g / 255),
                  static_cast<uint8_t>(sc.b * displayedColor_.b / 255),
                  static_cast<uint8_t>(sprite_->getDisplayedOpacity() * displayedOpacity_ / 255));
    auto at = [&](float sx, float sy) {
        Vertex x = Sprite::lerpQuad(q, sx, sy);
        x.color = color;
        return x;
    };
    const float alpha = percentage_ / 100.0f;
    if (type_ == Type::BAR) {
        float lo[2], hi[2];
        const float rate[2] = {barChangeRate_.x, barChangeRate_.y}, mid[2] = {midpoint_.x, midpoint_.y};
        for (int i = 0; i < 2; ++i) {
            // An axis with rate 1 shrinks to alpha, one with rate 0 stays full. At 25 % and rate 1
            // the size is 0.25: midpoint 0 covers 0 to 0.25, midpoint 0.5 covers 0.375 to 0.625,
            // midpoint 1 covers 0.75 to 1.
            float size = 1 - std::clamp(rate[i], 0.0f, 1.0f) * (1 - alpha);
            lo[i] = mid[i] * (1 - size);
            hi[i] = lo[i] + size;
        }
        v = {at(lo[0], lo[1]), at(hi[0], lo[1]), at(lo[0], hi[1]), at(hi[0], hi[1])};
        idx = {0, 1, 2, 2, 1, 3};
        return;
    }
    // Radial: a fan from the midpoint through the square's corners inside the sweep.
    const Vec2 c = midpoint_;
    const float sweep = alpha * 360;
    auto pointAt = [&](float deg) { return reverse_ ? exitPoint(c, 360 - deg) : exitPoint(c, deg); };
    std::vector<Vec2> rim = {pointAt(0)};
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 k : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        float a = clockAngle(c, k);
        if (reverse_) a = 360 - a;
        // Both bounds are strict because the rays at 0 and at the sweep angle already supply the
        // end points; a corner lying exactly there would be added twice.
        if (a > 0 && a < sweep) corners.push_back({a, k});
    }
    // The fan needs its rim in sweep order, and the corner order changes with the midpoint and
    // with the direction.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [a, k] : corners) rim.push_back(k);
    rim.push_back(pointAt(sweep));
    v.push_back(at(c.x, c.y));
    for (const Vec2& p : rim) v.push_back(at(p.x, p.y));
    // Each triangle joins the midpoint to two neighbouring rim points. At 50 % from the centre the
    // rim is top, (1, 1), (1, 0) and bottom, which makes three triangles.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
}

void ProgressTimer::draw(DrawContext& ctx) {
    if (!ctx.renderer || !sprite_) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    geometry(v, idx);
    if (idx.empty()) return;
    ctx.renderer->drawTriangles(ctx.world, v, idx, sprite_->drawState());
}

void ProgressTimer::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", percentage_);
    out.emplace_back("percentage", buf);
    out.emplace_back("type", type_ == Type::BAR ? "bar" : "radial");
    if (sprite_) sprite_->describe(out);
}

}  // namespace eng
