/*
 * Checks how skeleton JSON and atlas text turn into shared skeleton data, and how a pose turns
 * that data into quads. The fixture writes the hero files into a temporary folder and makes it the
 * resource root, so tests load by bare file name. The atlas and trimming tests pass text straight
 * to the parsers and need no folder. Reference counts are part of what is checked, since nodes
 * keep the data they use alive.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/anim/TextureAtlas.h"
#include "engine/core/Log.h"
#include "engine/files/MissingAssets.h"
#include "tests/engine/anim/SkeletonTestFiles.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SkeletonDataTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        skeleton_test::writeFiles(dir_);
        FileUtils::getInstance()->setResourceRoot(dir_.path());
    }
    void write(const std::string& name, const std::string& text) {
        FileUtils::getInstance()->writeStringToFile(text, dir_.file(name));
    }
    testing_support::TempDir dir_;
};

// The expected numbers come from kAtlas and kSkeleton in SkeletonTestFiles.h, so change both
// together.
TEST_F(SkeletonDataTest, ReadsTheSubsetAndIgnoresTheRest) {
    SkeletonData* d = SkeletonData::create("hero.json", "hero.atlas", 1.0f);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->bones().size(), 3u);
    EXPECT_EQ(d->bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(d->bones()[1].y, 10);
    ASSERT_EQ(d->slots().size(), 3u);
    // The slot colour ffffff80 ends in alpha 0x80, which is 128 of 255, about 0.502.
    EXPECT_NEAR(d->slots()[1].color.a, 128 / 255.0f, 1e-4);
    EXPECT_EQ(d->slots()[1].attachment, "01/we");
    EXPECT_EQ(d->attachmentNames(d->findSlot("we")), (std::vector<std::string>{"01/we", "02/we"}));
    EXPECT_EQ(d->attachmentNames(d->findSlot("icon")), std::vector<std::string>{"icon"}) << "a mesh is skipped";
    const RegionAttachment* we = d->findAttachment(1, "01/we");
    ASSERT_NE(we, nullptr);
    ASSERT_NE(we->region, nullptr);
    EXPECT_TRUE(we->region->rotated);
    EXPECT_EQ(d->findAttachment(2, "icon")->region, nullptr) << "not in the atlas: kept, drawn as nothing";
    // A duration is the time of the latest key: idle has keys at 0, 0.5 and 1, so it lasts 1 s,
    // while frozen has a single key at 0 and no length.
    struct Case { const char* name; float duration; } cases[] = {
        {"idle", 1.0f}, {"attack", 0.5f}, {"hit", 0.25f}, {"blink", 0.5f}, {"frozen", 0.0f}};
    for (const auto& c : cases) {
        const SkeletonAnimation* a = d->findAnimation(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_FLOAT_EQ(a->duration, c.duration) << c.name;
    }
    EXPECT_EQ(d->findAnimation("walk"), nullptr);
}

// At scale 0.5 the body's y goes from 10 to 5, the arm's length from 12 to 6, and the 8 x 24
// weapon at x 4 becomes 4 x 12 at x 2.
TEST_F(SkeletonDataTest, LoadScaleMultipliesLengthsAndPositions) {
    SkeletonData* d = SkeletonData::create("hero.json", "hero.atlas", 0.5f);
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->bones()[1].y, 5);
    EXPECT_FLOAT_EQ(d->bones()[2].length, 6);
    EXPECT_FLOAT_EQ(d->bones()[1].rotation, 0);
    const RegionAttachment* we = d->findAttachment(1, "01/we");
    EXPECT_FLOAT_EQ(we->x, 2);
    EXPECT_FLOAT_EQ(we->width, 4);
    EXPECT_FLOAT_EQ(we->height, 12);
}

TEST_F(SkeletonDataTest, MissingOrBrokenFilesGiveNullData) {
    // Each file breaks at its own point: JSON syntax, no bones, an unknown parent, an unknown slot
    // bone, a colour that is not hex, a root that is not an object, an atlas without pages, a
    // coordinate that is not a number.
    write("notjson.json", "{ bones: [");
    write("nobones.json", R"({"bones": []})");
    write("orphan.json", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}]})");
    write("badslot.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "nope"}]})");
    write("badcolor.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "zz"}]})");
    write("array.json", "[1, 2]");
    write("empty.atlas", "\n\n");
    write("badnum.atlas", "p.png\nsize: 8,8\nr\n  xy: a, b\n");
    // Every pair holds one bad file and one good one, so a failure points at the bad one.
    struct Case { const char* json; const char* atlas; } cases[] = {
        {"none.json", "hero.atlas"},    {"hero.json", "none.atlas"},  {"notjson.json", "hero.atlas"},
        {"nobones.json", "hero.atlas"}, {"orphan.json", "hero.atlas"}, {"badslot.json", "hero.atlas"},
        {"badcolor.json", "hero.atlas"}, {"array.json", "hero.atlas"}, {"hero.json", "empty.atlas"},
        {"hero.json", "badnum.atlas"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkeletonData::create(c.json, c.atlas), nullptr) << c.json << " + " << c.atlas;
        // Unlike the data factory, the node factory still returns an object on failure; its calls
        // then answer false and it yields no quads.
        SkeletonNode* n = SkeletonNode::createWithFiles(c.json, c.atlas);
        ASSERT_NE(n, nullptr) << "an empty node, never null";
        EXPECT_FALSE(n->hasSkeleton());
        EXPECT_FALSE(n->setAnimation(0, "idle", true));
        EXPECT_FALSE(n->setAttachment("we", "02/we"));
        EXPECT_TRUE(n->getQuads().empty());
    }
    EXPECT_TRUE(MissingAssets::instance().contains("none.json"));
    EXPECT_TRUE(MissingAssets::instance().contains("none.atlas"));
}

TEST_F(SkeletonDataTest, DataIsSharedAndOutlivesItsCacheWhileNodesUseIt) {
    SkeletonData* d = SkeletonData::create("hero.json", "hero.atlas");
    ASSERT_NE(d, nullptr);
    d->retain();  // the cache's reference
    Scene* scene = runScene();
    SkeletonNode* a = SkeletonNode::createWithData(d);
    SkeletonNode* b = SkeletonNode::createWithData(d);
    scene->addChild(a);
    scene->addChild(b);
    a->setAnimation(0, "idle", true);
    b->setAnimation(0, "attack", false);
    step(2);
    EXPECT_EQ(a->getSkeletonData(), b->getSkeletonData());
    // One reference from the retain above and one from each node; none from create itself is left
    // after two frames.
    EXPECT_EQ(d->getReferenceCount(), 3u);
    d->release();  // the cache lets go; the nodes keep it
    step(30);
    // The key at time 0 of attack switches b to 02/we; idle has no attachment key, so a keeps the
    // setup attachment.
    EXPECT_EQ(a->getAttachment("we"), "01/we") << "nodes share data, not pose";
    EXPECT_EQ(b->getAttachment("we"), "02/we");
    int64_t before = Ref::liveObjectCount();
    scene->removeAllChildren();
    step(1);
    EXPECT_EQ(Ref::liveObjectCount(), before - 3) << "two nodes and the data are freed";
}

// The first page spells out xy, size, orig and offset. The second packs them: bounds 7, 8, 9, 10
// is x, y, width, height, and offsets 1, 2, 11, 12 is the offset followed by the original size. A
// rotate value of 90 counts as rotated, and the prefix fx/ goes before the image name.
TEST(TextureAtlasTest, ParsesPagesAndRegionsInBothPropertyStyles) {
    std::string error;
    auto atlas = TextureAtlas::parse(
        "\na.png\nsize: 128,64\nformat: RGBA8888\none\n  rotate: false\n  xy: 1, 2\n  size: 3, 4\n  orig: 5, 6\n"
        "  offset: 1, 1\n\nb.png\nsize: 32,32\ntwo\n  bounds: 7, 8, 9, 10\n  offsets: 1, 2, 11, 12\n  rotate: 90\n",
        "fx/", error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->pages().size(), 2u);
    EXPECT_EQ(atlas->pages()[1].path, "fx/b.png");
    EXPECT_EQ(atlas->pages()[0].size, Size(128, 64));
    const AtlasRegion* one = atlas->findRegion("one");
    const AtlasRegion* two = atlas->findRegion("two");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->page, 0);
    EXPECT_EQ(two->page, 1);
    EXPECT_FLOAT_EQ(one->originalWidth, 5);
    EXPECT_FLOAT_EQ(two->x, 7);
    EXPECT_FLOAT_EQ(two->height, 10);
    EXPECT_FLOAT_EQ(two->originalHeight, 12);
    EXPECT_TRUE(two->rotated);
    EXPECT_FALSE(one->rotated);
}

}  // namespace

namespace {

// The attachment is centred on its bone, so a 40 wide one starts at -20. Offset 5 puts the left
// edge at -15 and width 20 the right edge at 5; vertically, -20 + 25 = 5 and 5 + 10 = 15. At width
// 80 the horizontal factor is 2: -40 + 10 = -30, then -30 + 40 = 10.
TEST(SkeletonQuadTest, TrimmedRegionsCoverOnlyTheirPartOfTheAttachment) {
    std::string error;
    // A 40 x 40 image trimmed to 20 x 10, whose kept part starts 5 right and 25 up.
    auto atlas = TextureAtlas::parse("p.png\nsize: 64,64\nt\n  xy: 0, 0\n  size: 20, 10\n  orig: 40, 40\n  offset: 5, 25\n"
                                     "full\n  xy: 30, 0\n  size: 40, 40\n",
                                     "", error);
    ASSERT_TRUE(atlas) << error;
    struct Case { const char* name; float w, h; float x0, y0, x1, y1; } cases[] = {
        {"t", 40, 40, -15, 5, 5, 15},      // as authored
        {"t", 80, 40, -30, 5, 10, 15},     // attachment twice as wide: the part scales with it
        {"full", 40, 40, -20, -20, 20, 20},
    };
    for (const auto& c : cases) {
        std::string json = std::string(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": ")") +
                           c.name + R"("}], "skins": {"default": {"s": {")" + c.name + R"(": {"width": )" +
                           std::to_string(c.w) + R"(, "height": )" + std::to_string(c.h) + "}}}}}";
        SkeletonData* d = SkeletonData::createFromJson(json, atlas, 1.0f, error);
        ASSERT_NE(d, nullptr) << error;
        auto quads = SkeletonPose(d).quads();
        ASSERT_EQ(quads.size(), 1u);
        // Corners 0 and 2 are the lower left and the upper right, which together fix the unrotated
        // rectangle.
        EXPECT_FLOAT_EQ(quads[0].corners[0].x, c.x0) << c.name << " " << c.w;
        EXPECT_FLOAT_EQ(quads[0].corners[0].y, c.y0) << c.name << " " << c.w;
        EXPECT_FLOAT_EQ(quads[0].corners[2].x, c.x1) << c.name << " " << c.w;
        EXPECT_FLOAT_EQ(quads[0].corners[2].y, c.y1) << c.name << " " << c.w;
        d->release();  // created here, owned by nothing else
    }
}

}  // namespace
