#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace eng::ui {

Layout* Layout::create() { return createWithInit<Layout>(); }

bool Layout::init() {
    Widget::init();
    setAnchorPoint({0, 0});
    return true;
}

void Layout::visit(DrawContext& parentCtx) {
    if (!clipping_ || !parentCtx.renderer || !isVisible()) {
        Widget::visit(parentCtx);
        return;
    }
    Affine world = parentCtx.world * getNodeToParentTransform();
    parentCtx.renderer->pushClip(world, Rect({0, 0}, contentSize_));
    Widget::visit(parentCtx);
    parentCtx.renderer->popClip();
}

}  // namespace eng::ui
