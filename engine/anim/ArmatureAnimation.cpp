/*
 * Keeps the playback clock for one list of movements and hands the current movement and time to a
 * listener. A play resets the clock and poses at once; after that each update() adds scaled time,
 * wraps or ends the movement, and poses again. The list is borrowed, so it must outlive this
 * object.
 */
#include "engine/anim/ArmatureAnimation.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

bool ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    (void)durationTo;
    if (index < 0 || index >= getMovementCount()) {
        log("armature: no movement %d (of %d)", index, getMovementCount());
        return false;
    }
    index_ = index;
    const ArmatureMovementData& m = (*movements_)[static_cast<size_t>(index)];
    // Any negative value takes the movement's own flag, 0 forces once and any positive value
    // forces looping.
    loop_ = loop < 0 ? m.loop : loop > 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    time_ = 0;
    loops_ = 0;
    // Poses at time 0 right away, so the old movement's pose does not linger until the next
    // update.
    pose();
    return true;
}

void ArmatureAnimation::pose() const {
    if (onPose_ && index_ >= 0 && index_ < getMovementCount()) onPose_((*movements_)[static_cast<size_t>(index_)], time_);
}

bool ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    for (int i = 0; i < getMovementCount(); ++i)
        if ((*movements_)[static_cast<size_t>(i)].name == name) return playWithIndex(i, durationTo, loop);
    log("armature: no movement %s", name.c_str());
    return false;
}

void ArmatureAnimation::stop() { playing_ = false; }

std::string ArmatureAnimation::getCurrentMovementID() const {
    return index_ >= 0 && index_ < getMovementCount() ? (*movements_)[static_cast<size_t>(index_)].name : std::string();
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_ || index_ < 0) return;
    double d = (*movements_)[static_cast<size_t>(index_)].duration;
    time_ += static_cast<double>(dt) * speed_;
    // Without a length there is nothing to wrap: a once-through movement completes on its first
    // update, a looping one stays playing. The pose set by the play stands.
    if (d <= 0) {
        if (!loop_) {
            playing_ = false;
            complete_ = true;
        }
        return;
    }
    // The small tolerance lets a sum of frame times that lands just short of the end count as
    // having reached it.
    if (time_ + 1e-6 >= d) {
        if (loop_) {
            // One long step may cover several rounds: with d = 1 and time_ = 2.25, loops_ grows by
            // 2 and time_ becomes about 0.25.
            loops_ += static_cast<int>(std::floor(time_ / d + 1e-6));
            time_ = std::fmod(time_ + 1e-6, d);
        } else {
            // Pinned to the end so that the last pose is exactly the final one, however far the
            // step overshot.
            time_ = d;
            playing_ = false;
            complete_ = true;
        }
    }
    pose();
}

}  // namespace eng
