/*
 * Reads a text bitmap font descriptor and draws strings by copying glyph boxes from its page
 * images. load() goes through a cache shared by all callers and hands new text to parse(), which
 * fills the metrics tables first and fetches the page textures last. render() measures every line
 * before it draws any, because alignment needs the widest line. A font whose pages are missing can
 * still measure text; its glyphs just leave no pixels.
 */
#include "engine/visuals/BitmapFont.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/Placeholder.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

namespace {
// A function-local static, built on first use. A null value in it marks a file that failed to
// load.
std::map<std::string, std::shared_ptr<BitmapFont>>& cache() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> c;
    return c;
}

// key=value pairs of one descriptor line; quoted values keep their spaces.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // Skips the first word, the line's kind. For example, page id=0 file="a b.png" gives id as 0
    // and file as a b.png.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            size_t close = line.find('"', v + 1);
            // Without a closing quote the value runs to the end of the line.
            value = line.substr(v + 1, close == std::string::npos ? std::string::npos : close - v - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            size_t sp = line.find(' ', v);
            value = line.substr(v, sp == std::string::npos ? std::string::npos : sp - v);
            i = sp;
        }
        out[key] = value;
    }
    return out;
}

// An absent or non-numeric field reads as 0.
int num(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    return it == f.end() ? 0 : std::atoi(it->second.c_str());
}
}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& fntFile) {
    auto it = cache().find(fntFile);
    if (it != cache().end()) return it->second;
    std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
    std::shared_ptr<BitmapFont> f;
    if (!text.empty()) {
        size_t slash = fntFile.find_last_of('/');
        // The folder keeps its slash, so "fonts/a.fnt" passes "fonts/" and page names can simply
        // be appended.
        f = parse(text, slash == std::string::npos ? "" : fntFile.substr(0, slash + 1));
    }
    // Failures are stored as well, so a bad file is not read again until clearCache(). Fonts still
    // held by callers survive that call, because the pointer is shared.
    cache()[fntFile] = f;
    return f;
}

void BitmapFont::clearCache() { cache().clear(); }

std::shared_ptr<BitmapFont> BitmapFont::parse(const std::string& text, const std::string& dir) {
    auto f = std::make_shared<BitmapFont>();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Lines ending in CR LF would otherwise carry the CR into their last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string kind = line.substr(0, line.find(' '));
        auto fl = fields(line);
        if (kind == "info") {
            // A negative size is kept as its magnitude.
            f->size_ = std::abs(num(fl, "size"));
        } else if (kind == "common") {
            f->lineHeight_ = num(fl, "lineHeight");
            f->base_ = num(fl, "base");
        } else if (kind == "page") {
            size_t id = static_cast<size_t>(std::max(0, num(fl, "id")));
            // Pages may be listed in any order; the list grows to reach the id, leaving empty
            // names in between.
            if (f->pageFiles_.size() <= id) f->pageFiles_.resize(id + 1);
            f->pageFiles_[id] = dir + fl["file"];
        } else if (kind == "char") {
            Glyph g{num(fl, "x"), num(fl, "y"), num(fl, "width"), num(fl, "height"), num(fl, "xoffset"),
                    num(fl, "yoffset"), num(fl, "xadvance"), num(fl, "page")};
            f->glyphs_[static_cast<char32_t>(num(fl, "id"))] = g;
        } else if (kind == "kerning") {
            f->kerning_[{static_cast<char32_t>(num(fl, "first")), static_cast<char32_t>(num(fl, "second"))}] =
                num(fl, "amount");
        }
    }
    // Checked before any texture is fetched, so a rejected font holds none. It also makes
    // lineHeight_ positive for render().
    if (f->glyphs_.empty() || f->lineHeight_ <= 0) return nullptr;
    for (const std::string& p : f->pageFiles_) {
        Texture* t = TextureCache::getInstance()->addImage(p);
        if (!t) Placeholder::noteMissing("image", p);
        else t->retain();
        // A missing page is stored as null to keep the list index equal to the page id. The
        // destructor releases the ones retained here.
        f->pages_.push_back(t);
    }
    return f;
}

