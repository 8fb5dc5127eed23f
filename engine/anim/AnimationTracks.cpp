/*
 * Plays skeleton animations on independent tracks, each with a current entry and a queue behind
 * it. set and add fill a track, update moves the clocks on, hands over to queued entries and
 * collects pass ends, and apply then poses the skeleton from those clocks. A queued entry's start
 * is measured on the clock of the entry before it, so it can be fixed only once that entry is
 * running. Entries hold plain pointers to their animations, which must outlive their stay on a
 * track.
 */
#include "engine/anim/AnimationTracks.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonPose.h"

namespace eng {

namespace {
constexpr double kEps = 1e-6;  // 60 steps of 1/60 make one second
bool valid(int track) { return track >= 0 && track < AnimationTracks::kTrackCount; }
}  // namespace

bool AnimationTracks::set(int track, const SkeletonAnimation* animation, bool loop) {
    if (!valid(track) || !animation) return false;
    Track& t = tracks_[track];
    t.queue.clear();
    // A fresh entry starts at time 0, so setting the animation already playing restarts it.
    Entry e;
    e.animation = animation;
    e.loop = loop;
    t.current = e;
    return true;
}

// Start of `next` on `previous`'s clock (its time since it started).
double AnimationTracks::startOf(const Entry& previous, const Entry& next) {
    if (next.delay > 0) return next.delay;
    double d = previous.animation->duration;
    if (d <= 0) return previous.time;
    if (!previous.loop) return d + next.delay;
    // The end of the pass under way: the first pass end whose start time is still ahead.
    double k = std::ceil((previous.time - next.delay) / d - kEps);
    // With duration 2, time 5 and delay -0.5, k is ceil(2.75) = 3 and the start is 5.5. At time 0
    // the ceiling gives 0, and the raise to 1 lets the first pass play.
    if (k < 1) k = 1;
    return k * d + next.delay;
}

bool AnimationTracks::add(int track, const SkeletonAnimation* animation, bool loop, float delay) {
    if (!valid(track) || !animation) return false;
    Track& t = tracks_[track];
    Entry e;
    e.animation = animation;
    e.loop = loop;
    e.delay = delay;
    if (!t.current) {
        e.wait = delay > 0 ? delay : 0;
        t.current = e;
        return true;
    }
    // Only the front of the queue behind a running entry gets its start here. The others get
    // theirs in updateTrack, when the entry before them takes over or its wait ends.
    if (t.queue.empty() && t.current->wait <= 0) e.startAt = startOf(*t.current, e);
    t.queue.push_back(e);
    return true;
}

void AnimationTracks::clear(int track) {
    if (!valid(track)) return;
    tracks_[track].current.reset();
    tracks_[track].queue.clear();
}

void AnimationTracks::clearAll() {
    for (int i = 0; i < kTrackCount; ++i) clear(i);
}

void AnimationTracks::advance(int track, Entry& e, double dt, std::vector<Complete>& completes) {
    double before = e.time;
    e.time += dt;
    double d = e.animation->duration;
    if (d <= 0) {
        // A pass of no length ends as soon as it runs: once, or every frame when looping.
        if (e.loop || !e.completedOnce) completes.push_back({track, e.animation->name});
        e.completedOnce = true;
        return;
    }
    if (!e.loop) {
        // Time runs on past the end of a single pass, so the flag keeps the end from being
        // reported again.
        if (!e.completedOnce && e.time + kEps >= d) {
            e.completedOnce = true;
            completes.push_back({track, e.animation->name});
        }
        return;
    }
    // Counts whole passes before and after the step: with duration 1, going from 0.9 to 2.1
    // reports two ends. Both counts use kEps, so an end reached a rounding error early is reported
    // then and not again next time.
    long passesBefore = before <= 0 ? 0 : static_cast<long>(std::floor(before / d + kEps));
    long passesNow = static_cast<long>(std::floor(e.time / d + kEps));
    for (long k = passesBefore; k < passesNow; ++k) completes.push_back({track, e.animation->name});
}

void AnimationTracks::updateTrack(int index, double dt, std::vector<Complete>& completes) {
    Track& t = tracks_[index];
    if (!t.current) return;
    double remaining = dt;
    if (t.current->wait > 0) {
        t.current->wait -= remaining;
        if (t.current->wait > kEps) return;
        // The overshoot is time the entry has already played: a wait of 0.1 with a dt of 0.25
        // leaves 0.15.
        remaining = -t.current->wait;
        t.current->wait = 0;
        if (!t.queue.empty()) t.queue.front().startAt = startOf(*t.current, t.queue.front());
    }
    // Hands over to queued entries as their start comes, each with the time left over.
    for (int guard = 0; guard < 10000; ++guard) {
        if (t.queue.empty()) {
            advance(index, *t.current, remaining, completes);
            return;
        }
        Entry& next = t.queue.front();
        // A negative start means it is not settled yet.
        if (next.startAt < 0) next.startAt = startOf(*t.current, next);
        double until = next.startAt - t.current->time;
        if (until > remaining + kEps) {
            advance(index, *t.current, remaining, completes);
            return;
        }
        if (until < 0) until = 0;
        // Runs the old entry only up to the hand-over, so its last pass end is reported before any
        // of the new one's. At time 0.9 with a start at 1.0 and 0.25 to spend, it gets 0.1 and the
        // next entry 0.15.
        advance(index, *t.current, until, completes);
        remaining -= until;
        if (remaining < 0) remaining = 0;
        // Copied first, because next refers into the queue and pop_front destroys what it refers
        // to.
        Entry started = next;
        t.queue.pop_front();
        started.time = 0;
        t.current = started;
        if (!t.queue.empty()) t.queue.front().startAt = startOf(*t.current, t.queue.front());
    }
}

void AnimationTracks::update(double dt, std::vector<Complete>& completes) {
    // Pass ends are therefore grouped by track, not sorted by time across tracks.
    for (int i = 0; i < kTrackCount; ++i) updateTrack(i, dt, completes);
}

void AnimationTracks::apply(SkeletonPose& pose) const {
    // Waiting entries are skipped. Later tracks are applied after earlier ones, and the time
    // passed on is the total since the start, not wrapped to one pass.
    for (const Track& t : tracks_)
        if (t.current && t.current->wait <= 0) t.current->animation->apply(pose, t.current->time, t.current->loop);
}

const AnimationTracks::Entry* AnimationTracks::current(int track) const {
    if (!valid(track) || !tracks_[track].current) return nullptr;
    // Points into the track itself, so a later set, clear or hand-over changes or ends what it
    // shows.
    return &*tracks_[track].current;
}

size_t AnimationTracks::queued(int track) const { return valid(track) ? tracks_[track].queue.size() : 0; }

}  // namespace eng
