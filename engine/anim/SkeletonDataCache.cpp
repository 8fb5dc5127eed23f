#include "engine/anim/SkeletonDataCache.h"

#include <map>
#include <mutex>

#include "engine/anim/SkeletonData.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {

// The file as the resource root resolves it now ("" when it is not there).
std::string stamp(const std::string& file) { return FileUtils::getInstance()->fullPathForFilename(file); }

struct Kept {
    std::mutex mutex;
    std::map<std::string, SkeletonData*> byFiles;
};
// Never destroyed: a node that outlives the statics at exit must still find its data alive.
Kept& kept() {
    static auto* k = new Kept();
    return *k;
}

}  // namespace

SkeletonData* SkeletonDataCache::get(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    const std::string json = stamp(jsonFile), atlas = stamp(atlasFile);
    // A missing file goes the usual way (logged and listed as missing) every time.
    if (json.empty() || atlas.empty()) return SkeletonData::create(jsonFile, atlasFile, scale);
    const std::string key = json + '\n' + atlas + '\n' + std::to_string(scale);
    Kept& k = kept();
    std::lock_guard<std::mutex> lock(k.mutex);
    auto it = k.byFiles.find(key);
    if (it != k.byFiles.end()) return it->second;
    SkeletonData* data = SkeletonData::create(jsonFile, atlasFile, scale);
    if (!data) return nullptr;
    data->retain();
    k.byFiles.emplace(key, data);
    return data;
}

void SkeletonDataCache::clear() {
    Kept& k = kept();
    std::lock_guard<std::mutex> lock(k.mutex);
    for (auto& [key, data] : k.byFiles) data->release();
    k.byFiles.clear();
}

}  // namespace eng
