/*
 * Checks what a skeleton node hands to the renderer, frame by frame. A recording renderer is
 * installed in the Director before the scene runs, and each step then draws the node into its list
 * of calls. Tests clear that list before a step, so what they read belongs to a single frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Vertices are copied, so a call can be examined after the frame; the texture is held as a plain
// pointer. Solid rectangles are dropped and do not affect the call count.
struct RecordingRenderer : Renderer {
    struct Call {
        const Texture* texture;
        ColorOp op;
        std::vector<Vertex> vertices;
        size_t indices;
        Affine world;
    };
    std::vector<Call> calls;
    void drawSolidRect(const Affine&, const Rect&, const Color4B&) override {}
    void drawTriangles(const Affine& world, const std::vector<Vertex>& v, const std::vector<int>& i,
                       const DrawState& s) override {
        calls.push_back({s.texture, s.op, v, i.size(), world});
    }
};

class SkeletonDrawTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::getInstance()->setRenderer(&renderer_);
        scene_ = runScene();
        node_ = SkeletonNode::createWithFiles("engine/placeholder/placeholder.json", "engine/placeholder/placeholder.atlas");
        ASSERT_TRUE(node_->hasSkeleton());
        node_->setPosition(100, 50);
        scene_->addChild(node_);
    }
    void TearDown() override {
        // The Director holds a plain pointer to renderer_, a member of this fixture, so it must
        // let go before the fixture is destroyed.
        Director::getInstance()->setRenderer(nullptr);
        EngineFixture::TearDown();
    }
    RecordingRenderer renderer_;
    Scene* scene_ = nullptr;
    SkeletonNode* node_ = nullptr;
};

TEST_F(SkeletonDrawTest, DrawsEveryShownRegionFromItsPageInOneBatch) {
    renderer_.calls.clear();
    step(1);
    ASSERT_EQ(renderer_.calls.size(), 1u);
    const auto& c = renderer_.calls[0];
    ASSERT_NE(c.texture, nullptr);
    EXPECT_EQ(c.texture->getPixelsWide(), 512);
    // Three regions make three quads: 3 x 4 = 12 vertices and 3 x 6 = 18 indices.
    EXPECT_EQ(c.vertices.size(), 12u) << "body, head and weapon; the icon slot starts empty";
    EXPECT_EQ(c.indices, 18u);
    EXPECT_FLOAT_EQ(c.world.tx, 100);
    // The 40 x 60 body sits at (2, 2) on the 512 x 64 page.
    EXPECT_NEAR(c.vertices[0].uv.x, 2 / 512.0f, 1e-6);
    // Vertex 0 is the lower left corner and v grows downwards, so it takes the bottom edge, 2 + 60
    // = 62.
    EXPECT_NEAR(c.vertices[0].uv.y, 62 / 64.0f, 1e-6);
    EXPECT_NEAR(c.vertices[2].uv.x, 42 / 512.0f, 1e-6);
    EXPECT_NEAR(c.vertices[2].uv.y, 2 / 64.0f, 1e-6);
    // Vertex positions are not scaled by the page; the node's own position travels apart from
    // them, in world.
    EXPECT_FLOAT_EQ(c.vertices[2].pos.x - c.vertices[0].pos.x, 40);
    EXPECT_EQ(c.op, ColorOp::NORMAL);
}

TEST_F(SkeletonDrawTest, OpacityTintAndFlashReachTheRenderer) {
    node_->setOpacity(0);
    renderer_.calls.clear();
    step(1);
    EXPECT_TRUE(renderer_.calls.empty()) << "an invisible skeleton draws nothing";
    node_->setOpacity(51);
    node_->setColor(Color3B(0, 255, 0));
    node_->setShaderProgramName("color_white");
    renderer_.calls.clear();
    step(1);
    ASSERT_EQ(renderer_.calls.size(), 1u);
    EXPECT_EQ(renderer_.calls[0].op, ColorOp::WHITE);
    // The node's opacity of 51 arrives as vertex alpha, next to the white operation.
    EXPECT_EQ(renderer_.calls[0].vertices[0].color.a, 51);
    node_->setShaderProgramName("color_nomal");
    renderer_.calls.clear();
    step(1);
    EXPECT_EQ(renderer_.calls[0].op, ColorOp::NORMAL);
    EXPECT_EQ(renderer_.calls[0].vertices[0].color.r, 0);
    EXPECT_EQ(renderer_.calls[0].vertices[0].color.g, 255);
}

}  // namespace
