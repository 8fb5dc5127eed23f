/*
 * Samples an animation's key frames at one time and writes the result into a pose. For each
 * timeline it finds the key at or before the time, blends towards the next key, and combines the
 * value with the bone's setup value; slots are handled alike, but their values replace the old
 * ones. As bones are computed from the setup pose and not from their current values, applying
 * twice does not add up.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"

namespace eng {

namespace {

// Index of the last key at or before t, or -1 before the first key.
template <class K> int keyAt(const std::vector<K>& keys, float t) {
    // upper_bound gives the first key later than t, so the one before it is wanted. With keys at
    // 0, 0.5 and 1, t = 0.5 gives index 1 and t = 0.7 does too. An empty list gives -1.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& k) { return v < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// 0..1 between key i and i + 1; 0 when stepped or at the last key.
template <class K> float mixAt(const std::vector<K>& keys, int i, float t) {
    // A result above 0 therefore guarantees that key i + 1 exists, and callers test f > 0 before
    // they read it.
    if (i < 0 || i + 1 >= static_cast<int>(keys.size()) || keys[static_cast<size_t>(i)].stepped) return 0;
    float t0 = keys[static_cast<size_t>(i)].time, t1 = keys[static_cast<size_t>(i) + 1].time;
    return t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0f, 1.0f) : 0;
}

// Turns the short way round. From 350 to 10 the difference is -340, which becomes 20, so halfway
// is 360 and not 180. The result is not brought back into 0..360.
float angleLerp(float a, float b, float f) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * f;
}

}  // namespace

void SkeletonAnimation::apply(SkeletonPose& pose, double time, bool loop) const {
    float t;
    // With duration 2 and time 5, looping samples at 1 and a single run at 2. A looping time of
    // exactly 2 wraps to 0, the start. The zero check also keeps fmod from dividing by zero.
    if (duration <= 0) t = 0;
    else if (loop) t = static_cast<float>(std::fmod(time, static_cast<double>(duration)));
    else t = static_cast<float>(std::min(time, static_cast<double>(duration)));
    // Keys before the first one leave the pose as it is; after the last they hold.
    const auto& setupBones = pose.data()->bones();
    for (const BoneTimeline& tl : bones) {
        // Timelines refer to bones by index; one that does not fit this pose is skipped.
        if (tl.bone < 0 || tl.bone >= static_cast<int>(pose.bones().size())) continue;
        BonePose& b = pose.bones()[static_cast<size_t>(tl.bone)];
        const BoneData& setup = setupBones[static_cast<size_t>(tl.bone)];
        if (int i = keyAt(tl.rotate, t); i >= 0) {
            float f = mixAt(tl.rotate, i, t);
            float a = tl.rotate[static_cast<size_t>(i)].value;
            if (f > 0) a = angleLerp(a, tl.rotate[static_cast<size_t>(i) + 1].value, f);
            b.rotation = setup.rotation + a;
        }
        if (int i = keyAt(tl.translate, t); i >= 0) {
            const Vec2Key& k = tl.translate[static_cast<size_t>(i)];
            float f = mixAt(tl.translate, i, t), x = k.x, y = k.y;
            if (f > 0) {
                const Vec2Key& n = tl.translate[static_cast<size_t>(i) + 1];
                x += (n.x - x) * f;
                y += (n.y - y) * f;
            }
            b.x = setup.x + x;
            b.y = setup.y + y;
        }
        if (int i = keyAt(tl.scale, t); i >= 0) {
            const Vec2Key& k = tl.scale[static_cast<size_t>(i)];
            float f = mixAt(tl.scale, i, t), x = k.x, y = k.y;
            if (f > 0) {
                const Vec2Key& n = tl.scale[static_cast<size_t>(i) + 1];
                x += (n.x - x) * f;
                y += (n.y - y) * f;
            }
            // Scale keys are factors: a setup scale of 2 with a key of 0.5 gives 1, and a key of 1
            // leaves the setup scale.
            b.scaleX = setup.scaleX * x;
            b.scaleY = setup.scaleY * y;
        }
    }
    for (const SlotTimeline& tl : slots) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(pose.slots().size())) continue;
        SlotPose& s = pose.slots()[static_cast<size_t>(tl.slot)];
        // Names cannot be blended, so the attachment switches at the key's time and holds until
        // the next.
        if (int i = keyAt(tl.attachment, t); i >= 0) s.attachment = tl.attachment[static_cast<size_t>(i)].name;
        if (int i = keyAt(tl.color, t); i >= 0) {
            Color4F c = tl.color[static_cast<size_t>(i)].color;
            float f = mixAt(tl.color, i, t);
            if (f > 0) {
                const Color4F& n = tl.color[static_cast<size_t>(i) + 1].color;
                c = {c.r + (n.r - c.r) * f, c.g + (n.g - c.g) * f, c.b + (n.b - c.b) * f, c.a + (n.a - c.a) * f};
            }
            // The keyed colour is taken as it is, not combined with a setup colour as the bone
            // values are.
            s.color = c;
        }
    }
}

}  // namespace eng
