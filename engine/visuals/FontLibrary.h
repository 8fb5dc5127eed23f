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
    };
    static FontLibrary& instance();
    ~FontLibrary();

    // The face for a font name; path "" when no font at all is installed.
    Face resolve(const std::string& name, bool bold = false);
    // Faces tried, in order, for glyphs the first face lacks (CJK, then Latin/Cyrillic/symbols).
    std::vector<Face> fallbacks(bool bold);
    // An open font at a size in points (quarter-point steps); null when it cannot open.
    TTF_Font* open(const Face& face, float size);
    // Forgets which names were resolved (so substitutions are logged again); open faces stay
    // open, they are costly to load and never change.
    void forgetResolutions() {
        resolved_.clear();
        logged_.clear();
    }
    void closeAll();

private:
    std::map<std::pair<Face, int>, TTF_Font*> open_;
    std::map<std::string, Face> resolved_;
    std::map<bool, std::vector<Face>> fallbacks_;
    std::set<std::string> logged_;
};

}  // namespace eng
