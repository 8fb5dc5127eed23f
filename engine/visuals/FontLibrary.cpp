#include "engine/visuals/FontLibrary.h"
#include "engine/visuals/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/GlyphPainter.h"
#include "engine/visuals/Placeholder.h"

namespace eng {

namespace {
const std::string kNanum = "/usr/share/fonts/truetype/nanum/";
const std::string kNoto = "/usr/share/fonts/opentype/noto/";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// The installed faces the game's fonts resolve to (Debian's fonts-nanum, fonts-noto-cjk and
// fonts-dejavu-core), each as {regular, bold}.
using FacePair = std::array<FontLibrary::Face, 2>;
const FacePair kNanumBarunGothic{{{kNanum + "NanumBarunGothic.ttf", 0}, {kNanum + "NanumBarunGothicBold.ttf", 0}}};
const FacePair kNanumGothic{{{kNanum + "NanumGothic.ttf", 0}, {kNanum + "NanumGothicBold.ttf", 0}}};
// The Korean face (index 1) of the CJK collection.
const FacePair kCjkKorean{{{kNoto + "NotoSansCJK-Regular.ttc", 1}, {kNoto + "NotoSansCJK-Bold.ttc", 1}}};
const FacePair kDejaVuSans{{{kDejaVu + "DejaVuSans.ttf", 0}, {kDejaVu + "DejaVuSans-Bold.ttf", 0}}};

// What stands in for a font file the data names but does not ship, by a word of its name, best
// first. The data's Korean gothic (fonts/KaiGenGothicKR.ttf and -Bold) is not shipped: the Korean
// face of the installed CJK collection, a gothic of the same family, draws it.
struct StandIn {
    const char* word;
    const FacePair& faces;
};
const StandIn kStandIns[] = {
    {"nanum", kNanumBarunGothic},
    {"nanum", kNanumGothic},
    {"kaigen", kCjkKorean},
    {"gothic", kCjkKorean},
};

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
    for (const StandIn& s : kStandIns)
        if (n.find(s.word) != std::string::npos && std::find(c.begin(), c.end(), s.faces[wantBold]) == c.end())
            c.push_back(s.faces[wantBold]);
    c.push_back(kDejaVuSans[wantBold]);
    c.push_back(kCjkKorean[0]);
    c.push_back(kNanumGothic[0]);
    return c;
}

int quarterOf(float size) { return std::max(1, static_cast<int>(std::lround(size * 4))); }

TTF_Font* openAt(const FontLibrary::Face& face, int quarter) {
    ensureTtf();
    // 18 dpi makes one point a quarter pixel, so quarter sizes become whole point sizes.
    TTF_Font* f = TTF_OpenFontIndexDPI(face.path.c_str(), quarter, face.index, 18, 18);
    if (!f) log("font: cannot open %s: %s", face.path.c_str(), TTF_GetError());
    return f;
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
    for (const Face& f : {kCjkKorean[bold], kDejaVuSans[bold]})
        if (exists(f.path)) out.push_back(f);
    return out;
}

TTF_Font* FontLibrary::open(const Face& face, float size) {
    if (face.path.empty()) return nullptr;
    auto key = std::make_pair(face, quarterOf(size));
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = openAt(face, key.second);
    open_[key] = f;
    return f;
}

TTF_Font* FontLibrary::openScaled(const Face& face, float size, float scale) {
    if (scale == 1) return open(face, size);
    if (face.path.empty()) return nullptr;
    newestScale_ = scale;
    auto key = std::make_pair(face, quarterOf(size * scale));
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.scale = scale;
        return it->second.font;
    }
    TTF_Font* f = openAt(face, key.second);
    scaled_[key] = {f, scale};
    return f;
}

void FontLibrary::boundScaledFonts() {
    if (scaled_.size() <= kScaledFonts) return;
    closeScaled(true);
    if (scaled_.size() > kScaledFonts) closeScaled(false);
}

void FontLibrary::closeScaled(bool keepNewestScale) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (keepNewestScale && it->second.scale == newestScale_) {
            ++it;
            continue;
        }
        if (it->second.font && TTF_WasInit()) TTF_CloseFont(it->second.font);
        it = scaled_.erase(it);
    }
    // Glyphs are remembered by their font; a new font may open where a closed one was.
    GlyphPainter::forget();
}

void FontLibrary::closeAll() {
    if (TTF_WasInit())
        for (auto& [k, f] : open_)
            if (f) TTF_CloseFont(f);
    open_.clear();
    closeScaled(false);
    TextRenderer::forgetMeasures();
    resolved_.clear();
    logged_.clear();
}

}  // namespace eng
