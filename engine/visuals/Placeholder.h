#pragma once
// Stand-in art for images, frames and fonts the data set lacks: a flat box coloured by a hash
// of the name, a thin darker outline and the name in small text, at the size the asset manifest
// gives (or a default), so screenshots stay readable and sizes stay right.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

class Placeholder {
public:
    // Box colour for a name (stable across runs and machines).
    static Color4B colorFor(const std::string& name);
    // Paints a placeholder box into an RGBA canvas of width `canvasW` (rows top first).
    static void paint(std::vector<uint8_t>& canvas, int canvasW, int canvasH, int x, int y, int w, int h,
                      const std::string& name, bool plainFill = false, Color4B fill = {});
    // A shared texture for a name at a size; the manifest's fill colour when it lists one.
    static Texture* texture(const std::string& name, const Size& size);
    // Missing image or frame: records it, then returns its placeholder at the manifest size.
    static Texture* forMissing(const std::string& kind, const std::string& name);
    // Lists missing art for the harness and logs it the first time; true when it is new.
    static bool noteMissing(const std::string& kind, const std::string& name, const Size& size = {});
    static void clearCache();
};

}  // namespace eng
