#include "engine/visuals/FontLibrary.h"
#include "engine/visuals/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/Placeholder.h"

namespace eng {

namespace {
const char* kNanum = "/usr/share/fonts/truetype/nanum/";
const char* kNoto = "/usr/share/fonts/opentype/noto/";
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

bool exists(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void ensureTtf() {
    if (!TTF_WasInit()) TTF_Init();
}

// Candidates for a name the data set lacks, best first.
std::vector<FontLibrary::Face> candidatesFor(const std::string& name, bool bold) {
    std::string n = lower(name);
    std::vector<FontLibrary::Face> c;
    const bool wantBold = bold || n.find("bold") != std::string::npos;
    if (n.find("nanum") != std::string::npos) {
        c.push_back({std::string(kNanum) + (wantBold ? "NanumBarunGothicBold.ttf" : "NanumBarunGothic.ttf"), 0});
        c.push_back({std::string(kNanum) + (wantBold ? "NanumGothicBold.ttf" : "NanumGothic.ttf"), 0});
    }
    if (n.find("kaigen") != std::string::npos || n.find("gothic") != std::string::npos) {
        // The Korean face of the CJK collection.
        c.push_back({std::string(kNoto) + (wantBold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"), 1});
    }
    c.push_back({std::string(kDejaVu) + (wantBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"), 0});
    c.push_back({std::string(kNoto) + "NotoSansCJK-Regular.ttc", 1});
    c.push_back({std::string(kNanum) + "NanumGothic.ttf", 0});
    return c;
}
}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary f;
    return f;
}

FontLibrary::~FontLibrary() { closeAll(); }

FontLibrary::Face FontLibrary::resolve(const std::string& name, bool bold) {
    std::string key = name + (bold ? "|b" : "");
    auto it = resolved_.find(key);
    if (it != resolved_.end()) return it->second;
    Face face;
    std::string shipped = FileUtils::getInstance()->fullPathForFilename(name);
    const bool isFile = name.find('.') != std::string::npos || name.find('/') != std::string::npos;
    if (!shipped.empty() && isFile) {
        face = {shipped, 0};
    } else {
        for (const Face& f : candidatesFor(name, bold))
            if (exists(f.path)) {
                face = f;
                break;
            }
        if (face.path.empty()) Placeholder::noteMissing("font", name);
        else if (isFile && logged_.insert(name).second)
            logDebug("font: \"%s\" is not shipped; using %s", name.c_str(), face.path.c_str());
    }
    resolved_[key] = face;
    return face;
}

std::vector<FontLibrary::Face> FontLibrary::fallbacks(bool bold) {
    // Asked for at every label layout; the installed fonts do not change while the game runs.
    auto known = fallbacks_.find(bold);
    if (known != fallbacks_.end()) return known->second;
    std::vector<Face>& out = fallbacks_[bold];
    for (const Face& f : {Face{std::string(kNoto) + (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"), 1},
                          Face{std::string(kDejaVu) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"), 0}})
        if (exists(f.path)) out.push_back(f);
    return out;
}

TTF_Font* FontLibrary::open(const Face& face, float size) {
    if (face.path.empty()) return nullptr;
    int quarter = std::max(1, static_cast<int>(std::lround(size * 4)));
    auto key = std::make_pair(face, quarter);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    ensureTtf();
    // 18 dpi makes one point a quarter pixel, so quarter sizes become whole point sizes.
    TTF_Font* f = TTF_OpenFontIndexDPI(face.path.c_str(), quarter, face.index, 18, 18);
    if (!f) log("font: cannot open %s: %s", face.path.c_str(), TTF_GetError());
    open_[key] = f;
    return f;
}

void FontLibrary::closeAll() {
    if (TTF_WasInit())
        for (auto& [k, f] : open_)
            if (f) TTF_CloseFont(f);
    open_.clear();
    TextRenderer::forgetMeasures();
    resolved_.clear();
    logged_.clear();
}

}  // namespace eng
