/*
 * Runs an interval action along a curve. ActionEase keeps the clock, sends each fraction through
 * the subclass's ease() and gives the result to the inner action's update(), so the inner action's
 * own step() is not used. Start and stop are forwarded, with innerRunning_ pairing them.
 * Subclasses add the curve, its parameters and a clone() that also copies the inner action.
 */
#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

namespace {
// With this value EaseBackOut peaks at about 1.1, near t = 0.58.
constexpr float kBackOvershoot = 1.70158f;
// pow that keeps the sign, so an overshooting outer curve never yields NaN.
float signedPow(float base, float exp) {
    // std::pow of a negative base with a fractional exponent is NaN; here -0.25 with exponent 0.5
    // gives -0.5.
    return base < 0 ? -std::pow(-base, exp) : std::pow(base, exp);
}
}  // namespace

// --- ActionEase

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    // The duration is copied once, so changing the inner action's duration later does not change
    // the wrapper's.
    if (!initWithDuration(inner->getDuration())) return false;
    inner->retain();
    inner_ = inner;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    // Outside a start/stop pair the inner action may have no target, so the update is dropped.
    if (!innerRunning_) return;
    // The ends are exact whatever the curve's rounding.
    inner_->update(t <= 0.0f ? (t < 0.0f ? ease(t) : 0.0f) : t >= 1.0f ? 1.0f : ease(t));
}

void ActionEase::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    if (!initWithAction(inner)) return false;
    rate_ = rate;
    return true;
}

// --- Rate curves

EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return createWithInit<EaseIn>(inner, rate); }
float EaseIn::ease(float t) const { return signedPow(t, rate_); }
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

EaseOut* EaseOut::create(ActionInterval* inner, float rate) { return createWithInit<EaseOut>(inner, rate); }
// The inverse of EaseIn's curve: rate 2 turns 0.25 into 0.5. Rate 0 would divide by zero and runs
// linearly instead.
float EaseOut::ease(float t) const { return rate_ != 0 ? signedPow(t, 1.0f / rate_) : t; }
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) { return createWithInit<EaseInOut>(inner, rate); }
float EaseInOut::ease(float t) const {
    // Each half is an ease-in, the second one mirrored: at rate 2, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    t *= 2;
    if (t < 1) return 0.5f * signedPow(t, rate_);
    return 1.0f - 0.5f * signedPow(2.0f - t, rate_);
}
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }

// --- Back

EaseBackOut* EaseBackOut::create(ActionInterval* inner) { return createWithInit<EaseBackOut>(inner); }
float EaseBackOut::ease(float t) const {
    // Shifted to -1..0, so the cubic term vanishes at the end and the result is 1.
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }

EaseBackIn* EaseBackIn::create(ActionInterval* inner) { return createWithInit<EaseBackIn>(inner); }
// Negative early on: t = 0.5 gives about -0.088, so the inner action must accept progress below 0.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }

// --- Elastic

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return createWithInit<EaseElasticOut>(inner, period);
}
bool EaseElasticOut::init(ActionInterval* inner, float period) {
    if (!initWithAction(inner)) return false;
    // The period is a divisor in ease(), so zero or less falls back to the default.
    period_ = period > 0 ? period : 0.3f;
    return true;
}
float EaseElasticOut::ease(float t) const {
    // A quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. At t = 1 the
    // ringing is only damped to about 0.001, and ActionEase::update() supplies the exact end.
    const float s = period_ / 4;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period_) + 1.0f;
}
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }

// --- Sine

EaseSineIn* EaseSineIn::create(ActionInterval* inner) { return createWithInit<EaseSineIn>(inner); }
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kPi / 2); }
EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }

EaseSineOut* EaseSineOut::create(ActionInterval* inner) { return createWithInit<EaseSineOut>(inner); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner) { return createWithInit<EaseSineInOut>(inner); }
// Slow at both ends: 0.25 gives about 0.146 and 0.5 gives 0.5.
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }
EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }

}  // namespace eng
