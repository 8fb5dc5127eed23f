// The gallery keeps its panels apart in any design frame: the game's 480 x 270 as well as the
// 1024 x 576 it is drawn in by default.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/gallery/GalleryScene.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class GalleryLayout : public testing_support::EngineFixture {};

// Maps the node's own rectangle, from (0,0) to its content size, into world space, so that panels
// under different parents can be compared.
Rect worldBox(Node* n) {
    const Affine m = n->getNodeToWorldTransform();
    return m.applyRect(Rect({0, 0}, n->getContentSize()));
}

TEST_F(GalleryLayout, PanelsStayApartAndInsideEveryFrame) {
    const Size frames[] = {{1024, 576}, {480, 270}, {640, 480}};
    for (const Size& f : frames) {
        SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
        // Both sizes are set before the scene is created, so it is laid out for this frame.
        Director::getInstance()->getView().setFrameSize(f);
        Director::getInstance()->getView().setDesignResolutionSize(f.width, f.height, ResolutionPolicy::SHOW_ALL);
        Director::getInstance()->runWithScene(GalleryScene::create());
        step(2);
        Scene* s = Director::getInstance()->getRunningScene();
        ASSERT_NE(s, nullptr);
        std::vector<Rect> panels;
        std::function<void(Node*)> walk = [&](Node* n) {
            for (Node* c : n->getChildren()) {
                // Layers directly under the scene are not counted as panels. The walk goes down
                // only through plain nodes, so what lies inside a panel is not measured.
                if (c->className() == "LayerColor" && c->getParent() != s) panels.push_back(worldBox(c));
                else if (c->className() == "Node") walk(c);
            }
        };
        walk(s);
        // Without a minimum, the loops below would pass on an empty list.
        ASSERT_GE(panels.size(), 16u);
        const float eps = 0.01f;
        for (size_t i = 0; i < panels.size(); ++i) {
            const Rect& a = panels[i];
            EXPECT_GE(a.getMinX(), -eps);
            EXPECT_GE(a.getMinY(), -eps);
            EXPECT_LE(a.getMaxX(), f.width + eps);
            EXPECT_LE(a.getMaxY(), f.height + eps);
            for (size_t j = i + 1; j < panels.size(); ++j) {
                const Rect& b = panels[j];
                // One free axis is enough, and touching edges count as apart: boxes over x 0 to
                // 100 and 100 to 200 pass, since 100 <= 100.01.
                const bool apart = a.getMaxX() <= b.getMinX() + eps || b.getMaxX() <= a.getMinX() + eps ||
                                   a.getMaxY() <= b.getMinY() + eps || b.getMaxY() <= a.getMinY() + eps;
                EXPECT_TRUE(apart) << "panels " << i << " and " << j << " overlap";
            }
        }
    }
}

}  // namespace
