#pragma once
// The changing state of one skeleton instance: bone transforms, slot attachments and colours.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SkeletonData;
struct RegionAttachment;

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine world;  // in skeleton space
};

struct SlotPose {
    std::string attachment;  // "" = nothing shown
    Color4F color;
};

// A region attachment placed in skeleton space: corners bottom-left, bottom-right, top-right,
// top-left of the image as authored.
struct SkeletonQuad {
    int slot = 0;
    const RegionAttachment* attachment = nullptr;
    Vec2 corners[4];
    Color4F color;  // attachment x slot colour
};

class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData* data);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();
    const SkeletonData* data() const { return data_; }

    std::vector<BonePose>& bones() { return bones_; }
    const std::vector<BonePose>& bones() const { return bones_; }
    std::vector<SlotPose>& slots() { return slots_; }
    const std::vector<SlotPose>& slots() const { return slots_; }
    // Visible attachments in slot (draw) order.
    std::vector<SkeletonQuad> quads() const;

private:
    const SkeletonData* data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
};

// translate * rotate(counter-clockwise degrees) * scale
Affine boneLocalTransform(float x, float y, float rotation, float scaleX, float scaleY);

}  // namespace eng
