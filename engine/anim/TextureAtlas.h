#pragma once
// A text atlas: image pages and the named regions cut from them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct AtlasPage {
    std::string name;    // image file, relative to the atlas file's folder
    std::string path;    // the same, resolved against the atlas's folder
    Size size;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    float x = 0, y = 0, width = 0, height = 0;  // packed rectangle in page pixels, top-left origin
    bool rotated = false;                        // packed turned 90 degrees clockwise
    float offsetX = 0, offsetY = 0;              // whitespace stripped left and below
    float originalWidth = 0, originalHeight = 0;
};

class TextureAtlas {
public:
    // Null on a missing, empty or malformed file.
    static std::shared_ptr<TextureAtlas> loadFile(const std::string& file);
    // `dir` resolves page names; "" leaves them as written.
    static std::shared_ptr<TextureAtlas> parse(const std::string& text, const std::string& dir, std::string& error);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::map<std::string, size_t> byName_;
};

}  // namespace eng
