#pragma once
// What a fight screen shows, read from the dump, and where its figures lie over one another: the
// HUD's labels, bars and pictures part by part, the fighters' figures with what hangs on them
// (name, health bar, damage numbers and marks), and the labels of the overlays over the whole
// window (the arenas' introduction). Boxes are the dump's window boxes, but a line of text counts
// its letters' height (its font size and outline), not the leading a label's box holds over and
// under them. Popups and timed notices, which lie over a screen by design, are left out.
#include <json/json.h>

#include <string>
#include <vector>

namespace scenes_test {

struct FightFigure {
    enum Kind { Label, Bar, Picture, Figure };
    Kind kind = Picture;
    std::string path;   // from the fight's layer down, node names ("(Kind)" for an unnamed one)
    std::string text;   // a label's text
    // What the figure belongs to: "hud:..." one part of the HUD (a strip's own parts each count
    // as one; the nodes sharing one centre, as a skill slot's icon, button, sweep and count do,
    // as one), "fighter:N" one fighter with everything hung on its hit box, "overlay:NAME".
    std::string piece;
    double x = 0, y = 0, w = 0, h = 0;
    bool underFighters = false;  // drawn before the fighters' layer
    bool fighterInWindow = true;  // a fighter's part: its hit box stands across the window
    bool parked = false;  // its HUD layer stands off its place (the controls slid away for a show)
};

// A pair the fight's own layout lays over one another, by patterns each matched against a figure's
// path ("fighter" matches whatever hangs on a fighter, "figure" a fighter's figure itself, "!x" a
// path without x).
struct FigureAllowance {
    const char* a;
    const char* b;
    const char* why;
};

// Every figure of the running fight in the dump (`dump-json`'s reply member "dump").
std::vector<FightFigure> fightFigures(const Json::Value& dump);

// Each pair of figures that lie over one another, as "A [box] over B [box]", in different parts
// (or two texts of one part), one of them a label, a bar or a banner, but for: a fighter's figure
// over a HUD part drawn under the fighters; two fighters (they meet as they fight); a read-out
// on its plate (wholly on the picture under it, its middle on its bar, or its middle on it in one
// strip); an overlay over what it covers; and the pairs of `allowed`, whose reasons met are added
// to `met` once each.
std::vector<std::string> figuresMeeting(const std::vector<FightFigure>& figures,
                                        const std::vector<FigureAllowance>& allowed,
                                        std::vector<std::string>* met = nullptr);

// Each label on a HUD part (its middle on the part's pictures; a strip's own parts: on the
// strip's picture) that runs past them, as "A [box] off B [box]": a slot's count past its slot,
// a count past its bar.
std::vector<std::string> labelsOffTheirPart(const std::vector<FightFigure>& figures);

// Each figure that reaches past the window's edges (a fighter's parts once it stands across the
// window; the HUD while its layer is in place), as "A [box]".
std::vector<std::string> figuresOutside(const std::vector<FightFigure>& figures, double width, double height);

}  // namespace scenes_test
