/*
 * Paints labelled placeholder boxes and writes them out as loose PNG files or packed atlas pages.
 * Entries without a page are written at once, while the rest are gathered by page name and packed
 * after the loop. For each page the boxes are sorted, a width is chosen, positions are assigned,
 * and then the pixels and the frame list are produced from those same positions. A failure is
 * recorded in the result and the work goes on with the next image or page.
 */
#include "engine/visuals/AssetGenerator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Placeholder.h"

namespace eng {

namespace {
// A box's place on its page in whole pixels, with y counted from the first row. The entry pointer
// refers into the caller's vector, which must outlive the packing.
struct Placed {
    const AssetManifest::Entry* entry;
    int x, y, w, h;
};

std::string baseName(const std::string& p) {
    size_t s = p.find_last_of('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

bool ensureParent(const std::string& path) {
    std::error_code ec;
    // The return value of create_directories is false when the folder already exists, so the error
    // code is what tells failure.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return !ec;
}

// These three are enough for element text; quotes matter only inside attributes, and names are
// never written there.
std::string xmlEscape(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '&') o += "&amp;";
        else if (c == '<') o += "&lt;";
        else if (c == '>') o += "&gt;";
        else o += c;
    }
    return o;
}
}  // namespace

AssetGenerator::Result AssetGenerator::generate(const std::vector<AssetManifest::Entry>& entries, const std::string& outDir,
                                                bool includeLooseImages) {
    Result res;
    // An ordered map, so pages come out in name order whatever the order of the entries.
    std::map<std::string, std::vector<const AssetManifest::Entry*>> pages;
    for (const auto& e : entries) {
        if (!e.page.empty()) pages[e.page].push_back(&e);
        else if (includeLooseImages) {
            int w = static_cast<int>(std::lround(e.size.width)), h = static_cast<int>(std::lround(e.size.height));
            // Four bytes a pixel, starting fully transparent. The cast comes first so that the
            // product is computed in size_t.
            std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
            Placeholder::paint(px, w, h, 0, 0, w, h, e.name, e.hasFill, e.fill);
            std::string path = outDir + "/" + e.name, err;
            if (ensureParent(path) && ImageCodec::writePng(path, w, h, px, &err)) res.written.push_back(e.name);
            else res.errors.push_back(e.name + ": " + err);
        }
    }
    for (auto& [page, list] : pages) {
        // Tallest first, so the first box on a shelf sets its height and little is wasted above
        // the rest. Equal heights fall back to the name, which keeps the layout repeatable.
        std::sort(list.begin(), list.end(), [](const auto* a, const auto* b) {
            return a->size.height != b->size.height ? a->size.height > b->size.height : a->name < b->name;
        });
        double area = 0;
        int widest = 1;
        for (const auto* e : list) {
            // Each box counts with its one pixel of padding.
            area += (e->size.width + 1) * (e->size.height + 1);
            widest = std::max(widest, static_cast<int>(std::ceil(e->size.width)) + 1);
        }
        // The width doubles from 64 until the widest box fits and a square page would hold the
        // area with 30% to spare. Three boxes of 40 by 30 give 3 * 41 * 31 = 3813, times 1.3 about
        // 4957; 64 * 64 = 4096 is too small, so the page is 128 wide.
        int pageW = 64;
        while (pageW < widest || static_cast<double>(pageW) * pageW < area * 1.3) pageW *= 2;
        std::vector<Placed> placed;
        int x = 0, y = 0, shelf = 0;
        for (const auto* e : list) {
            int w = static_cast<int>(std::ceil(e->size.width)), h = static_cast<int>(std::ceil(e->size.height));
            // Starts a new shelf below the tallest box of this one. Since pageW is at least the
            // widest box, a box always fits at x = 0.
            if (x + w > pageW) {
                x = 0;
                y += shelf + 1;
                shelf = 0;
            }
            placed.push_back({e, x, y, w, h});
            x += w + 1;
            shelf = std::max(shelf, h);
        }
        // The height is just what the shelves used, so it need not be a power of two. The three
        // boxes above share one shelf and give 30.
        int pageH = std::max(1, y + shelf);
        std::vector<uint8_t> px(static_cast<size_t>(pageW) * pageH * 4, 0);
        std::ostringstream plist;
        plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
        for (const Placed& p : placed) {
            Placeholder::paint(px, pageW, pageH, p.x, p.y, p.w, p.h, p.entry->name, p.entry->hasFill, p.entry->fill);
            plist << "    <key>" << xmlEscape(p.entry->name) << "</key>\n    <dict>\n"
                  << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << p.w << "," << p.h << "}}</string>\n"
                  << "      <key>offset</key><string>{0,0}</string>\n"
                  << "      <key>rotated</key><false/>\n"
                  << "      <key>sourceColorRect</key><string>{{0,0},{" << p.w << "," << p.h << "}}</string>\n"
                  << "      <key>sourceSize</key><string>{" << p.w << "," << p.h << "}</string>\n"
                  << "    </dict>\n";
        }
        plist << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
              << "    <key>format</key><integer>2</integer>\n"
              << "    <key>size</key><string>{" << pageW << "," << pageH << "}</string>\n"
              << "    <key>textureFileName</key><string>" << xmlEscape(baseName(page)) << ".pkm</string>\n"
              << "  </dict>\n</dict>\n</plist>\n";
        std::string image = outDir + "/" + page + ".pkm", list_ = outDir + "/" + page + ".plist", err;
        // The image goes first, and neither name enters the written list unless both files
        // succeed.
        if (!ensureParent(image) || !ImageCodec::writePng(image, pageW, pageH, px, &err)) {
            res.errors.push_back(page + ".pkm: " + err);
            continue;
        }
        if (!FileUtils::getInstance()->writeStringAtomically(plist.str(), list_)) {
            res.errors.push_back(page + ".plist: cannot write");
            continue;
        }
        res.written.push_back(page + ".pkm");
        res.written.push_back(page + ".plist");
    }
    return res;
}

}  // namespace eng
