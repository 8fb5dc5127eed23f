#pragma once
// A plain container widget: the base of list cells. It has no content size of its own unless
// one is set, and takes no touches unless told to.
#include "engine/ui/Widget.h"

namespace eng::ui {

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;
    // Clipping children to the layout's own rectangle.
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const override { return clipping_; }
    void visit(DrawContext& parentCtx) override;

private:
    bool clipping_ = false;
};

}  // namespace eng::ui
