#pragma once
// A layer that fades as a whole: its opacity carries down to every child, and it paints no fill
// of its own, so fading it in shows its children instead of covering the screen. The battle
// scenes fade their top bar in with it.
#include "engine/core/Scene.h"

class C_FADE_LAYER : public eng::LayerColor {
public:
    // Transparent (opacity 0) and of the window's size.
    static C_FADE_LAYER* create();
    bool init() override;
    void draw(eng::DrawContext&) override {}
};
