/*
 * Runs each target's update callbacks and keyed timers once per frame. Scheduling and pausing go
 * through one entry per target, held in a list that fixes run order and a map for lookup. Removal
 * only sets flags, because update walks raw pointers and indices while callbacks may schedule,
 * unschedule or pause. The flagged entries are swept by compact once the outermost update has
 * finished.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Slack in seconds: summed frame times can land a hair under an interval, and without it the run
// would slip a whole frame.
constexpr double kEpsilon = 1e-6;
}

Scheduler::~Scheduler() {
    // The list owns the entries; byTarget_ only points at the same ones.
    for (Target* t : targets_) delete t;
}

// Entries marked removed count as absent here, so ensure looks in the map itself to find one it
// can revive.
Scheduler::Target* Scheduler::find(const Ref* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() || it->second->removed ? nullptr : it->second;
}

// The paused argument counts only for a new or revived entry; a live target keeps its own pause
// state.
Scheduler::Target& Scheduler::ensure(Ref* target, bool paused) {
    if (Target* t = find(target)) return *t;
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) {
        // Removed earlier in this pass but not compacted yet: revive it.
        Target* t = it->second;
        // Its old timers and update keep their own removed marks, so reviving the entry does not
        // bring them back.
        t->removed = false;
        t->paused = paused;
        return *t;
    }
    auto* t = new Target();
    t->target = target;
    t->paused = paused;
    targets_.push_back(t);
    byTarget_[target] = t;
    return *t;
}

void Scheduler::schedule(TimerFn fn, Ref* target, const std::string& key, float interval, unsigned repeat,
                         float delay, bool paused) {
    Target& t = ensure(target, paused);
    Timer fresh;
    fresh.key = key;
    fresh.fn = std::move(fn);
    fresh.interval = std::max(0.0f, interval);
    fresh.delay = std::max(0.0f, delay);
    // Without a delay the first run comes after one full interval, not at once.
    fresh.useDelay = delay > 0;
    fresh.repeat = repeat;
    fresh.generation = ++generationCounter_;
    for (auto& timer : t.timers) {
        if (timer.key == key && !timer.removed) {
            // Elapsed time and run count restart at zero, and the new generation makes a runTimer
            // loop still working on the old timer stop.
            timer = std::move(fresh);  // restart in place: keeps its run order
            return;
        }
    }
    t.timers.push_back(std::move(fresh));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    Target* t = find(target);
    if (!t) return;
    for (auto& timer : t->timers)
        if (timer.key == key) timer.removed = true;
    needsCompact_ = true;  // dropped at the end of the next pass
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    Target* t = find(target);
    if (!t) return false;
    for (auto& timer : t->timers)
        if (timer.key == key && !timer.removed) return true;
    return false;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> fn) {
    Target& t = ensure(target, paused);
    // A live update wins: a second call changes neither its priority nor its callback.
    if (t.hasUpdate && !t.updateRemoved) return;
    t.hasUpdate = true;
    t.updateRemoved = false;
    t.priority = priority;
    t.updateOrder = ++updateCounter_;
    t.updateFn = std::move(fn);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (Target* t = find(target)) {
        t->updateRemoved = true;
        needsCompact_ = true;
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    Target* t = find(target);
    if (!t) return;
    for (auto& timer : t->timers) timer.removed = true;
    t->updateRemoved = true;
    t->removed = true;
    needsCompact_ = true;
}

size_t Scheduler::scheduledCount(const Ref* target) const {
    Target* t = find(target);
    if (!t) return 0;
    size_t n = 0;
    for (auto& timer : t->timers)
        if (!timer.removed) ++n;
    if (t->hasUpdate && !t->updateRemoved) ++n;
    return n;
}

// An unknown target gets an empty paused entry, so the pause also holds for whatever is scheduled
// on it later.
void Scheduler::pauseTarget(Ref* target) {
    if (Target* t = find(target)) t->paused = true;
    else ensure(target, true);
}

void Scheduler::resumeTarget(Ref* target) {
    if (Target* t = find(target)) t->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    Target* t = find(target);
    return t && t->paused;
}

// Frees entries, so it must not run while an update still holds its snapshot of pointers.
void Scheduler::compact() {
    needsCompact_ = false;
    for (auto it = targets_.begin(); it != targets_.end();) {
        Target* t = *it;
        t->timers.erase(std::remove_if(t->timers.begin(), t->timers.end(), [](const Timer& x) { return x.removed; }),
                        t->timers.end());
        if (t->updateRemoved) {
            t->hasUpdate = false;
            t->updateRemoved = false;
            t->updateFn = nullptr;
        }
        // A paused entry with nothing scheduled is kept: it remembers the pause for later schedules.
        if (t->removed || (t->timers.empty() && !t->hasUpdate && !t->paused)) {
            // The map key is read from the entry, so this has to come before the delete.
            byTarget_.erase(t->target);
            delete t;
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

// Runs timer `index` of `t` for this frame; false when the target stopped mid-loop.
bool Scheduler::runTimer(Target& t, size_t index, float dt) {
    Timer* timer = &t.timers[index];
    const uint64_t gen = timer->generation;
    // Run after every callback: it may have grown the timer vector and moved its elements, so the
    // pointer is fetched again by index before use.
    auto alive = [&]() {
        if (t.removed || t.paused || index >= t.timers.size()) return false;
        timer = &t.timers[index];
        return !timer->removed && timer->generation == gen;
    };
    auto fire = [&](float arg) {
        ++timer->runs;
        // With repeat 2, runs reaches 3 on the third call, 3 > 2, and that one is the last. The
        // mark is set before the callback, so scheduling the same key from inside it adds a fresh
        // timer.
        bool last = timer->repeat != kRepeatForever && timer->runs > timer->repeat;
        if (last) timer->removed = true;
        TimerFn fn = timer->fn;  // the callback may re-schedule or unschedule itself
        fn(arg);
    };
    if (timer->interval <= 0 && !timer->useDelay) {
        fire(dt);
        return alive();
    }
    timer->elapsed += dt;
    // Catches up on long frames. With delay 1, interval 0.5 and elapsed 2.25, the delay run leaves
    // 1.25, two interval runs follow, and 0.25 carries over.
    for (;;) {
        if (timer->useDelay) {
            if (timer->elapsed < timer->delay - kEpsilon) break;
            timer->elapsed -= timer->delay;
            timer->useDelay = false;
            fire(static_cast<float>(timer->delay));
        } else {
            // Subtracting a zero interval would never shrink elapsed, so the loop would not end.
            if (timer->interval <= 0) {  // every-frame timer whose delay just ended
                timer->elapsed = 0;
                break;
            }
            if (timer->elapsed < timer->interval - kEpsilon) break;
            timer->elapsed -= timer->interval;
            fire(static_cast<float>(timer->interval));
        }
        if (!alive()) return false;
        // A run let through by kEpsilon can leave a tiny negative remainder.
        if (timer->elapsed < 0) timer->elapsed = 0;
    }
    return true;
}

void Scheduler::update(float rawDt) {
    const float dt = rawDt * timeScale_;
    ++updating_;
    // Snapshot: work scheduled during this pass starts next frame.
    std::vector<Target*> snapshot = targets_;
    std::vector<Target*> updates;
    for (Target* t : snapshot)
        if (t->hasUpdate && !t->updateRemoved) updates.push_back(t);
    std::stable_sort(updates.begin(), updates.end(), [](const Target* a, const Target* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->updateOrder < b->updateOrder;
    });
    for (Target* t : updates) {
        // Checked again at call time, since an earlier callback in this pass may have paused or
        // unscheduled this target.
        if (t->removed || t->paused || !t->hasUpdate || t->updateRemoved) continue;
        // Called through a copy, because the callback may replace updateFn by unscheduling and
        // scheduling itself again.
        auto fn = t->updateFn;
        fn(dt);
    }
    for (Target* t : snapshot) {
        if (t->removed) continue;
        size_t count = t->timers.size();
        // Timers this target's own callbacks append lie past count, and one restarted in place no
        // longer matches its saved generation, so both wait for the next update.
        std::vector<uint64_t> gens;
        gens.reserve(count);
        for (auto& timer : t->timers) gens.push_back(timer.generation);
        for (size_t i = 0; i < count && i < t->timers.size(); ++i) {
            if (t->removed || t->paused) break;
            Timer& timer = t->timers[i];
            if (timer.removed || timer.generation != gens[i]) continue;
            runTimer(*t, i, dt);
        }
    }
    --updating_;
    // An update called from inside a callback leaves the sweep to the outer one, whose snapshot is
    // still in use.
    if (!updating_ && needsCompact_) compact();
}

}  // namespace eng
