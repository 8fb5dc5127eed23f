#pragma once
// The colour programs as pixel operations, and the approximate blur of the blur program.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Rewrites straight-alpha RGBA pixels in place; alpha is kept.
void applyColorOp(std::vector<uint8_t>& rgba, ColorOp op);
void applyColorOp(uint8_t& r, uint8_t& g, uint8_t& b, ColorOp op);
// Box blur of the given radius in pixels, weighted by alpha so edges do not darken.
void boxBlur(std::vector<uint8_t>& rgba, int width, int height, int radius);

}  // namespace eng
