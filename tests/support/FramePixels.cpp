#include "tests/support/FramePixels.h"

#include <cstdint>
#include <vector>

#include "engine/render/RenderService.h"

namespace testing_support {

double whiteShareOfFrame() {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!eng::RenderService::instance().capture(px, w, h) || w <= 0 || h <= 0) return 0;
    size_t white = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255) ++white;
    return static_cast<double>(white) / (static_cast<double>(w) * h);
}

}  // namespace testing_support
