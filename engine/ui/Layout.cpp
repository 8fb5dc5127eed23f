/*
 * Draws like a plain widget or, with clipping on, inside a clip rectangle of its own content size.
 */
#include "engine/ui/Layout.h"

#include "engine/render/ClipScope.h"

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
    // The clip has to stay in scope until the children are drawn.
    const ClipScope clip(parentCtx.renderer, parentCtx.world * getNodeToParentTransform(), Rect({0, 0}, contentSize_));
    Widget::visit(parentCtx);
}

}  // namespace eng::ui
