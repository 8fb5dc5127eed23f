#pragma once
// One parsed skeleton of the cache: the key callers ask for and the shared skeleton data. The
// engine's skeleton data keeps the atlas it was read against (and so its attachment lookup).
namespace eng { class SkeletonData; }

struct costomSpineData {
    int nHeroIndex = 0;  // 0 warrior, 1 archer: the skin group only
    int nId = 0;
    eng::SkeletonData* pSkeletonData = nullptr;  // retained; null when a file could not be read
};
