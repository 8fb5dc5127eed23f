/*
 * Reads a text atlas line by line into pages and named regions, then fills in defaults and builds
 * the name index. loadFile resolves the file and hands its text to parse, which tracks whether a
 * page name is due and which region is open. A line without a colon names a page or a region; a
 * line with one sets a property on whichever is open. A wrong count of numbers or a text without a
 * page gives null and an error text, which loadFile logs.
 */
#include "engine/anim/TextureAtlas.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// "a, b, c" -> numbers; false when a part is not a number.
bool numbers(const std::string& v, std::vector<float>& out) {
    out.clear();
    std::stringstream ss(v);
    std::string part;
    while (std::getline(ss, part, ',')) {
        part = trim(part);
        try {
            size_t used = 0;
            out.push_back(std::stof(part, &used));
            // stof stops at the first character it can't use: "12px" gives 12 with used = 2, and
            // the size check rejects it. It throws when there is no number at all, hence the
            // catch.
            if (used != part.size()) return false;
        } catch (...) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<TextureAtlas> TextureAtlas::loadFile(const std::string& file) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty()) {
        log("atlas: missing %s", file.c_str());
        return nullptr;
    }
    std::string dir;
    size_t slash = file.find_last_of('/');
    // "sheets/hero.atlas" gives "sheets/", so page paths build on the name as passed in, not on
    // the resolved one.
    if (slash != std::string::npos) dir = file.substr(0, slash + 1);
    std::string error;
    auto atlas = parse(FileUtils::getInstance()->getStringFromFile(full), dir, error);
    if (!atlas) log("atlas: %s: %s", file.c_str(), error.c_str());
    return atlas;
}

std::shared_ptr<TextureAtlas> TextureAtlas::parse(const std::string& text, const std::string& dir, std::string& error) {
    auto atlas = std::make_shared<TextureAtlas>();
    std::stringstream in(text);
    std::string raw;
    bool expectPage = true;
    AtlasRegion* region = nullptr;
    int lineNo = 0;
    std::vector<float> v;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty()) {
            // A blank line closes the page, so the next line without a colon names a new page
            // instead of a region.
            expectPage = true;
            region = nullptr;
            continue;
        }

        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (expectPage) {
                atlas->pages_.push_back({line, dir + line, {}});
                expectPage = false;
                region = nullptr;
            } else {
                if (atlas->pages_.empty()) break;
                atlas->regions_.push_back({});
                // The pointer goes into a growing vector; it stays good because it is taken afresh
                // after each push_back.
                region = &atlas->regions_.back();
                region->name = line;
                region->page = static_cast<int>(atlas->pages_.size()) - 1;
            }
            continue;
        }
        if (atlas->pages_.empty()) {
            error = "line " + std::to_string(lineNo) + ": a property before any page";
            return nullptr;
        }
        std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        // Parses the value into the shared v and writes the error itself, so callers only have to
        // return null.
        auto want = [&](size_t n) {
            if (numbers(value, v) && v.size() == n) return true;
            error = "line " + std::to_string(lineNo) + ": " + key + " wants " + std::to_string(n) + " numbers";
            return false;
        };
        // Until a region is named, properties belong to the page.
        if (!region) {
            // Page properties; only the size matters here.
            if (key == "size") {
                if (!want(2)) return nullptr;
                atlas->pages_.back().size = {v[0], v[1]};
            }
            continue;
        }
        if (key == "rotate") {
            region->rotated = value == "true" || value == "90";
        } else if (key == "xy") {
            if (!want(2)) return nullptr;
            region->x = v[0];
            region->y = v[1];
        } else if (key == "size") {
            if (!want(2)) return nullptr;
            region->width = v[0];
            region->height = v[1];
        } else if (key == "bounds") {
            // One line that stands for xy and size together; "offsets" below likewise joins offset
            // and orig.
            if (!want(4)) return nullptr;
            region->x = v[0];
            region->y = v[1];
            region->width = v[2];
            region->height = v[3];
        } else if (key == "orig") {
            if (!want(2)) return nullptr;
            region->originalWidth = v[0];
            region->originalHeight = v[1];
        } else if (key == "offset") {
            if (!want(2)) return nullptr;
            region->offsetX = v[0];
            region->offsetY = v[1];
        } else if (key == "offsets") {
            if (!want(4)) return nullptr;
            region->offsetX = v[0];
            region->offsetY = v[1];
            region->originalWidth = v[2];
            region->originalHeight = v[3];
        }
    }
    if (atlas->pages_.empty()) {
        error = "no page";
        return nullptr;
    }
    for (size_t i = 0; i < atlas->regions_.size(); ++i) {
        AtlasRegion& r = atlas->regions_[i];
        // Zero means no original size was given, so the packed size stands in. This waits until
        // all lines are read, as properties may come in any order.
        if (r.originalWidth == 0) r.originalWidth = r.width;
        if (r.originalHeight == 0) r.originalHeight = r.height;
        atlas->byName_.emplace(r.name, i);  // the first of a name wins
    }
    return atlas;
}

const AtlasRegion* TextureAtlas::findRegion(const std::string& name) const {
    auto it = byName_.find(name);
    // Points into the atlas's own vector, so it must not outlive the atlas.
    return it == byName_.end() ? nullptr : &regions_[it->second];
}

}  // namespace eng
