/*
 * Reads frame lists and keeps their sprite frames by name. Loading starts with a list path, finds
 * the texture page it cuts, and ends in addSpriteFramesWithText, which creates and registers the
 * frames. If no page can be loaded, a placeholder page is painted with the same layout, so lookups
 * by name still work. Each map entry owns one reference to its frame, taken in addSpriteFrame and
 * given back by whichever removal drops the entry.
 */
#include "engine/visuals/SpriteFrameCache.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/visuals/Placeholder.h"
#include "engine/visuals/PropertyList.h"
#include "engine/visuals/SpriteFrame.h"
#include "engine/visuals/TextRenderer.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache c;
    return &c;
}

namespace {
// Keeps the trailing slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/",
// and a bare name gives an empty string.
std::string dirOf(const std::string& path) {
    size_t s = path.find_last_of('/');
    return s == std::string::npos ? "" : path.substr(0, s + 1);
}

// Text with fewer than four numbers gives an empty rectangle, which frameInfo then reports as
// unusable.
Rect rectOf(const std::string& s) {
    auto n = PropertyList::numbers(s);
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}
Vec2 vecOf(const std::string& s) {
    auto n = PropertyList::numbers(s);
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}
Size sizeOf(const std::string& s) {
    auto n = PropertyList::numbers(s);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

// One frame's entry in page pixels, whichever layout it came from. The rectangle has the size of
// the upright picture even when the page stores it rotated.
struct FrameInfo {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size source;
};

// Frame dictionaries come in three layouts, told apart by the list's metadata format.
bool frameInfo(const Json::Value& d, int format, FrameInfo& fi) {
    // A list without a format entry is read this way too, because JsonCpp converts a null value to
    // 0. The sign of the original size is dropped, so -64 counts as 64.
    if (format == 0) {
        fi.rect = {d["x"].asFloat(), d["y"].asFloat(), d["width"].asFloat(), d["height"].asFloat()};
        fi.offset = {d["offsetX"].asFloat(), d["offsetY"].asFloat()};
        fi.source = {std::fabs(d["originalWidth"].asFloat()), std::fabs(d["originalHeight"].asFloat())};
    } else if (format == 3) {
        fi.rect = rectOf(d["textureRect"].asString());
        fi.rotated = d["textureRotated"].asBool();
        fi.offset = vecOf(d["spriteOffset"].asString());
        fi.source = sizeOf(d["spriteSourceSize"].asString());
        // When present, this size replaces the one in textureRect; the origin still comes from
        // textureRect.
        if (d.isMember("spriteSize")) fi.rect.size = sizeOf(d["spriteSize"].asString());
    } else {
        fi.rect = rectOf(d["frame"].asString());
        fi.rotated = d["rotated"].asBool();
        fi.offset = vecOf(d["offset"].asString());
        fi.source = sizeOf(d["sourceSize"].asString());
    }
    // Without an original size the frame counts as untrimmed. The result is false for a region
    // with no area, and callers skip such frames.
    if (fi.source.width <= 0 || fi.source.height <= 0) fi.source = fi.rect.size;
    return fi.rect.size.width > 0 && fi.rect.size.height > 0;
}

// The pages a list may cut, in order: the names in its metadata, then the list's own name as
// ".pkm" or ".png".
std::vector<std::string> pagesOf(const std::string& plist, const Json::Value& root) {
    // For "ui/menu.plist" whose metadata names "menu.png", the order is "ui/menu.png",
    // "ui/menu.pkm", "ui/menu.png". A name containing a slash is used as written, and a repeat
    // only costs another lookup. The last two entries are always added, so the result is never
    // empty.
    std::vector<std::string> pages;
    for (const char* key : {"textureFileName", "realTextureFileName"}) {
        std::string named = root["metadata"][key].asString();
        if (!named.empty()) pages.push_back(named.find('/') == std::string::npos ? dirOf(plist) + named : named);
    }
    size_t dot = plist.find_last_of('.');
    const std::string base = dot == std::string::npos ? plist : plist.substr(0, dot);
    pages.push_back(base + ".pkm");
    pages.push_back(base + ".png");
    return pages;
}
}  // namespace

// Picks the page and leaves the loading to the overload that takes it. Every candidate is looked
// up in the texture cache before any is looked for on disk, so a cached later candidate beats an
// earlier one that exists only as a file.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string xml = FileUtils::getInstance()->getStringFromFile(plist);
    if (xml.empty()) {
        Placeholder::noteMissing("framelist", plist);
        return false;
    }
    Json::Value root;
    std::string err;
    if (!PropertyList::parse(xml, root, &err)) {
        log("frames: %s is not a frame list: %s", plist.c_str(), err.c_str());
        return false;
    }
    // A page already in the texture cache (loaded in the background) wins over one read again.
    const std::vector<std::string> pages = pagesOf(plist, root);
    for (const std::string& p : pages)
        if (Texture* t = TextureCache::getInstance()->getTextureForKey(p)) return addSpriteFramesWithFile(plist, t);
    for (const std::string& p : pages)
        if (FileUtils::getInstance()->isFileExist(p)) return addSpriteFramesWithFile(plist, p);
    return addSpriteFramesWithFile(plist, pages.front());
}

