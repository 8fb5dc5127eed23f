/*
 * Loads a skeleton from its JSON and atlas and answers lookups by name. create() deals with files
 * and logging, then passes the text to createFromJson(), which parses it and lets
 * SkeletonDataReader fill the object. The lookups are linear scans over bones, slots and
 * animations, so code that asks every frame does better to keep the result.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/SkeletonDataReader.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"

namespace eng {

SkeletonData* SkeletonData::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto* fu = FileUtils::getInstance();
    // Stops at the first missing file, with the atlas checked first: if both are absent, only the
    // atlas is recorded.
    for (const std::string& f : {atlasFile, jsonFile})
        if (fu->fullPathForFilename(f).empty()) {
            MissingAssets::instance().add("skeleton", f);
            log("skeleton: missing %s", f.c_str());
            return nullptr;
        }
    auto atlas = TextureAtlas::loadFile(atlasFile);
    if (!atlas) return nullptr;
    std::string error;
    SkeletonData* data = createFromJson(fu->getStringFromFile(fu->fullPathForFilename(jsonFile)), atlas, scale, error);
    if (!data) {
        log("skeleton: %s: %s", jsonFile.c_str(), error.c_str());
        return nullptr;
    }
    // Set only here, so data made directly through createFromJson() carries no file name from this
    // step.
    data->file_ = jsonFile;
    return data;
}

SkeletonData* SkeletonData::createFromJson(const std::string& json, std::shared_ptr<TextureAtlas> atlas, float scale,
                                           std::string& error) {
    Json::Value root;
    std::string parseError;
    if (!JsonReader::parse(json, root, &parseError)) {
        error = "not JSON: " + parseError;
        return nullptr;
    }
    auto* data = new SkeletonData();
    data->atlas_ = std::move(atlas);
    // The reader gets a plain pointer, so the atlas is stored in data first. The parameter has
    // been moved from by now and must not be used.
    SkeletonDataReader r(data->atlas_.get(), scale);
    if (!r.read(root, *data, error)) {
        // Not autoreleased yet, so a failed object is deleted directly; autoreleasing it earlier
        // would leave the pool with a dangling pointer.
        delete data;
        return nullptr;
    }
    // The caller gets no reference of its own and has to retain the data to keep it.
    data->autorelease();
    return data;
}

// Gives the index of the first match, or -1, which callers must check before indexing.
int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Points into this object's own list, so it is valid only while the data lives; null when the name
// is unknown.
const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

// Attachments are keyed by slot and name together, so the same name may stand for different
// regions in different slots.
const RegionAttachment* SkeletonData::findAttachment(int slot, const std::string& name) const {
    auto it = skin_.find({slot, name});
    return it == skin_.end() ? nullptr : &it->second;
}

// Goes through the whole skin, as the names are not grouped by slot; a slot without attachments
// gives an empty list.
std::vector<std::string> SkeletonData::attachmentNames(int slot) const {
    std::vector<std::string> out;
    for (const auto& [key, a] : skin_)
        if (key.first == slot) out.push_back(key.second);
    return out;
}

}  // namespace eng