BitmapFont::~BitmapFont() {
    for (Texture* t : pages_)
        if (t) t->release();
}

bool BitmapFont::pagesLoaded() const {
    return !pages_.empty() && std::all_of(pages_.begin(), pages_.end(), [](Texture* t) { return t != nullptr; });
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(char32_t a, char32_t b) const {
    auto it = kerning_.find({a, b});
    return it == kerning_.end() ? 0 : it->second;
}

// Lines break only at '\n'; a given width sets the box for alignment and cuts off what falls
// outside, but does not wrap.
RenderedText BitmapFont::render(const std::string& utf8, TextHAlignment align, float width, bool raster) const {
    RenderedText out;
    // Starts with one line, so text without a break still counts as one.
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t c : TextRenderer::decodeUtf8(utf8)) {
        if (c == '\n') lines.emplace_back();
        else if (c != '\r') lines.back().push_back(c);
    }
    std::vector<int> widths;
    int maxW = 0;
    for (auto& l : lines) {
        int x = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            const Glyph* g = glyph(l[i]);
            // A character the font lacks adds no advance.
            if (g) x += g->xadvance;
            if (i + 1 < l.size()) x += kerning(l[i], l[i + 1]);
        }
        widths.push_back(x);
        maxW = std::max(maxW, x);
    }
    int cw = width > 0 ? static_cast<int>(width) : maxW;
    int ch = lineHeight_ * static_cast<int>(lines.size());
    out.lineCount = static_cast<int>(lines.size());
    out.contentSize = {static_cast<float>(cw), static_cast<float>(ch)};
    // Empty text has no size, although lineCount stays 1.
    if (utf8.empty()) {
        out.contentSize = {0, 0};
        return out;
    }
    // Too large or empty a box keeps its measured contentSize but gets no raster size or pixels.
    if (cw <= 0 || ch <= 0 || cw > kMaxRasterSide || ch > kMaxRasterSide) return out;
    out.width = cw;
    out.height = ch;
    // Measuring callers stop here with the dimensions set and rgba empty.
    if (!raster) return out;
    out.rgba.assign(static_cast<size_t>(cw) * ch * 4, 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        // In a box 100 wide, a line of 60 starts at 20 when centred and at 40 when right-aligned.
        int x = align == TextHAlignment::CENTER ? (cw - widths[li]) / 2 : align == TextHAlignment::RIGHT ? cw - widths[li] : 0;
        const int top = static_cast<int>(li) * lineHeight_;
        const auto& l = lines[li];
        for (size_t i = 0; i < l.size(); ++i) {
            const Glyph* g = glyph(l[i]);
            if (!g) continue;
            // A glyph naming a page that does not exist is treated like one whose page failed to
            // load: nothing is drawn, but x still advances.
            Texture* page = g->page >= 0 && static_cast<size_t>(g->page) < pages_.size() ? pages_[g->page] : nullptr;
            if (page) {
                for (int gy = 0; gy < g->height; ++gy)
                    for (int gx = 0; gx < g->width; ++gx) {
                        int dx = x + g->xoffset + gx, dy = top + g->yoffset + gy;
                        // Offsets can push a glyph past the box, so each pixel is checked before
                        // it is written to the buffer.
                        if (dx < 0 || dy < 0 || dx >= cw || dy >= ch) continue;
                        Color4B p = page->pixelAt(g->x + gx, g->y + gy);
                        uint8_t src[4] = {p.r, p.g, p.b, p.a};
                        // Blended, not copied, so overlapping neighbours do not erase each other
                        // with their transparent edges.
                        TextRenderer::blendOver(&out.rgba[(static_cast<size_t>(dy) * cw + dx) * 4], src);
                    }
            }
            x += g->xadvance;
            if (i + 1 < l.size()) x += kerning(l[i], l[i + 1]);
        }
    }
    return out;
}

}  // namespace eng
