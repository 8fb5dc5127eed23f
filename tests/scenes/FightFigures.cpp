#include "tests/scenes/FightFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace scenes_test {
namespace {

// The strips whose own parts each count as one part of the HUD.
const std::set<std::string> kStrips = {"top_bar", "ability_panel", "gauge_frame"};
// The overlays over the whole window whose labels keep clear of one another.
const std::set<std::string> kOverlays = {"vs_intro"};
// The layers the fights lay their HUD on: the automatic fights' one, the stick-and-buttons
// battles' two.
const std::set<std::string> kHudLayers = {"ui_layer", "joystick_layer"};
// The stick-and-buttons battles' fighters' layer (the automatic fights name theirs in the dump).
const char* const kCharacterLayer = "character_layer";
// The pictures of words that cross a fight (its banners): they count as its labels.
const std::set<std::string> kWordPictures = {"victory.png", "defeat.png", "stage_clear.png", "text_boss.png"};
// Two boxes meet when they overlap by more than this both ways.
constexpr double kSlack = 0.5;

std::string nameOf(const Json::Value& n) {
    const std::string name = n["name"].asString();
    return name.empty() ? "(" + n["kind"].asString() + ")" : name;
}

// Popups and timed notices lie over a screen by design.
bool isNotice(const Json::Value& n) {
    for (const std::string& s : {n["name"].asString(), n["kind"].asString()})
        if (s.find("opup") != std::string::npos || s.find("toast") != std::string::npos) return true;
    return false;
}

bool boxOf(const Json::Value& n, double& x, double& y, double& w, double& h) {
    const Json::Value& b = n["bounds"];
    if (!b.isArray() || b.size() != 4) return false;
    x = b[0].asDouble(), y = b[1].asDouble(), w = b[2].asDouble(), h = b[3].asDouble();
    return w > 2 && h > 2;
}

// A TTF line's letters: its font size and outline about the box's middle, at the scale it is drawn.
void lettersOnly(const Json::Value& n, FightFigure& f) {
    const Json::Value& extra = n["extra"];
    const std::string font = extra["font"].asString();
    if (font.size() < 4 || font.compare(font.size() - 4, 4, ".ttf") != 0) return;
    const double size = std::atof(extra["fontSize"].asString().c_str());
    const double own = n["size"].isArray() && n["size"].size() == 2 ? n["size"][1].asDouble() : 0;
    if (size <= 0 || own <= 0) return;
    const double letters = (size + 2) * f.h / own;
    if (letters >= f.h) return;
    f.y += (f.h - letters) / 2;
    f.h = letters;
}

struct Walk {
    std::string fighterLayer;
    unsigned long long fighterLayerDrawn = 0;
    double windowWidth = 0;
    std::vector<FightFigure> out;
    bool parked = false;  // the HUD layer walked now stands off its place
    // The HUD's top-level nodes by their middle, so a slot's nodes share one part.
    std::map<std::pair<long, long>, std::string> middles;

    std::string hudPiece(const Json::Value& top, const std::string& name) {
        double x, y, w, h;
        if (!boxOf(top, x, y, w, h)) return "hud:" + name;
        const auto key = std::make_pair(std::lround((x + w / 2) * 2), std::lround((y + h / 2) * 2));
        auto it = middles.find(key);
        if (it == middles.end()) it = middles.emplace(key, "hud:" + name).first;
        return it->second;
    }

