/*
 * Changes a node's position, scale, rotation, opacity or colour over a fixed time, or just waits.
 * init stores the duration and the goal, startWithTarget captures the node's current value, and
 * update(t) sets the value for the fraction t of the way, so they must run in that order. Moves
 * and jumps also read the position back at each update to keep shifts made by others, while the
 * other changes work from the captured start alone. clone copies the goal and not the captured
 * start, so a copy can begin afresh on another node.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {

namespace {
// Blends in float so that a falling channel works too, then rounds to nearest: 200 to 100 at t =
// 0.25 gives 175. The clamp comes before the narrowing cast, since a t outside 0..1 could
// otherwise push the value out of byte range.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
// delta is the whole change at t = 1 and may exceed the byte range: 200 with a delta of 100 gives
// 250 at t = 0.5 and 255, not 300, at the end.
uint8_t addByte(uint8_t from, int delta, float t) {
    const float v = static_cast<float>(from) + static_cast<float>(delta) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

// --- DelayTime

DelayTime* DelayTime::create(float seconds) { return createWithInit<DelayTime>(seconds); }
DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

// --- MoveBy / MoveTo

MoveBy* MoveBy::create(float seconds, const Vec2& delta) { return createWithInit<MoveBy>(seconds, delta); }
bool MoveBy::init(float seconds, const Vec2& delta) {
    // When the duration is refused, init gives up before storing anything of its own. The other
    // init methods here keep to the same order.
    if (!initWithDuration(seconds)) return false;
    delta_ = delta;
    return true;
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal, so the first update sees a difference only if the node was moved in
    // between.
    start_ = previous_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (!target_) return;
    const Vec2 current = target_->getPosition();
    // With a delta of 100 from 0, t = 0.5 puts the node at 50. If another action shifts it to 60,
    // the next update finds a difference of 10, moves start_ to 10 and at t = 0.6 places the node
    // at 70.
    start_ += current - previous_;  // someone else moved the node: keep their change
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    // Remembers this action's own step; without it the next update would take that step for an
    // outside change and add it twice.
    previous_ = next;
}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float seconds, const Vec2& pos) { return createWithInit<MoveTo>(seconds, pos); }
bool MoveTo::init(float seconds, const Vec2& pos) {
    if (!initWithDuration(seconds)) return false;
    end_ = pos;
    return true;
}
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at each start, so a restarted action aims at end_ from wherever the node now
    // stands. The inherited update still keeps outside shifts: a node pushed by 10 on the way ends
    // 10 beyond end_.
    delta_ = end_ - target->getPosition();
}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

// --- JumpBy / JumpTo

JumpBy* JumpBy::create(float seconds, const Vec2& delta, float height, int jumps) {
    return createWithInit<JumpBy>(seconds, delta, height, jumps);
}
bool JumpBy::init(float seconds, const Vec2& delta, float height, int jumps) {
    if (!initWithDuration(seconds)) return false;
    delta_ = delta;
    height_ = height;
    // With 0 jumps the arc fraction would stay 0 and the node would slide without lift, so at
    // least one arc is made.
    jumps_ = std::max(jumps, 1);
    return true;
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // Each arc is a parabola over its share of the time, peaking at `height`.
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // 4f(1 - f) is 0 at both ends of an arc and 1 in the middle. With two jumps of height 40, t =
    // 0.125 gives f = 0.25 and a lift of 30, and t = 0.25 gives the full 40. From t = 1 on the
    // lift is held at 0, as a larger t would begin another arc.
    const float lift = t >= 1.0f ? 0.0f : height_ * 4.0f * frac * (1.0f - frac);
    const Vec2 current = target_->getPosition();
    // previous_ includes the lift, so the arc itself never leaks into start_.
    start_ += current - previous_;
    const Vec2 next = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(next);
    previous_ = next;
}
JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// Only the path is negated; the arcs keep their height and bend the same way as before.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float seconds, const Vec2& pos, float height, int jumps) {
    return createWithInit<JumpTo>(seconds, pos, height, jumps);
}
bool JumpTo::init(float seconds, const Vec2& pos, float height, int jumps) {
    // The delta depends on where the node stands, so zero is passed here and startWithTarget fills
    // in the real one.
    if (!JumpBy::init(seconds, Vec2::ZERO, height, jumps)) return false;
    end_ = pos;
    return true;
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}
JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

// --- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float seconds, float scale) { return createWithInit<ScaleTo>(seconds, scale, scale); }
ScaleTo* ScaleTo::create(float seconds, float sx, float sy) { return createWithInit<ScaleTo>(seconds, sx, sy); }
bool ScaleTo::init(float seconds, float sx, float sy) {
    if (!initWithDuration(seconds)) return false;
    endX_ = sx;
    endY_ = sy;
    return true;
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

// endX_/endY_ hold the factors here.
ScaleBy* ScaleBy::create(float seconds, float factor) { return createWithInit<ScaleBy>(seconds, factor, factor); }
ScaleBy* ScaleBy::create(float seconds, float fx, float fy) { return createWithInit<ScaleBy>(seconds, fx, fy); }
void ScaleBy::startWithTarget(Node* target) {
    // Skips ScaleTo's version, which would treat the factors as final scales. From scale 2 with a
    // factor of 1.5 the delta is 3 - 2 = 1, and the inherited update ends at 3.
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}
ScaleBy* ScaleBy::clone() const { return create(duration_, endX_, endY_); }
ScaleBy* ScaleBy::reverse() const {
    // The inverse of factor 4 is 0.25. A factor of 0 has no inverse, so 0 is used in place of a
    // division by zero.
    return create(duration_, endX_ != 0 ? 1.0f / endX_ : 0.0f, endY_ != 0 ? 1.0f / endY_ : 0.0f);
}

// --- RotateTo / RotateBy

RotateTo* RotateTo::create(float seconds, float degrees) { return createWithInit<RotateTo>(seconds, degrees); }
bool RotateTo::init(float seconds, float degrees) {
    if (!initWithDuration(seconds)) return false;
    end_ = degrees;
    return true;
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod leaves a value between -360 and 360, and the two tests fold it into -180..180. From 350
    // to 10 the raw difference is -340, which becomes +20, so the node ends at 370, the same
    // heading as 10. A half turn keeps the sign it has.
    diff_ = std::fmod(end_ - start_, 360.0f);
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}
RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateBy* RotateBy::create(float seconds, float degrees) { return createWithInit<RotateBy>(seconds, degrees); }
bool RotateBy::init(float seconds, float degrees) {
    if (!initWithDuration(seconds)) return false;
    angle_ = degrees;
    return true;
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    // The angle is not folded as in RotateTo, so 720 makes two full turns.
    if (target_) target_->setRotation(start_ + angle_ * t);
}
RotateBy* RotateBy::clone() const { return create(duration_, angle_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

// --- Fades

FadeTo* FadeTo::create(float seconds, uint8_t opacity) { return createWithInit<FadeTo>(seconds, opacity); }
bool FadeTo::init(float seconds, uint8_t opacity) {
    if (!initWithDuration(seconds)) return false;
    to_ = opacity;
    return true;
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}
FadeTo* FadeTo::clone() const { return create(duration_, to_); }

// Starts from the node's present opacity, as FadeTo reads it, and not from 0; a half-visible node
// only covers the rest.
FadeIn* FadeIn::create(float seconds) { return createWithInit<FadeIn>(seconds); }
FadeIn* FadeIn::clone() const { return create(duration_); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float seconds) { return createWithInit<FadeOut>(seconds); }
FadeOut* FadeOut::clone() const { return create(duration_); }
// Fades to full opacity, whatever the node had before the fade out.
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// --- Tints

TintTo* TintTo::create(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    return createWithInit<TintTo>(seconds, Color3B(r, g, b));
}
bool TintTo::init(float seconds, const Color3B& c) {
    if (!initWithDuration(seconds)) return false;
    to_ = c;
    return true;
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(float t) {
    if (target_)
        target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}
TintTo* TintTo::clone() const { return create(duration_, to_); }

TintBy* TintBy::create(float seconds, int dr, int dg, int db) { return createWithInit<TintBy>(seconds, dr, dg, db); }
bool TintBy::init(float seconds, int dr, int dg, int db) {
    if (!initWithDuration(seconds)) return false;
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return true;
}
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintBy::update(float t) {
    // Computed from from_ at each update, so clamping loses nothing along the way. Colour set by
    // others meanwhile is overwritten, and two tints at once do not add up as moves do.
    if (target_) target_->setColor({addByte(from_.r, dr_, t), addByte(from_.g, dg_, t), addByte(from_.b, db_, t)});
}
TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }
// Undoes the amounts, not the clamping: 200 plus 100 stops at 255, and the reverse then leads to
// 155.
TintBy* TintBy::reverse() const { return create(duration_, -dr_, -dg_, -db_); }

}  // namespace eng
