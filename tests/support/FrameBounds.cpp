#include "tests/support/FrameBounds.h"

#include "engine/core/Node.h"
#include "engine/core/Log.h"

namespace testing_support {
namespace {
void collect(const eng::Node* node, const eng::Rect& box, float slack, const std::string& path,
             std::vector<std::string>& out) {
    for (const eng::Node* c : node->getChildren()) {
        if (!c->isVisible()) continue;
        const std::string here = path + "/" + (c->getName().empty() ? "?" : c->getName());
        const eng::Rect r = c->getWorldBoundingBox();
        const bool outside = r.getMinX() < box.getMinX() - slack || r.getMinY() < box.getMinY() - slack ||
                             r.getMaxX() > box.getMaxX() + slack || r.getMaxY() > box.getMaxY() + slack;
        if (outside && r.size.width > 2 && r.size.height > 2)
            out.push_back(eng::stringFormat("%s (%.1f,%.1f %.1fx%.1f)", here.c_str(), r.origin.x, r.origin.y,
                                            r.size.width, r.size.height));
        collect(c, box, slack, here, out);
    }
}
}  // namespace

std::vector<std::string> partsOutsideFrame(const eng::Node* frame, float slack) {
    std::vector<std::string> out;
    if (frame) collect(frame, frame->getWorldBoundingBox(), slack, "", out);
    return out;
}

}  // namespace testing_support
