#pragma once
// Named sprite frames, filled from frame-list files (property lists of frame rectangles,
// rotation, trim offsets and source sizes, plus the page image they cut).
#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class SpriteFrame;
class Texture;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Page from the list's metadata (or the list's name with ".png"). A missing page gets a
    // placeholder page so every frame still has its size; a missing list adds nothing.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The named page, else the list's own page when the data set carries it, else a placeholder.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    // Parses frame-list text against a page; the number of frames added.
    int addSpriteFramesWithText(const std::string& xml, Texture* texture, const std::string& source);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return loaded_.count(plist) > 0; }

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture* texture);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t count() const { return frames_.size(); }

private:
    std::map<std::string, SpriteFrame*> frames_;  // retained
    std::set<std::string> loaded_;
};

}  // namespace eng
