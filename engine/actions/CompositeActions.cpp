/*
 * Turns a composite's own time into starts, updates and stops of its children. In Sequence, Spawn
 * and Repeat, step() lets the base class count time and call update(), which passes seconds to
 * advanceTo(); that drives the children by fractions through update(), not step(). RepeatForever
 * has no length of its own and steps its inner action directly. Children are retained in init()
 * and released in the destructor. A child's code may stop or restart the composite, so each start
 * takes a new runId_, and the loops check it before touching their state again.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Copies of a list of actions for clone(); null when any copy fails.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& list) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(list.size());
    for (FiniteTimeAction* a : list) out.push_back(a->clone());
    return out;
}
// Reverse of one step; steps without a reverse (calls) run as they are.
FiniteTimeAction* reversedOrCopy(const FiniteTimeAction* a) {
    // A null from reverse() makes the cast null as well, and the step is then cloned.
    if (auto* r = dynamic_cast<FiniteTimeAction*>(a->reverse())) return r;
    return a->clone();
}
// Where a composite is in its own time: the real elapsed time while stepping (exact), the
// fraction otherwise (an easing wrapper drives it through update()).
double timeOf(bool stepping, float t, double elapsed, float duration) {
    // Elapsed time is used as it stands here, since rebuilding it from a float fraction could miss
    // a step boundary by a rounding error.
    if (stepping) return t >= 1.0f ? duration : std::min(elapsed, static_cast<double>(duration));
    // A composite nested in another one takes this path: t = 0.25 of a 2 s composite is 0.5 s.
    return static_cast<double>(t) * duration;
}
}  // namespace

// --- Sequence

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createWithInit<Sequence>(actions);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : steps_) a->release();
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        steps_.push_back(a);
        // Each start is the sum of the durations before it: steps of 0.5 s, 0 s and 1 s start at
        // 0, 0.5 and 0.5, and the total is 1.5 s.
        starts_.push_back(total);
        total += a->getDuration();
    }
    // advanceTo() reads steps_[0] without a check, so an empty sequence must fail here.
    if (steps_.empty()) {
        log("actions: a sequence needs at least one step");
        return false;
    }
    return initWithDuration(static_cast<float>(total));
}

// Only resets the bookkeeping; the first step starts in advanceTo(), on the first update. The new
// runId_ tells an advanceTo() still on the stack that its run is over.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++runId_;
    current_ = -1;
    currentRunning_ = false;
    finished_ = false;
}

void Sequence::step(float dt) {
    stepping_ = true;
    ActionInterval::step(dt);
    stepping_ = false;
}

void Sequence::update(float t) { advanceTo(timeOf(stepping_, t, elapsed_, duration_)); }

void Sequence::advanceTo(double time) {
    // Updates after the last step has ended, or after stop() has cleared the target, do nothing.
    if (finished_ || !target_) return;
    const unsigned id = runId_;
    // A step's call may stop or restart this sequence (or remove its node): stop at once then.
    auto gone = [&] { return !target_ || runId_ != id; };
    for (;;) {
        if (current_ < 0) {
            current_ = 0;
            currentRunning_ = true;
            steps_[0]->startWithTarget(target_);
            if (gone()) return;
        }
        FiniteTimeAction* s = steps_[static_cast<size_t>(current_)];
        const double begin = starts_[static_cast<size_t>(current_)];
        const double d = s->getDuration();
        // With steps of 0.5 s and 1 s at time 0.6, the first is past its end, so it gets 1 and
        // stops; the second then starts and gets (0.6 - 0.5) / 1 = 0.1 in the same call. A step
        // jumped over by a long frame thus still sees its start, its final value and its stop.
        if (time < begin + d - kActionTimeTolerance) {
            s->update(d > 0 ? static_cast<float>((time - begin) / d) : 1.0f);
            return;
        }
        s->update(1.0f);
        if (gone()) return;
        // Cleared before the call, so a stop() of the whole sequence from inside s->stop() does
        // not stop this step twice.
        currentRunning_ = false;
        s->stop();
        if (gone()) return;
        if (static_cast<size_t>(current_) + 1 >= steps_.size()) {
            finished_ = true;
            return;
        }
        ++current_;
        currentRunning_ = true;
        steps_[static_cast<size_t>(current_)]->startWithTarget(target_);
        if (gone()) return;
    }
}

void Sequence::stop() {
    if (currentRunning_) {
        currentRunning_ = false;
        steps_[static_cast<size_t>(current_)]->stop();
    }
    // Clears target_, which is what makes gone() true in an advanceTo() that is still running.
    ActionInterval::stop();
}

Sequence* Sequence::clone() const { return createWithVector(cloneAll(steps_)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> out;
    // Both the order and the steps are reversed: A, B becomes reversed B, then reversed A.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) out.push_back(reversedOrCopy(*it));
    return createWithVector(out);
}

// --- Spawn

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) { return createWithInit<Spawn>(actions); }

Spawn::~Spawn() {
    for (FiniteTimeAction* a : members_) a->release();
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        members_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    if (members_.empty()) {
        log("actions: a spawn needs at least one member");
        return false;
    }
    states_.assign(members_.size(), State::IDLE);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++runId_;
    started_ = false;
    std::fill(states_.begin(), states_.end(), State::IDLE);
}

void Spawn::step(float dt) {
    stepping_ = true;
    ActionInterval::step(dt);
    stepping_ = false;
}

void Spawn::update(float t) { advanceTo(timeOf(stepping_, t, elapsed_, duration_)); }

void Spawn::advanceTo(double time) {
    if (!target_) return;
    const unsigned id = runId_;
    auto gone = [&] { return !target_ || runId_ != id; };
    // All members start before the first one is updated. started_ is set ahead of the loop, as a
    // member's start may call back into this spawn.
    if (!started_) {
        started_ = true;
        for (size_t i = 0; i < members_.size(); ++i) {
            states_[i] = State::RUNNING;
            members_[i]->startWithTarget(target_);
            if (gone()) return;
        }
    }
    for (size_t i = 0; i < members_.size(); ++i) {
        if (states_[i] != State::RUNNING) continue;
        FiniteTimeAction* m = members_[i];
        const double d = m->getDuration();
        // Every member measures from the spawn's start: with members of 0.2 s and 1 s at time 0.5,
        // the first gets 1 and ends, the second gets 0.5.
        if (time < d - kActionTimeTolerance) {
            m->update(d > 0 ? static_cast<float>(time / d) : 1.0f);
            if (gone()) return;
            continue;
        }
        m->update(1.0f);
        if (gone()) return;
        // Marked before stop(), so a nested Spawn::stop() skips this member; later updates skip it
        // too.
        states_[i] = State::ENDED;
        m->stop();
        if (gone()) return;
    }
}

void Spawn::stop() {
    // Members that never started or have already ended are left alone, so each start is paired
    // with one stop.
    for (size_t i = 0; i < members_.size(); ++i) {
        if (states_[i] != State::RUNNING) continue;
        states_[i] = State::ENDED;
        members_[i]->stop();
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const { return createWithVector(cloneAll(members_)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* m : members_) out.push_back(reversedOrCopy(m));
    return createWithVector(out);
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return createWithInit<Repeat>(action, times); }

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    times_ = times;
    // Zero times gives a zero duration, and the loop in advanceTo() is then never entered.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++runId_;
    runs_ = 0;
    innerRunning_ = false;
}

void Repeat::step(float dt) {
    stepping_ = true;
    ActionInterval::step(dt);
    stepping_ = false;
}

void Repeat::update(float t) { advanceTo(timeOf(stepping_, t, elapsed_, duration_)); }

void Repeat::advanceTo(double time) {
    if (!target_) return;
    const unsigned id = runId_;
    auto gone = [&] { return !target_ || runId_ != id; };
    const double d = inner_->getDuration();
    while (runs_ < times_) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
            if (gone()) return;
        }
        // Rounds lie end to end: for 3 rounds of 0.5 s at time 1.2, two rounds are completed and
        // the third gets (1.2 - 1.0) / 0.5 = 0.4. An inner action of zero length passes the end
        // test each time, so all its rounds run in one call.
        const double begin = d * runs_;
        if (time < begin + d - kActionTimeTolerance) {
            inner_->update(d > 0 ? static_cast<float>((time - begin) / d) : 1.0f);
            return;
        }
        inner_->update(1.0f);
        if (gone()) return;
        innerRunning_ = false;
        inner_->stop();
        if (gone()) return;
        // Counted only after the gone() check, because a restart has already set runs_ back to 0
        // for the new run.
        ++runs_;
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) { return createWithInit<RepeatForever>(action); }

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++runId_;
    // Unlike Sequence and Repeat, the inner action starts right here, so step() can assume it is
    // running.
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_ || !innerRunning_) return;
    const unsigned id = runId_;
    auto gone = [&] { return !target_ || runId_ != id; };
    inner_->step(dt);
    if (gone()) return;
    // A short inner action may end several times in one long frame; an instant one runs once
    // per frame.
    for (int guard = 0; inner_->isDone() && guard < 10000; ++guard) {
        // Read before the restart, which zeroes the inner clock. A 0.5 s action at 0.6 s leaves
        // 0.1 s for the next round; one that ended just short of its duration, within the
        // tolerance, would give a negative rest, hence the max.
        const double over = std::max(0.0, inner_->getElapsedSeconds() - inner_->getDuration());
        innerRunning_ = false;
        inner_->stop();
        if (gone()) return;
        innerRunning_ = true;
        inner_->startWithTarget(target_);
        // The new round starts within this frame, so a call at its head runs now, on time.
        if (gone() || inner_->getDuration() <= 0) return;
        // Passing on the rest keeps the rounds from drifting later by part of a frame each time.
        inner_->step(static_cast<float>(over));
        if (gone()) return;
    }
}

void RepeatForever::stop() {
    // The flag is false while step() is inside inner_->stop(), so stopping the whole action from
    // there does not stop the inner one again.
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

}  // namespace eng
