/*
 * Covers nodes that work out their own geometry or move their own children: progress timers,
 * nine-slice sprites, parallax layers and particle systems. Most shape tests call geometry()
 * directly and measure the vertices and triangles it returns with the helpers bounds and covered,
 * so they need no renderer. One radial test captures a rendered frame instead, to show that the
 * clip reaches the screen. The particle tests put a system in a running scene and move time on
 * with advance(), so their checks depend on how much time has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/harness/SceneDump.h"
#include "engine/render/RenderService.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrame.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using testing_support::TempDir;

namespace {

// Fills a w x h image with one colour, four bytes a pixel in the order red, green, blue, alpha.
// The cast comes before the multiplication so that the byte count is computed in size_t rather
// than int.
Texture* solid(int w, int h, Color4B c = Color4B::WHITE) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r; px[i + 1] = c.g; px[i + 2] = c.b; px[i + 3] = c.a;
    }
    return Texture::create(w, h, std::move(px));
}

// Measures every vertex, whether or not a triangle uses it. The extremes start far outside the
// coordinates used here so that the first vertex replaces them; an empty list would give a
// negative size.
Rect bounds(const std::vector<Vertex>& v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vertex& p : v) {
        x0 = std::min(x0, p.pos.x); x1 = std::max(x1, p.pos.x);
        y0 = std::min(y0, p.pos.y); y1 = std::max(y1, p.pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether a node-space point lies in one of the triangles.
bool covered(const std::vector<Vertex>& v, const std::vector<int>& idx, Vec2 p) {
    // Twice the signed area of triangle abc: the sign tells on which side of the line from a to b
    // the point c lies.
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a = v[idx[i]].pos, b = v[idx[i + 1]].pos, c = v[idx[i + 2]].pos;
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        // The point is inside when it is on the same side of all three edges. Looking only for
        // mixed signs makes the test work for either winding, and a zero, a point exactly on an
        // edge, counts as inside.
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

class CompositeNodesTest : public testing_support::EngineFixture {};

TEST_F(CompositeNodesTest, ProgressPercentageStaysWithinZeroAndHundred) {
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(solid(100, 40)));
    // Values outside the range are clamped, not ignored: -5 reads back as 0 and 150 as 100. A
    // fraction such as 42.5 is kept as it is.
    struct Case { float in, out; } cases[] = {{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {150, 100}};
    for (const Case& c : cases) {
        t->setPercentage(c.in);
        EXPECT_EQ(t->getPercentage(), c.out) << c.in;
    }
    ProgressTarget* target = t;  // progress actions drive it through this
    target->setPercentage(12);
    EXPECT_EQ(target->getPercentage(), 12);
    EXPECT_EQ(t->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(t->getContentSize(), Size(100, 40));
    std::vector<std::pair<std::string, std::string>> extra;
    t->describe(extra);
    // The dump text has no trailing decimals: 12 must appear as "12", not "12.000000".
    EXPECT_NE(std::find(extra.begin(), extra.end(), std::make_pair(std::string("percentage"), std::string("12"))), extra.end());
}

TEST_F(CompositeNodesTest, BarClipsFromItsMidpointAlongTheChangeRate) {
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(solid(100, 40)));
    t->setType(ProgressTimer::Type::BAR);
    // The midpoint is given in fractions of the sprite with y upwards, and it is the point the bar
    // grows from. The rate says which axes follow the percentage; an axis with rate 0 keeps its
    // full length. At 30 % from the right, the bar is 30 wide and starts at 100 - 30 = 70. At 50 %
    // from the centre it is 50 wide, half on either side, so it starts at 25.
    struct Case {
        const char* what;
        Vec2 mid, rate;
        float pct;
        Rect expect;
    } cases[] = {
        {"left to right", {0, 0.5f}, {1, 0}, 30, {0, 0, 30, 40}},
        {"right to left", {1, 0.5f}, {1, 0}, 30, {70, 0, 30, 40}},
        {"from the centre", {0.5f, 0.5f}, {1, 0}, 50, {25, 0, 50, 40}},
        {"bottom to top", {0.5f, 0}, {0, 1}, 25, {0, 0, 100, 10}},
        {"both ways", {0, 0}, {1, 1}, 50, {0, 0, 50, 20}},
        {"full", {0, 0.5f}, {1, 0}, 100, {0, 0, 100, 40}},
    };
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->setMidpoint(c.mid);
        t->setBarChangeRate(c.rate);
        t->setPercentage(c.pct);
        // The same two vectors serve every case, so geometry() must replace what they hold.
        // Vertices left from the first case (x 0 to 30) would widen the box of the second (x 70 to
        // 100).
        t->geometry(v, idx);
        Rect b = bounds(v);
        EXPECT_NEAR(b.origin.x, c.expect.origin.x, 1e-3);
        EXPECT_NEAR(b.origin.y, c.expect.origin.y, 1e-3);
        EXPECT_NEAR(b.size.width, c.expect.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.expect.size.height, 1e-3);
    }
    t->setPercentage(0);
    t->geometry(v, idx);
    // An empty bar is an empty index list, with no triangles at all.
    EXPECT_TRUE(idx.empty());
}

TEST_F(CompositeNodesTest, RadialSweepsClockwiseFromTwelveOClock) {
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(solid(100, 100)));
    std::vector<Vertex> v;
    std::vector<int> idx;
    struct Probe { Vec2 p; const char* where; };
    // Each probe is 20 across and 40 up or down from the centre (50, 50), well away from the
    // quarter lines. Clockwise from the top they lie at about 27, 153, 207 and 333 degrees, so
    // every further 25 %, a sweep of 90 degrees, takes in exactly one more.
    const Probe topRight{{70, 90}, "top right"}, bottomRight{{70, 10}, "bottom right"},
        bottomLeft{{30, 10}, "bottom left"}, topLeft{{30, 90}, "top left"};
    struct Case {
        float pct;
        std::vector<Probe> in, out;
    } cases[] = {
        {25, {topRight}, {bottomRight, bottomLeft, topLeft}},
        {50, {topRight, bottomRight}, {bottomLeft, topLeft}},
        {75, {topRight, bottomRight, bottomLeft}, {topLeft}},
        {100, {topRight, bottomRight, bottomLeft, topLeft}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pct);
        t->setPercentage(c.pct);
        t->geometry(v, idx);
        for (const Probe& p : c.in) EXPECT_TRUE(covered(v, idx, p.p)) << p.where;
        for (const Probe& p : c.out) EXPECT_FALSE(covered(v, idx, p.p)) << p.where;
    }
    // Reversed, the sweep still starts at the top but runs counter-clockwise, so the first quarter
    // is the top left one.
    t->setReverseDirection(true);
    t->setPercentage(25);
    t->geometry(v, idx);
    EXPECT_TRUE(covered(v, idx, topLeft.p));
    EXPECT_FALSE(covered(v, idx, topRight.p));
}

TEST_F(CompositeNodesTest, RadialClipShowsOnScreen) {
    // Frame and design size are both 100 x 100, so one point is one pixel and the probes below can
    // be given in pixels.
    Director::getInstance()->getView().setFrameSize({100, 100});
    Director::getInstance()->getView().setDesignResolutionSize(100, 100, ResolutionPolicy::SHOW_ALL);
    Scene* scene = runScene();
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(solid(80, 80, Color4B::RED)));
    t->setPosition(50, 50);
    t->setPercentage(25);
    scene->addChild(t);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(RenderService::instance().capture(px, w, h));
    // Rows of the capture count from the top while the scene's y counts from the bottom, so row 30
    // is near y = 70. The 80 x 80 sprite spans 10 to 90 on both axes, so all three probed pixels
    // lie on it and only the clip can hide them.
    auto red = [&](int x, int yTop) { return px[(static_cast<size_t>(yTop) * w + x) * 4] > 200; };
    EXPECT_TRUE(red(70, 30));   // top right on screen
    EXPECT_FALSE(red(30, 30));  // top left
    EXPECT_FALSE(red(70, 70));  // bottom right
    // Replacing the sprite keeps the percentage and takes the new size.
    t->setSprite(Sprite::createWithTexture(solid(20, 10)));
    EXPECT_EQ(t->getContentSize(), Size(20, 10));
    EXPECT_EQ(t->getPercentage(), 25);
}

TEST_F(CompositeNodesTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    Texture* tex = solid(30, 60);
    // An inset rect of zero means thirds of the image: 10 and 20 for 30 x 60. The explicit rect
    // measures y from the top, so it leaves caps of 10 above and 60 - 10 - 30 = 20 below, and ys
    // starts with the bottom one. In the last case caps of 10 + 10 do not fit a width of 10; they
    // shrink to 5 each and the middle vanishes.
    struct Case {
        const char* what;
        Rect insets;
        Size preferred;
        std::vector<float> xs, ys;  // destination splits
    } cases[] = {
        {"default thirds", Rect::ZERO, {90, 120}, {0, 10, 80, 90}, {0, 20, 100, 120}},
        {"explicit insets", Rect(5, 10, 20, 30), {50, 100}, {0, 5, 45, 50}, {0, 20, 90, 100}},
        {"smaller than the caps", Rect(10, 20, 10, 20), {10, 20}, {0, 5, 5, 10}, {0, 10, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scale9Sprite* n = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(tex, Rect(0, 0, 30, 60)));
        n->setCapInsets(c.insets);
        n->setPreferredSize(c.preferred);
        EXPECT_EQ(n->getContentSize(), c.preferred);
        EXPECT_EQ(n->getOriginalSize(), Size(30, 60));
        std::vector<Vertex> v;
        std::vector<int> idx;
        n->geometry(v, idx);
        // The vertices form a 4 x 4 grid, row by row from the bottom left. The loop reads the
        // columns from the first row and the rows from every fourth vertex.
        ASSERT_EQ(v.size(), 16u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(v[i].pos.x, c.xs[i], 1e-3) << "column " << i;
            EXPECT_NEAR(v[i * 4].pos.y, c.ys[i], 1e-3) << "row " << i;
        }
        // Corners sample the image's corners whatever the size.
        EXPECT_NEAR(v[0].uv.x, 0, 1e-4);
        // Texture v runs downwards, so the bottom left vertex samples v = 1 and the top right one,
        // v[15], samples v = 0.
        EXPECT_NEAR(v[0].uv.y, 1, 1e-4);
        EXPECT_NEAR(v[15].uv.x, 1, 1e-4);
        EXPECT_NEAR(v[15].uv.y, 0, 1e-4);
    }
    Scale9Sprite* missing = Scale9Sprite::createWithSpriteFrameName("no_such_box.png");
    ASSERT_NE(missing, nullptr);
    missing->setPreferredSize({200, 30});
    EXPECT_EQ(missing->getContentSize(), Size(200, 30));
}

TEST_F(CompositeNodesTest, ParallaxChildrenMoveByTheirRatio) {
    ParallaxNode* p = ParallaxNode::create();
    Node* near = Node::create();
    Node* far = Node::create();
    p->addChild(near, 1, Vec2(1, 1), Vec2(10, 0));
    p->addChild(far, 0, Vec2(0.5f, 0), Vec2(0, 5));
    p->setPosition(100, 40);
    // A child ends up at the parent's position times its ratio, plus its offset: 100 * 0.5 + 0 =
    // 50 and 40 * 0 + 5 = 5 for far. No frame runs in this test, so the update is called by hand.
    p->updateChildren();
    EXPECT_EQ(near->convertToWorldSpace({0, 0}), Vec2(110, 40));
    EXPECT_EQ(far->convertToWorldSpace({0, 0}), Vec2(50, 5));
}

TEST_F(CompositeNodesTest, ParticlesFromAFileEmitStopAndRemoveThemselves) {
    TempDir dir;
    std::string plist = R"(<plist version="1.0"><dict>
      <key>maxParticles</key><integer>20</integer>
      <key>duration</key><real>0.5</real>
      <key>particleLifespan</key><real>0.25</real>
      <key>speed</key><real>100</real>
      <key>angle</key><real>90</real>
      <key>startParticleSize</key><real>8</real>
      <key>finishParticleSize</key><real>2</real>
      <key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>1</real>
      <key>blendFuncSource</key><integer>770</integer>
      <key>blendFuncDestination</key><integer>1</integer>
      <key>textureFileName</key><string>spark_missing.png</string>
    </dict></plist>)";
    std::string file = dir.file("burst.plist");
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(plist, file));
    // A fixed seed makes the particles' random draws the same in every run.
    EngineRandom::instance().seed(3);
    Scene* scene = runScene();
    ParticleSystem* ps = ParticleSystem::create(file);
    ps->setAutoRemoveOnFinish(true);
    // Auto-remove takes the node out of the scene during advance(), which would drop the scene's
    // hold on it. This reference keeps it valid for the checks afterwards, and the release()
    // further down balances it.
    ps->retain();
    scene->addChild(ps);
    EXPECT_EQ(ps->getTotalParticles(), 20);
    EXPECT_EQ(ps->getBlendFunc(), (BlendFunc{BlendFactor::SRC_ALPHA, BlendFactor::ONE}));
    EXPECT_TRUE(MissingAssets::instance().contains("spark_missing.png"));
    EXPECT_EQ(ps->getTexture(), ParticleSystem::defaultTexture());
    // Emission lasts 0.5 s and a particle lives 0.25 s, so at 0.2 s the system is still emitting.
    // The later advance brings the time to 1.2 s, past the 0.75 s at which the last particle is
    // gone.
    advance(0.2);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0);
    EXPECT_LE(ps->getParticleCount(), 20);
    Json::Value dump = SceneDump::nodeToJson(ps);
    EXPECT_EQ(dump["extra"]["file"].asString(), file);
    EXPECT_EQ(dump["extra"]["active"].asString(), "true");
    advance(1.0);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), nullptr) << "auto-remove when finished";
    ps->release();

    ParticleSystem* none = ParticleSystem::create("particles/none.plist");
    // A missing file still gives a node, one that is inactive, so a caller can add it to a scene
    // without a null check.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->isActive());
    EXPECT_TRUE(MissingAssets::instance().contains("particles/none.plist"));
}

TEST_F(CompositeNodesTest, ParticlesUseTheEngineStreamNotTheGames) {
    Scene* scene = runScene();
    unlockRandomSeed();
    csrand(99);
    int expected = crand();
    // Seeding again puts the game's stream back to where expected was drawn. If the rain took even
    // one number from that stream, the last check would read a later one.
    csrand(99);
    ParticleSystem* rain = ParticleRain::createWithTotalParticles(50);
    scene->addChild(rain);
    advance(1.0);
    // Without live particles the check below would pass without proving anything.
    EXPECT_GT(rain->getParticleCount(), 0);
    EXPECT_EQ(crand(), expected);
}

}  // namespace
