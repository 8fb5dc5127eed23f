#pragma once
// What nodes draw through. Headless runs have no renderer; the SDL backend implements this.
#include "engine/core/Math.h"

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;
    // A filled rectangle in node space under `world`, already multiplied by displayed opacity.
    virtual void drawSolidRect(const Affine& world, const Rect& rect, const Color4B& color) = 0;
};

}  // namespace eng
