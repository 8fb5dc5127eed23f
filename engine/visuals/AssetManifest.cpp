/*
 * Turns manifest text into entries and answers lookups by name from them. The public lookups go
 * through ensureLoaded(), which reads the file on first use and again when the resource root
 * differs from the one last read. parse() touches no shared state, so it can be used on any text.
 */
#include "engine/visuals/AssetManifest.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

AssetManifest& AssetManifest::instance() {
    static AssetManifest m;
    return m;
}

std::vector<AssetManifest::Entry> AssetManifest::parse(const std::string& text, std::vector<std::string>* errors) {
    std::vector<Entry> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        size_t hash = line.find('#');
        // Everything from the first '#' is dropped, so a fill colour is written without one.
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        Entry e;
        std::string w, h;
        // Blank lines and pure comments end here without being reported.
        if (!(ls >> e.name)) continue;
        bool ok = static_cast<bool>(ls >> w >> h);
        char* end = nullptr;
        float fw = ok ? std::strtof(w.c_str(), &end) : 0;
        // The whole word must be a number, so "64px" is rejected.
        ok = ok && end && *end == 0;
        float fh = ok ? std::strtof(h.c_str(), &end) : 0;
        ok = ok && end && *end == 0 && fw > 0 && fh > 0 && fw <= 8192 && fh <= 8192;
        e.size = {fw, fh};
        std::string opt;
        while (ok && ls >> opt) {
            if (opt.rfind("page=", 0) == 0) {
                e.page = opt.substr(5);
            } else if (opt.rfind("fill=", 0) == 0 && (opt.size() == 11 || opt.size() == 13)) {
                unsigned long v = std::strtoul(opt.c_str() + 5, &end, 16);
                if (*end != 0) { ok = false; break; }
                // Six digits get full opacity: ff8000 becomes ff8000ff, which splits into 255,
                // 128, 0, 255.
                if (opt.size() == 11) v = (v << 8) | 0xff;
                e.hasFill = true;
                e.fill = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v)};
            } else if (opt.rfind("density=", 0) == 0) {
                e.density = std::strtof(opt.c_str() + 8, &end);
                // Written as a negated range so that NaN fails as well.
                if (*end != 0 || !(e.density > 0 && e.density <= 8)) { ok = false; break; }
            } else {
                ok = false;
            }
        }
        if (!ok) {
            if (errors) errors->push_back("line " + std::to_string(lineNo) + ": " + line);
            continue;
        }
        out.push_back(e);
    }
    return out;
}

void AssetManifest::reload() {
    loaded_ = false;
    ensureLoaded();
}

void AssetManifest::ensureLoaded() {
    const std::string& root = FileUtils::getInstance()->getResourceRoot();
    if (loaded_ && root == loadedRoot_) return;
    // Set before reading, so a missing or empty manifest is not read again on every lookup.
    loaded_ = true;
    loadedRoot_ = root;
    std::vector<std::string> errors;
    entries_ = parse(FileUtils::getInstance()->getStringFromFile("assets/manifest.txt"), &errors);
    for (const std::string& e : errors) log("asset manifest: skipped %s", e.c_str());
    byName_.clear();
    // A name listed twice resolves to its last line, though both stay in entries_.
    for (size_t i = 0; i < entries_.size(); ++i) byName_[entries_[i].name] = i;
}

// The pointer leads into entries_ and goes stale when the manifest is read again.
const AssetManifest::Entry* AssetManifest::find(const std::string& name) {
    ensureLoaded();
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

Size AssetManifest::sizeFor(const std::string& name) {
    const Entry* e = find(name);
    return e ? e->size : kDefaultSize;
}

const std::vector<AssetManifest::Entry>& AssetManifest::entries() {
    ensureLoaded();
    return entries_;
}

}  // namespace eng
