#pragma once
// What nodes draw through. Headless runs have no renderer; the SDL backend implements this.
// Coordinates handed in are node space; `world` maps them to design points.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visuals/BlendFunc.h"

namespace eng {

class Texture;

// What a named colour program does to each texel (there is no shader compiler here).
enum class ColorOp : uint8_t { NORMAL, WHITE, RED, GREEN, ORANGE, BLUE, GRAY };

struct Vertex {
    Vec2 pos;        // node space
    Vec2 uv;         // 0..1 over the texture, top-left origin
    Color4B color;   // multiplies the texel; alpha is the displayed opacity
};

struct DrawState {
    const Texture* texture = nullptr;  // null = flat colour
    BlendFunc blend;
    ColorOp op = ColorOp::NORMAL;
    float blurRadius = 0;              // pixels; 0 = sharp
    // Corners on whole pixels: pieces drawn edge to edge (a stretched frame's nine slices) meet
    // without a one-pixel seam where both edges fall between pixels.
    bool snapToPixels = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // A filled rectangle in node space under `world`, already multiplied by displayed opacity.
    virtual void drawSolidRect(const Affine& world, const Rect& rect, const Color4B& color) = 0;
    // Indexed triangles; every three indices make one triangle.
    virtual void drawTriangles(const Affine& world, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices, const DrawState& state) = 0;
    // Frame pixels a design point in this frame: letters are drawn at it, so they are as sharp
    // as the frame shows them.
    virtual float pixelsPerPoint() const { return 1; }
    // Nested clipping to a node-space rectangle (its screen bounds); scroll views use it.
    virtual void pushClip(const Affine& world, const Rect& rect) {}
    virtual void popClip() {}
};

}  // namespace eng
