#pragma once
// Children that move by a ratio of the node's own displacement (far layers move less).
#include <vector>

#include "engine/core/Node.h"

namespace eng {

class ParallaxNode : public Node {
public:
    static ParallaxNode* create();
    void addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset);
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    using Node::addChild;
    void visit(DrawContext& ctx) override;
    // Places the children for the node's current position (visit does this each frame).
    void updateChildren();

private:
    struct Entry {
        Node* child;
        Vec2 ratio, offset;
    };
    std::vector<Entry> entries_;
};

}  // namespace eng
