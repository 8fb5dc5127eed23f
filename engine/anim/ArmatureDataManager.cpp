/*
 * Registers armature descriptions and looks their armatures up by name. Two maps work together:
 * one from armature name to data, the other from description file to the names it brought, which
 * tells whether a file is registered and what to drop when it is removed. Nothing is registered
 * until the file has been found and parsed.
 */
#include "engine/anim/ArmatureDataManager.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/SpriteFrameCache.h"

namespace eng {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager m;
    return &m;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& image, const std::string& frameList,
                                              const std::string& description) {
    // One description may come with several sheets: each call loads its own frame list.
    auto loadFrames = [&] {
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // A list already loaded is skipped, so repeated calls cost no second load; an empty name
        // means there is no sheet to load.
        if (!frameList.empty() && !frames->isSpriteFramesWithFileLoaded(frameList))
            frames->addSpriteFramesWithFile(frameList, image);
    };
    if (files_.count(description)) {
        loadFrames();
        return true;
    }
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(description);
    if (full.empty()) {
        MissingAssets::instance().add("armature", description);
        log("armature: missing %s", description.c_str());
        return false;
    }
    // Counts attempts that got as far as reading, including those whose text then fails to parse.
    ++reads_;
    std::string error;
    std::vector<ArmatureData> list = parseArmatureFile(fu->getStringFromFile(full), description, error);
    if (list.empty()) {
        log("armature: %s: %s", description.c_str(), error.c_str());
        return false;
    }
    // Comes after parsing, so a broken description loads no frames.
    loadFrames();
    auto& names = files_[description];
    for (auto& a : list) {
        names.insert(a.name);
        armatures_[a.name] = std::move(a);  // a later file with the same name wins
    }
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& description) {
    auto it = files_.find(description);
    if (it == files_.end()) return;
    for (const auto& n : it->second) {
        auto a = armatures_.find(n);
        // Another file may have taken over the name since. If A and then B both define "boss", the
        // entry belongs to B, and removing A leaves it in place. Sprite frames stay loaded either
        // way.
        if (a != armatures_.end() && a->second.file == description) armatures_.erase(a);
    }
    files_.erase(it);
}

// The pointer leads into the map: it lasts until the entry is removed, and registering the same
// name again changes what it points to.
const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : &it->second;
}

void ArmatureDataManager::clear() {
    armatures_.clear();
    files_.clear();
    reads_ = 0;
}

}  // namespace eng
