/*
 * Loads one skeleton as a child and chains its animations: each completion on track 0 starts the
 * next, which is set without looping so that it completes in turn.
 */
#include "engine/anim/SkeletonShowcase.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonNode.h"

namespace eng {

SkeletonShowcase* SkeletonShowcase::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return createWithInit<SkeletonShowcase>(jsonFile, atlasFile, scale);
}

bool SkeletonShowcase::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    skeleton_ = SkeletonNode::createWithFiles(jsonFile, atlasFile, scale);
    skeleton_->setName("skeleton");
    addChild(skeleton_);
    skeleton_->setCompleteListener([this](int track, const std::string&) {
        if (track == 0) playNext();
    });
    playNext();
    return true;
}

void SkeletonShowcase::playNext() {
    SkeletonData* d = skeleton_->getSkeletonData();
    if (!d || d->animations().empty()) return;
    // index_ starts at -1, so the first call picks 0; with three animations the order is 0, 1, 2,
    // 0.
    index_ = (index_ + 1) % static_cast<int>(d->animations().size());
    skeleton_->setAnimation(0, d->animations()[static_cast<size_t>(index_)].name, false);
}

}  // namespace eng
