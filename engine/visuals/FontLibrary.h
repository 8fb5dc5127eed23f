#pragma once
// TrueType fonts by the name the game uses. A font file the data set does not ship resolves to
// an installed font with the scripts the game needs (logged once per name); system font names
// ("Helvetica", "Arial") resolve to a sans font that has the arrow glyphs.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontLibrary {
public:
    struct Face {
        std::string path;
        long index = 0;
        bool operator<(const Face& o) const { return std::tie(path, index) < std::tie(o.path, o.index); }
        bool operator==(const Face& o) const { return path == o.path && index == o.index; }
    };
    static FontLibrary& instance();
    ~FontLibrary();

    // The face for a font name; path "" when no font at all is installed.
    Face resolve(const std::string& name, bool bold = false);
    // Faces tried, in order, for glyphs the first face lacks (CJK, then Latin/Cyrillic/symbols).
    std::vector<Face> fallbacks(bool bold);
    // An open font at a size in points (quarter-point steps); null when it cannot open. Layouts
    // measure with these, at one pixel a point.
    TTF_Font* open(const Face& face, float size);
    // An open font for letters drawn at `scale` frame pixels a point (size x scale, in quarter
    // pixels); the same as open() at scale 1. Kept apart from the layout's fonts and bounded
    // by boundScaledFonts(): a window resized again and again asks for new sizes every time.
    TTF_Font* openScaled(const Face& face, float size, float scale);
    // Closes the scaled fonts once more than kScaledFonts are open, those of other scales than
    // the newest first. Called before a text is drawn, never while a drawing holds them.
    void boundScaledFonts();
    static constexpr size_t kScaledFonts = 64;  // one scale's labels use a few dozen
    size_t scaledFontsOpen() const { return scaled_.size(); }
    // Forgets which names were resolved (so substitutions are logged again); open faces stay
    // open, they are costly to load and never change.
    void forgetResolutions() {
        resolved_.clear();
        logged_.clear();
    }
    void closeAll();

private:
    struct Scaled {
        TTF_Font* font = nullptr;
        float scale = 1;  // the scale that last asked for it
    };
    void closeScaled(bool keepNewestScale);

    std::map<std::pair<Face, int>, TTF_Font*> open_;
    std::map<std::pair<Face, int>, Scaled> scaled_;
    float newestScale_ = 1;
    std::map<std::string, Face> resolved_;
    std::map<bool, std::vector<Face>> fallbacks_;
    std::set<std::string> logged_;
};

}  // namespace eng
