/*
 * Holds one figure's current bones and slots, index for index with the shared data. Setup values
 * or animations write the local bone values, updateWorldTransform turns them into world
 * transforms, and quads places each slot's attachment with those. The data pointer is not owned
 * and must outlive the pose.
 */
#include "engine/anim/SkeletonPose.h"

#include "engine/anim/SkeletonData.h"

namespace eng {

// Scales, then rotates, then moves: at 90 degrees with scaleX 2, the point (1, 0) lands at (x, y +
// 2).
Affine boneLocalTransform(float x, float y, float rotation, float scaleX, float scaleY) {
    float r = degToRad(rotation), c = std::cos(r), s = std::sin(r);
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

SkeletonPose::SkeletonPose(const SkeletonData* data) : data_(data) {
    bones_.resize(data->bones().size());
    slots_.resize(data->slots().size());
    setToSetupPose();
    updateWorldTransform();
}

void SkeletonPose::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonPose::setBonesToSetupPose() {
    const auto& bd = data_->bones();
    for (size_t i = 0; i < bd.size(); ++i) {
        BonePose& b = bones_[i];
        b.x = bd[i].x;
        b.y = bd[i].y;
        b.rotation = bd[i].rotation;
        b.scaleX = bd[i].scaleX;
        b.scaleY = bd[i].scaleY;
    }
}

void SkeletonPose::setSlotsToSetupPose() {
    const auto& sd = data_->slots();
    for (size_t i = 0; i < sd.size(); ++i) {
        slots_[i].attachment = sd[i].attachment;
        slots_[i].color = sd[i].color;
    }
}

void SkeletonPose::updateWorldTransform() {
    const auto& bd = data_->bones();
    for (size_t i = 0; i < bd.size(); ++i) {
        BonePose& b = bones_[i];
        Affine local = boneLocalTransform(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        // The parent's world is already new, because parents come earlier in the list. A child at
        // x 10 under a parent at (100, 0) turned 90 degrees lands at (100, 10).
        b.world = bd[i].parent >= 0 ? bones_[static_cast<size_t>(bd[i].parent)].world * local : local;
    }
}

std::vector<SkeletonQuad> SkeletonPose::quads() const {
    std::vector<SkeletonQuad> out;
    const auto& sd = data_->slots();
    for (size_t i = 0; i < sd.size(); ++i) {
        const SlotPose& sp = slots_[i];
        if (sp.attachment.empty()) continue;
        const RegionAttachment* a = data_->findAttachment(static_cast<int>(i), sp.attachment);
        if (!a) continue;
        SkeletonQuad q;
        q.slot = static_cast<int>(i);
        q.attachment = a;
        Affine m = bones_[static_cast<size_t>(sd[i].bone)].world *
                   boneLocalTransform(a->x, a->y, a->rotation, a->scaleX, a->scaleY);
        // A trimmed region covers only part of the attachment's box: its offset is measured
        // from the bottom-left of the original image.
        float x0 = -a->width / 2, y0 = -a->height / 2, x1 = -x0, y1 = -y0;
        // Without original sizes the full box is used, which also avoids dividing by zero. A 100 x
        // 50 attachment of a 200 x 100 original halves everything: offset (20, 10) and region 160
        // x 80 give corners (-40, -20) and (40, 20).
        if (const AtlasRegion* r = a->region; r && r->originalWidth > 0 && r->originalHeight > 0) {
            float sx = a->width / r->originalWidth, sy = a->height / r->originalHeight;
            x0 += r->offsetX * sx;
            y0 += r->offsetY * sy;
            x1 = x0 + r->width * sx;
            y1 = y0 + r->height * sy;
        }
        q.corners[0] = m.apply({x0, y0});
        q.corners[1] = m.apply({x1, y0});
        q.corners[2] = m.apply({x1, y1});
        q.corners[3] = m.apply({x0, y1});
        q.color = {a->color.r * sp.color.r, a->color.g * sp.color.g, a->color.b * sp.color.b, a->color.a * sp.color.a};
        out.push_back(q);
    }
    return out;
}

}  // namespace eng
