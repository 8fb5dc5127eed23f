#pragma once
// Movement playback of one armature: by index (the file's order) or name, with the movement's
// own loop flag or a forced one, a speed scale, stop, pause and resume. It reports nothing:
// callers poll isPlaying()/isComplete().
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"

namespace eng {

class ArmatureAnimation {
public:
    explicit ArmatureAnimation(const std::vector<ArmatureMovementData>* movements) : movements_(movements) {}

    // loop: -1 the movement's own flag, 0 once, 1 looping. durationTo (blend-in frames) is
    // accepted and ignored. An unknown index or name logs and changes nothing (false).
    bool playWithIndex(int index, int durationTo = -1, int loop = -1);
    bool play(const std::string& name, int durationTo = -1, int loop = -1);
    // Holds the current frame; a later play starts afresh.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void setSpeedScale(float s) { speed_ = s; }
    float getSpeedScale() const { return speed_; }

    int getMovementCount() const { return movements_ ? static_cast<int>(movements_->size()) : 0; }
    std::string getCurrentMovementID() const;
    int getCurrentMovementIndex() const { return index_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // A once-through movement reached its end.
    bool isComplete() const { return complete_; }
    bool isLooping() const { return loop_; }
    double getCurrentTime() const { return time_; }
    int getLoopCount() const { return loops_; }

    void update(float dt);
    // Called with the movement and its time whenever the time is set (a play, every advance),
    // so the armature can pose its keyed bones.
    void setPoseListener(std::function<void(const ArmatureMovementData&, double)> f) { onPose_ = std::move(f); }

private:
    void pose() const;
    std::function<void(const ArmatureMovementData&, double)> onPose_;
    const std::vector<ArmatureMovementData>* movements_;
    int index_ = -1;
    bool playing_ = false, paused_ = false, complete_ = false, loop_ = false;
    float speed_ = 1;
    double time_ = 0;
    int loops_ = 0;
};

}  // namespace eng
