#pragma once
// Pieces the area maps and the dark-stage map build alike: the page backgrounds' still shader,
// the round stage buttons with their "area-slot" numbers and stars, the difficulty selector with
// its drop-down list of three, and the labels of the four difficulty names.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Sprite; }
class C_Button;

namespace C_MAP_PARTS {

// Normal, hard, hell and transcend; only the first three can be picked from the list.
constexpr int kDifficulties = 4;
constexpr int kPickable = 3;
// The name of difficulty `d` (empty outside 0..3: a stored value the map cannot show).
std::string difficultyName(int d);

// Gives `background` the map's shader (read from `shaderFile`): "resolution" the picture's size in
// pixels, then the ripple's still "iTime" = 4 or the blur's "blurRadius" = 3 and "sampleNum" = 4.
void shadePage(eng::Sprite* background, const std::string& shaderFile);

// A round stage button of `frame` with its "%d-%d" number (area, slot) in the stage digits at
// half size and the stars picture for `stars` under it.
struct StageButton {
    C_Button* button = nullptr;
    eng::Label* label = nullptr;
    eng::Sprite* stars = nullptr;
};
StageButton stageButton(const std::string& frame, int area, int slot, int stars);
// "12_map_star%02d.png" of a count 0..3.
std::string starFrame(int stars);

// The selector (showing the stored difficulty) and the hidden list of three above it.
struct DifficultyPicker {
    C_Button* selector = nullptr;
    eng::Label* selectorLabel = nullptr;
    std::array<C_Button*, kPickable> list{};
    // Builds both on `screen` at x, the selector at y 20 and the list at 37, 53 and 69; a pick
    // hides the list, relabels the selector and runs `picked` with the difficulty.
    void build(eng::Node* screen, float x, int stored, std::function<void(int)> picked);
    void open();
    void close();
};

}  // namespace C_MAP_PARTS