    void add(const Json::Value& n, const std::string& path, const std::string& piece, double opacity, bool inWindow) {
        const std::string kind = n["kind"].asString();
        FightFigure f;
        if (kind == "Label" && !n["extra"]["text"].asString().empty())
            f.kind = FightFigure::Label;
        else if (kind == "ProgressTimer")
            // A cool-down's sweep is its slot's icon filling round, no bar.
            f.kind = n["name"].asString() == "skill_sweep" ? FightFigure::Picture : FightFigure::Bar;
        else if (kind == "Sprite")
            f.kind = kWordPictures.count(n["name"].asString()) ? FightFigure::Label : FightFigure::Picture;
        else
            return;
        if (opacity < 0.02 || !boxOf(n, f.x, f.y, f.w, f.h)) return;
        f.path = path;
        f.text = n["extra"]["text"].asString();
        f.piece = piece;
        f.underFighters = n["early_pass"].asBool() || n["drawn"].asUInt64() < fighterLayerDrawn;
        f.fighterInWindow = inWindow;
        f.parked = parked;
        if (kind == "Label") lettersOnly(n, f);
        out.push_back(f);
    }

    // `ui` is the UI layer's opacity over a node in it (negative outside it).
    void walk(const Json::Value& n, const std::string& path, const std::string& piece, double ui, bool inWindow,
              int depth) {
        if (!n["visible"].asBool() || isNotice(n)) return;
        const double own = n["opacity"].asDouble() / 255;
        const double opacity = ui >= 0 ? ui * own : own;
        const std::string name = nameOf(n);
        const bool strip = kStrips.count(name) && piece == "hud:" + name + "/";
        const bool wasParked = parked;
        if (kHudLayers.count(name) && piece.empty()) {
            const Json::Value& at = n["position"];
            parked = at.isArray() && at.size() == 2 && (at[0].asDouble() != 0 || at[1].asDouble() != 0);
        }
        if (!piece.empty()) add(n, path, piece, opacity, inWindow);
        int i = 0;
        for (const Json::Value& c : n["children"]) {
            const std::string cname = nameOf(c);
            const std::string cpath = path.empty() ? cname : path + "/" + cname;
            std::string cpiece = piece;
            double cui = ui >= 0 ? opacity : -1;
            bool cin = inWindow;
            if (kHudLayers.count(name) && piece.empty()) {
                cui = opacity;
                cpiece = kStrips.count(cname) ? "hud:" + cname + "/" : hudPiece(c, cname + "#" + std::to_string(i));
            } else if (strip) {
                cpiece = "hud:" + name + "/" + cname + "#" + std::to_string(i);
            } else if (name == fighterLayer && piece.empty()) {
                // A fighter stands in its clear hit box; what else the layer holds (a coin, a
                // found item) flies where it is bound.
                if (c["kind"].asString() != "Sprite" || c["opacity"].asInt() != 0) {
                    ++i;
                    continue;
                }
                double x, y, w, h;
                cin = boxOf(c, x, y, w, h) && x >= 0 && x + w <= windowWidth;
                // The hit box itself holds no figure; what hangs on it does (its skeleton is the
                // battle section's figure).
                walkFighter(c, cpath, "fighter:" + c["drawn"].asString(), cin);
                ++i;
                continue;
            } else if (depth <= 1 && kOverlays.count(cname)) {
                walkOverlay(c, cpath, "overlay:" + cname);
                ++i;
                continue;
            }
            walk(c, cpath, cpiece, cui, cin, depth + 1);
            ++i;
        }
        parked = wasParked;
    }

    void walkFighter(const Json::Value& box, const std::string& path, const std::string& piece, bool inWindow) {
        if (!box["visible"].asBool()) return;
        for (const Json::Value& c : box["children"]) {
            if (!c["visible"].asBool() || c["kind"].asString() == "SkeletonNode") continue;
            const std::string cpath = path + "/" + nameOf(c);
            add(c, cpath, piece, c["opacity"].asDouble() / 255, inWindow);
            walkFighter(c, cpath, piece, inWindow);
        }
    }

