#include "engine/visuals/ParallaxNode.h"

#include <algorithm>

namespace eng {

ParallaxNode* ParallaxNode::create() { return createWithInit<ParallaxNode>(); }

void ParallaxNode::addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset) {
    if (!child) return;
    Node::addChild(child, z);
    if (child->getParent() != this) return;
    entries_.push_back({child, ratio, offset});
    child->setPosition(offset);
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [child](const Entry& e) { return e.child == child; }),
                   entries_.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    entries_.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void ParallaxNode::updateChildren() {
    // On screen a child moves by ratio x the node's displacement: undo the node's own move and
    // put back the ratio of it.
    const Vec2 p = position_;
    for (const Entry& e : entries_)
        e.child->setPosition(Vec2(-p.x + p.x * e.ratio.x + e.offset.x, -p.y + p.y * e.ratio.y + e.offset.y));
}

void ParallaxNode::visit(DrawContext& ctx) {
    updateChildren();
    Node::visit(ctx);
}

}  // namespace eng