// Tries the given page, then the list's other pages, then a painted one. The list is read here
// only after the given page has failed, as the texture overload reads it for itself.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    Texture* tex = TextureCache::getInstance()->addImage(textureFile);
    if (tex) return addSpriteFramesWithFile(plist, tex);
    std::string xml = FileUtils::getInstance()->getStringFromFile(plist);
    if (xml.empty()) {
        Placeholder::noteMissing("framelist", plist);
        return false;
    }
    Json::Value root;
    if (!PropertyList::parse(xml, root)) return false;
    // The page named by the caller is not shipped: the list's own page stands in when it is
    // (a sheet named ".png" that the data set carries as the list's ".pkm").
    for (const std::string& p : pagesOf(plist, root)) {
        // The page that has just failed is not tried again, and only files that exist are loaded.
        if (p == textureFile || !FileUtils::getInstance()->isFileExist(p)) continue;
        if (Texture* own = TextureCache::getInstance()->addImage(p)) return addSpriteFramesWithFile(plist, own);
    }
    // No page: paint a placeholder page with a labelled box at every frame's place.
    Size pageSize = sizeOf(root["metadata"]["size"].asString());
    int format = root["metadata"]["format"].asInt();
    // The page starts at the size in the metadata and grows to cover every usable frame, so a
    // missing or too small size still leaves room for all of them.
    int w = static_cast<int>(pageSize.width), h = static_cast<int>(pageSize.height);
    for (const auto& name : root["frames"].getMemberNames()) {
        FrameInfo fi;
        if (!frameInfo(root["frames"][name], format, fi)) continue;
        // A rotated frame takes up its height across and its width down: 30 x 50 at (10, 20) needs
        // a page at least 60 wide and 50 high.
        Size stored = fi.rotated ? Size(fi.rect.size.height, fi.rect.size.width) : fi.rect.size;
        w = std::max(w, static_cast<int>(std::ceil(fi.rect.origin.x + stored.width)));
        h = std::max(h, static_cast<int>(std::ceil(fi.rect.origin.y + stored.height)));
    }
    // Checked before the pixel buffer is allocated, so an absurd size in a list cannot demand huge
    // memory. A list with neither a page size nor usable frames ends here as well, with 0 x 0.
    if (w <= 0 || h <= 0 || w > kMaxRasterSide || h > kMaxRasterSide) {
        log("frames: %s: page size %d x %d is out of range", plist.c_str(), w, h);
        return false;
    }
    // Starts fully transparent, four bytes a pixel. The cast comes first so that the product is
    // computed in size_t and not in int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (const auto& name : root["frames"].getMemberNames()) {
        FrameInfo fi;
        if (!frameInfo(root["frames"][name], format, fi)) continue;
        Size stored = fi.rotated ? Size(fi.rect.size.height, fi.rect.size.width) : fi.rect.size;
        Placeholder::paint(px, w, h, static_cast<int>(fi.rect.origin.x), static_cast<int>(fi.rect.origin.y),
                           static_cast<int>(stored.width), static_cast<int>(stored.height), name);
    }
    Placeholder::noteMissing("image", textureFile, Size(static_cast<float>(w), static_cast<float>(h)));
    Texture* page = Texture::create(w, h, std::move(px), textureFile);
    page->setPlaceholder(true);
    if (addSpriteFramesWithText(xml, page, plist) < 0) return false;
    loaded_.insert(plist);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    // Without a texture the list's own pages are searched. That search comes back here only with a
    // texture it has found, so the two do not call each other endlessly.
    if (!texture) return addSpriteFramesWithFile(plist);
    std::string xml = FileUtils::getInstance()->getStringFromFile(plist);
    if (xml.empty()) {
        Placeholder::noteMissing("framelist", plist);
        return false;
    }
    if (addSpriteFramesWithText(xml, texture, plist) < 0) return false;
    loaded_.insert(plist);
    return true;
}