    // An overlay's labels only: its pictures cross the window as they come and go.
    void walkOverlay(const Json::Value& n, const std::string& path, const std::string& piece) {
        if (!n["visible"].asBool()) return;
        for (const Json::Value& c : n["children"]) {
            const std::string cpath = path + "/" + nameOf(c);
            if (c["kind"].asString() == "Label") add(c, cpath, piece, c["opacity"].asDouble() / 255, true);
            walkOverlay(c, cpath, piece);
        }
    }
};

std::string describe(const FightFigure& f) {
    std::ostringstream o;
    o << f.path;
    if (!f.text.empty()) o << " \"" << f.text << "\"";
    o << " [" << f.x << ", " << f.y << ", " << f.w << ", " << f.h << "]";
    return o.str();
}

bool meet(const FightFigure& a, const FightFigure& b) {
    return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h && b.y + kSlack < a.y + a.h;
}

bool holdsWhole(const FightFigure& outer, const FightFigure& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

bool holdsMiddle(const FightFigure& outer, const FightFigure& inner) {
    const double cx = inner.x + inner.w / 2, cy = inner.y + inner.h / 2;
    return cx >= outer.x && cx <= outer.x + outer.w && cy >= outer.y && cy <= outer.y + outer.h;
}

bool isFighter(const FightFigure& f) { return f.piece.rfind("fighter:", 0) == 0; }
bool isOverlay(const FightFigure& f) { return f.piece.rfind("overlay:", 0) == 0; }

// The strip a HUD part lies on ("hud:top_bar/..." -> "top_bar"), empty for a part of its own.
std::string stripOf(const FightFigure& f) {
    if (f.piece.rfind("hud:", 0) != 0) return "";
    const size_t slash = f.piece.find('/');
    return slash == std::string::npos ? "" : f.piece.substr(4, slash - 4);
}

bool matches(const FightFigure& f, const std::string& pattern) {
    if (pattern == "fighter") return isFighter(f);
    if (pattern == "figure") return f.kind == FightFigure::Figure;
    if (!pattern.empty() && pattern[0] == '!') return f.path.find(pattern.substr(1)) == std::string::npos;
    return f.path.find(pattern) != std::string::npos;
}

}  // namespace

std::vector<FightFigure> fightFigures(const Json::Value& dump) {
    Walk w;
    const Json::Value& battle = dump["sections"]["battle"];
    const Json::Value& field = battle["field"];
    w.fighterLayer = field.isObject() ? field["layer"].asString() : kCharacterLayer;
    w.fighterLayerDrawn = field.isObject() ? field["layer_drawn"].asUInt64() : 0;
    const Json::Value& scene = dump["scene"];
    w.windowWidth = scene["bounds"].isArray() ? scene["bounds"][2].asDouble() : 0;
    for (const Json::Value& layer : scene["children"]) w.walk(layer, "", "", -1, true, 0);
    for (const Json::Value& u : battle["units"]) {
        if (u.isNull() || u["dead"].asBool()) continue;
        const Json::Value& b = u["figure_box"];
        if (!b.isArray() || b.size() != 4 || b[2].asDouble() <= 0 || b[3].asDouble() <= 0) continue;
        FightFigure f;
        f.kind = FightFigure::Figure;
        f.path = u["class"].asString() + "#" + u["serial"].asString();
        f.piece = "fighter:unit" + u["serial"].asString();
        f.x = b[0].asDouble(), f.y = b[1].asDouble(), f.w = b[2].asDouble(), f.h = b[3].asDouble();
        const Json::Value& hit = u["screen_box"];
        f.fighterInWindow = hit.isArray() && hit.size() == 4 && hit[0].asDouble() >= 0 &&
                            hit[0].asDouble() + hit[2].asDouble() <= w.windowWidth;
        w.out.push_back(f);
    }
    return w.out;
}

std::vector<std::string> figuresMeeting(const std::vector<FightFigure>& figures,
                                        const std::vector<FigureAllowance>& allowed, std::vector<std::string>* met) {
    std::vector<std::string> out;
    for (size_t i = 0; i < figures.size(); ++i) {
        for (size_t j = i + 1; j < figures.size(); ++j) {
            const FightFigure& a = figures[i];
            const FightFigure& b = figures[j];
            if (!meet(a, b)) continue;
            if (a.piece == b.piece && !(a.kind == FightFigure::Label && b.kind == FightFigure::Label)) continue;
            if (isFighter(a) && isFighter(b)) continue;
            if (isOverlay(a) != isOverlay(b)) continue;
            const FightFigure* fighter = isFighter(a) ? &a : isFighter(b) ? &b : nullptr;
            const FightFigure* other = fighter == &a ? &b : &a;
            if (fighter && fighter->kind == FightFigure::Figure && other->underFighters) continue;
            // Pictures alone (buttons, icons, plates) are no read-outs.
            if (a.kind == FightFigure::Picture && b.kind == FightFigure::Picture) continue;
            if (!fighter && !stripOf(a).empty() && stripOf(a) == stripOf(b) && (holdsMiddle(a, b) || holdsMiddle(b, a)))
                continue;
            // A read-out on a plate of its own (wholly on the picture under it) or on its bar (its
            // middle on it).
            const auto onPlate = [](const FightFigure& plate, const FightFigure& shown) {
                if (shown.kind == FightFigure::Picture) return false;
                if (plate.kind == FightFigure::Picture) return holdsWhole(plate, shown);
                return plate.kind == FightFigure::Bar && holdsMiddle(plate, shown);
            };
            if (!fighter && !isOverlay(a) && (onPlate(a, b) || onPlate(b, a))) continue;
            const FigureAllowance* why = nullptr;
            for (const FigureAllowance& k : allowed)
                if ((matches(a, k.a) && matches(b, k.b)) || (matches(a, k.b) && matches(b, k.a))) why = &k;
            if (why) {
                if (met && std::find(met->begin(), met->end(), why->why) == met->end()) met->push_back(why->why);
                continue;
            }
            out.push_back(describe(a) + " over " + describe(b));
        }
    }
    return out;
}

std::vector<std::string> labelsOffTheirPart(const std::vector<FightFigure>& figures) {
    // Each part's pictures as one box.
    std::map<std::string, FightFigure> plates;
    for (const FightFigure& f : figures) {
        if (f.kind == FightFigure::Label || f.kind == FightFigure::Figure || f.piece.rfind("hud:", 0) != 0) continue;
        auto it = plates.find(f.piece);
        if (it == plates.end()) {
            plates.emplace(f.piece, f);
            continue;
        }
        FightFigure& p = it->second;
        const double right = std::max(p.x + p.w, f.x + f.w), top = std::max(p.y + p.h, f.y + f.h);
        p.x = std::min(p.x, f.x), p.y = std::min(p.y, f.y);
        p.w = right - p.x, p.h = top - p.y;
        p.path = p.path + " & " + f.path;
    }
    std::vector<std::string> out;
    for (const FightFigure& f : figures) {
        if (f.kind != FightFigure::Label || f.piece.rfind("hud:", 0) != 0) continue;
        auto plate = plates.find(f.piece);
        if (plate == plates.end() && !stripOf(f).empty()) plate = plates.find("hud:" + stripOf(f) + "/");
        if (plate == plates.end()) continue;
        const FightFigure& p = plate->second;
        // A caption beside its part (its middle off it) is no read-out on it.
        if (!holdsMiddle(p, f)) continue;
        if (f.x < p.x - kSlack || f.y < p.y - kSlack || f.x + f.w > p.x + p.w + kSlack || f.y + f.h > p.y + p.h + kSlack)
            out.push_back(describe(f) + " off " + describe(p));
    }
    return out;
}

std::vector<std::string> figuresOutside(const std::vector<FightFigure>& figures, double width, double height) {
    std::vector<std::string> out;
    for (const FightFigure& f : figures) {
        if ((isFighter(f) && !f.fighterInWindow) || f.parked) continue;
        if (f.x < -kSlack || f.y < -kSlack || f.x + f.w > width + kSlack || f.y + f.h > height + kSlack)
            out.push_back(describe(f));
    }
    return out;
}

}  // namespace scenes_test
