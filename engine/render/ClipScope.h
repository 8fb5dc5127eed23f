#pragma once
// A clip held on the renderer for one walk of a node's subtree: pushed when made and popped when
// it goes, so a clipping node pops in every walk that pushed, also in the first walk of a frame
// with nodes of the early pass, where it draws nothing of its own.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

class ClipScope {
public:
    // No renderer (a headless run) holds no clip.
    ClipScope(Renderer* renderer, const Affine& world, const Rect& rect) : renderer_(renderer) {
        if (renderer_) renderer_->pushClip(world, rect);
    }
    ~ClipScope() {
        if (renderer_) renderer_->popClip();
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Renderer* renderer_;
};

}  // namespace eng
