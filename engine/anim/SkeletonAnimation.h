#pragma once
// One animation of a skeleton: key frames per bone and per slot. Values are offsets from the
// setup pose (rotation and translation added, scale multiplied); keys are sorted by time.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SkeletonPose;

struct FloatKey {
    float time = 0, value = 0;
    bool stepped = false;  // hold the value until the next key
};
struct Vec2Key {
    float time = 0, x = 0, y = 0;
    bool stepped = false;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // "" hides the slot
};
struct ColorKey {
    float time = 0;
    Color4F color;
    bool stepped = false;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate, scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;  // the last key's time
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses the keyed bones and slots at `time` (wrapped when looping, else held at the end);
    // what the animation does not key stays as it was.
    void apply(SkeletonPose& pose, double time, bool loop) const;
};

}  // namespace eng
