#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float d) {
    duration_ = d;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = duration_ <= 0 ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    // Within a microsecond of the end counts as the end, so 60 steps of 1/60 finish a 1 s action.
    if (duration_ > 0 && elapsed_ >= duration_ - 1e-6f) t = 1.0f;
    update(t);
    if (t >= 1.0f) done_ = true;
}

}  // namespace eng