// Returns the number of frames added, not counting aliases, or -1 for a null texture or unreadable
// text. Zero is a valid result for a list with no usable frames, which is why callers test for a
// negative value.
int SpriteFrameCache::addSpriteFramesWithText(const std::string& xml, Texture* texture, const std::string& source) {
    Json::Value root;
    std::string err;
    if (!texture || !PropertyList::parse(xml, root, &err)) {
        log("frames: %s is not a frame list: %s", source.c_str(), err.c_str());
        return -1;
    }
    int format = root["metadata"]["format"].asInt();
    const Json::Value& frames = root["frames"];
    int added = 0;
    for (const auto& name : frames.getMemberNames()) {
        FrameInfo fi;
        if (!frameInfo(frames[name], format, fi)) {
            log("frames: %s: frame \"%s\" has no size (skipped)", source.c_str(), name.c_str());
            continue;
        }
        SpriteFrame* f = SpriteFrame::create(texture, fi.rect, fi.rotated, fi.offset, fi.source);
        // Recorded so that removeSpriteFramesFromFile can later find the frames of this list.
        f->setSourceFile(source);
        // A frame the page holds finer than the design resolution says so in the manifest.
        if (const AssetManifest::Entry* e = AssetManifest::instance().find(name)) f->setDensity(e->density);
        // The main name is registered before the aliases, because addSpriteFrame names a frame
        // only while it has no name. An alias maps to the same object and holds a reference of its
        // own.
        addSpriteFrame(f, name);
        for (const auto& alias : frames[name]["aliases"]) addSpriteFrame(f, alias.asString());
        ++added;
    }
    return added;
}

// A frame already stored under the name is released and replaced. The new one is retained first,
// so registering the same frame again under its name keeps it alive.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    frame->retain();
    if (frame->getName().empty()) frame->setName(name);
    auto it = frames_.find(name);
    if (it != frames_.end()) it->second->release();
    frames_[name] = frame;
}

// Hands out the cache's pointer without retaining it, or null for an unknown name; a caller that
// keeps the frame needs its own reference.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

// Matches on the source recorded in each frame, so a name since taken over by another list stays.
// The release comes before the erase because the entry is the way to the frame, and erase returns
// the next valid iterator.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getSourceFile() == plist) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
    loaded_.erase(plist);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture* texture) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getTexture() == texture) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of one is the cache's own reference, so no sprite or other holder is using the
        // frame.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // Frames still shown by sprites live on through the sprites' references; only the names are
    // forgotten.
    for (auto& [k, f] : frames_) f->release();
    frames_.clear();
    loaded_.clear();
}

}  // namespace eng
