#pragma once
// The sizes of art the data set does not ship: frame or image name -> size in pixels, the atlas
// page it belongs to, an optional flat fill (plain colour images) and how many of its pixels make
// a design point (1 but for a char-map strip or a picture drawn finer for a window that scales
// the frame up: its size in points is its pixels over that). Read from
// "assets/manifest.txt" under the resource root; placeholders and the page generator use it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class AssetManifest {
public:
    struct Entry {
        std::string name;
        Size size;
        std::string page;      // atlas base path ("ui/plist/thornwick_sample"), "" for loose images
        bool hasFill = false;  // a plain box of this colour, no outline or caption
        Color4B fill;
        float density = 1;     // pixels a point: a strip or picture drawn finer than the design frame
    };
    static AssetManifest& instance();
    // Size of a placeholder for a name that is not listed.
    static constexpr Size kDefaultSize{64, 64};

    // Reads the manifest under the current resource root (again when the root has changed).
    const Entry* find(const std::string& name);
    Size sizeFor(const std::string& name);
    const std::vector<Entry>& entries();
    // Parses manifest text; lines that do not parse are reported in `errors` and skipped.
    static std::vector<Entry> parse(const std::string& text, std::vector<std::string>* errors = nullptr);
    void reload();

private:
    void ensureLoaded();
    std::string loadedRoot_;
    bool loaded_ = false;
    std::vector<Entry> entries_;
    std::map<std::string, size_t> byName_;
};

}  // namespace eng
