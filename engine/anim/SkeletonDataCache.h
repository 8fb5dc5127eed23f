#pragma once
// Parsed skeletons by their files, so every node built from the same pair of files shares one
// parse: a screen that opens with dozens of the same effect reads and parses it once. Data is
// read-only once loaded, so sharing it is safe. Kept by the files' resolved paths: another
// resource root reads its own files.
#include <string>

namespace eng {

class SkeletonData;

class SkeletonDataCache {
public:
    // The data of the pair (not autoreleased: the cache holds it; a node retains its own); null
    // when SkeletonData::create gives null, which is never kept.
    static SkeletonData* get(const std::string& jsonFile, const std::string& atlasFile, float scale);
    // Lets go of every kept skeleton (a node still using one keeps it alive).
    static void clear();
};

}  // namespace eng
