// Clipping nodes on a renderer that counts its clips: a list or a clipping layout pops every clip
// it pushes, in a frame walked once and in one walked twice for nodes of the early pass, so what
// draws after it is never cut to its rectangle.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

struct ClipCountingRenderer : Renderer {
    int pushes = 0, pops = 0, depth = 0;
    // A mark's red channel -> the clip depth at each of its drawings.
    std::map<int, std::vector<int>> depthsOf;
    void drawSolidRect(const Affine&, const Rect&, const Color4B& c) override { depthsOf[c.r].push_back(depth); }
    void drawTriangles(const Affine&, const std::vector<Vertex>&, const std::vector<int>&, const DrawState&) override {}
    void pushClip(const Affine&, const Rect&) override {
        ++pushes;
        ++depth;
    }
    void popClip() override {
        ++pops;
        --depth;
    }
};

// Marks by their red channel.
enum Mark { kBefore = 1, kInside = 2, kSibling = 3, kEarlyBeside = 4, kAfter = 5, kBar = 200 };

enum class Where { NoEarlyPass, BesideEarlyNode, InsideEarlySubtree, ItselfEarly };

class ClipBalanceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::getInstance()->setRenderer(&renderer);
        scene = runScene();
    }
    void TearDown() override {
        Director::getInstance()->setRenderer(nullptr);
        EngineFixture::TearDown();
    }
    static LayerColor* mark(Mark m) { return LayerColor::create(Color4B(static_cast<uint8_t>(m), 0, 0, 255), 10, 10); }

    ClipCountingRenderer renderer;
    Scene* scene = nullptr;
};

TEST_F(ClipBalanceTest, AClipperPopsWhatItPushesAndWhatDrawsAfterItIsNotCut) {
    struct Case {
        const char* name;
        Where where;
        bool list;  // a scroll view, else a layout with clipping on
    };
    const Case cases[] = {
        {"list, no early pass", Where::NoEarlyPass, true},
        {"list beside an early-pass node", Where::BesideEarlyNode, true},
        {"list inside an early-pass subtree", Where::InsideEarlySubtree, true},
        {"list of the early pass itself", Where::ItselfEarly, true},
        {"clipping layout beside an early-pass node", Where::BesideEarlyNode, false},
        {"clipping layout of the early pass itself", Where::ItselfEarly, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        scene->addChild(mark(kBefore));
        Node* holder = Node::create();
        scene->addChild(holder);
        ui::Layout* clipper = nullptr;
        if (c.list) {
            ui::ScrollView* list = ui::ScrollView::create();
            list->setDirection(ui::ScrollView::Direction::VERTICAL);
            list->setContentSize({100, 100});
            list->setInnerContainerSize({100, 300});  // taller than the view: it draws its bar
            list->setScrollBarColor(Color3B(kBar, 0, 0));
            clipper = list;
        } else {
            clipper = ui::Layout::create();
            clipper->setContentSize({100, 100});
            clipper->setClippingEnabled(true);
        }
        clipper->addChild(mark(kInside));
        holder->addChild(clipper);
        holder->addChild(mark(kSibling));
        scene->addChild(mark(kAfter));
        if (c.where == Where::BesideEarlyNode) {
            LayerColor* early = mark(kEarlyBeside);
            early->setEarlyPass(true);
            scene->addChild(early);
        }
        if (c.where == Where::InsideEarlySubtree) holder->setEarlyPass(true);
        if (c.where == Where::ItselfEarly) clipper->setEarlyPass(true);

        for (int frame = 1; frame <= 2; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            renderer = ClipCountingRenderer();
            step(1);
            EXPECT_GT(renderer.pushes, 0);
            EXPECT_EQ(renderer.pushes, renderer.pops);
            EXPECT_EQ(renderer.depth, 0) << "the frame leaves the clip stack as it found it";
            EXPECT_EQ(renderer.depthsOf[kInside], std::vector<int>{1}) << "drawn once, inside the clip";
            for (Mark m : {kBefore, kSibling, kAfter}) EXPECT_EQ(renderer.depthsOf[m], std::vector<int>{0}) << "mark " << m;
            if (c.where == Where::BesideEarlyNode) {
                EXPECT_EQ(renderer.depthsOf[kEarlyBeside], std::vector<int>{0});
            }
            if (c.list) {
                EXPECT_EQ(renderer.depthsOf[kBar], std::vector<int>{1}) << "the bar, once, inside the clip";
            }
        }
        holder->setEarlyPass(false);
        clipper->setEarlyPass(false);
        scene->removeAllChildren();  // an early node beside goes with the scene's children
    }
    EXPECT_EQ(Node::earlyPassNodes(), 0);
}

}  // namespace
