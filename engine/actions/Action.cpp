#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool ActionInterval::initWithDuration(float d) {
    if (!std::isfinite(d)) return false;
    duration_ = std::max(d, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
    ++startCount_;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = duration_ <= 0 ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    // Within a microsecond of the end counts as the end, so 60 steps of 1/60 finish a 1 s action.
    if (duration_ > 0 && elapsed_ >= duration_ - kActionTimeTolerance) t = 1.0f;
    const unsigned run = startCount_;
    update(t);
    if (t >= 1.0f && run == startCount_) done_ = true;
}

}  // namespace eng
