/*
 * Moves a progress timer's percentage in a straight line between two values. startWithTarget looks
 * up the node's ProgressTarget side and keeps the pointer for update, and stop drops it again. On
 * another kind of node the pointer stays null and update does nothing.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/actions/ProgressTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {

namespace {
ProgressTarget* progressOf(Node* target) {
    // A cross cast from Node to an interface it need not implement. A null target yields null
    // without a log entry.
    auto* p = dynamic_cast<ProgressTarget*>(target);
    if (!p && target) log("actions: progress action on a node that is not a progress timer (%s)", target->className().c_str());
    return p;
}
}  // namespace

ProgressTo* ProgressTo::create(float seconds, float percent) { return createWithInit<ProgressTo>(seconds, percent); }
bool ProgressTo::init(float seconds, float percent) {
    if (!initWithDuration(seconds)) return false;
    to_ = percent;
    return true;
}
void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = progressOf(target);
    // Read at each start, so a second run continues from the percentage then shown.
    from_ = timer_ ? timer_->getPercentage() : 0;
}
void ProgressTo::update(float t) {
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}
void ProgressTo::stop() {
    // The pointer is borrowed from the node; once it is cleared, a late update has no effect.
    timer_ = nullptr;
    ActionInterval::stop();
}
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

ProgressFromTo* ProgressFromTo::create(float seconds, float fromPercent, float toPercent) {
    return createWithInit<ProgressFromTo>(seconds, fromPercent, toPercent);
}
bool ProgressFromTo::init(float seconds, float fromPercent, float toPercent) {
    if (!initWithDuration(seconds)) return false;
    from_ = fromPercent;
    to_ = toPercent;
    return true;
}
void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // from_ is left as configured, unlike in ProgressTo, so each run jumps back to the same first
    // value: 20 to 80 shows 35 at t = 0.25.
    timer_ = progressOf(target);
}
void ProgressFromTo::update(float t) {
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}
void ProgressFromTo::stop() {
    timer_ = nullptr;
    ActionInterval::stop();
}
ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

}  // namespace eng
