#pragma once
// The engine's developer gallery: one screen with every kind of visual node, label and widget, so a
// person (and the reference-image test) can see the renderer at work. Other engine modules add
// their own panels (widgets ...) through registerPanel. It lays out the same in any design frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

class GalleryScene : public Scene {
public:
    static GalleryScene* create();
    bool init() override;

    // A panel draws into a node of `size` points (origin bottom-left); panels appear after the
    // built-in ones, in registration order.
    using PanelFn = std::function<void(Node* panel, const Size& size)>;
    static void registerPanel(const std::string& title, PanelFn fn);

private:
    void addPanel(const std::string& title, const PanelFn& fn);
    Node* canvas_ = nullptr;  // the panels' parent, scaled from the layout size to the frame
    int next_ = 0;
};

}  // namespace eng
