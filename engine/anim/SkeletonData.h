#pragma once
// Parsed skeleton: bones in their setup pose, slots, the default skin's region attachments and
// the animations. Read-only once loaded and shared by every node built from it (reference
// counted: a node keeps the data alive while it lives).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TextureAtlas.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;
    std::string attachment;  // default attachment, "" for none
};

struct RegionAttachment {
    std::string name;
    std::string path;        // region name in the atlas
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color4F color;
    const AtlasRegion* region = nullptr;  // null when the atlas lacks it (drawn as nothing)
};

class SkeletonData : public Ref {
public:
    // Autoreleased; null when either file is missing or broken (logged, listed as missing).
    // `scale` multiplies every length and position of the file.
    static SkeletonData* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    // From text already read; `atlas` may be null (attachments then have no region).
    static SkeletonData* createFromJson(const std::string& json, std::shared_ptr<TextureAtlas> atlas, float scale,
                                        std::string& error);

    const std::string& file() const { return file_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<SkeletonAnimation>& animations() const { return animations_; }
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const SkeletonAnimation* findAnimation(const std::string& name) const;
    const RegionAttachment* findAttachment(int slot, const std::string& name) const;
    // Attachment names of a slot in the default skin, sorted.
    std::vector<std::string> attachmentNames(int slot) const;
    const TextureAtlas* atlas() const { return atlas_.get(); }

private:
    friend class SkeletonDataReader;
    std::string file_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::map<std::pair<int, std::string>, RegionAttachment> skin_;
    std::vector<SkeletonAnimation> animations_;
    std::shared_ptr<TextureAtlas> atlas_;
};

}  // namespace eng
