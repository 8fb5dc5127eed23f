/*
 * Checks how armature descriptions are registered from JSON files, and how the armatures made from
 * them play movements, pose their bones and switch displays. Each test starts with the boss
 * description written to a temporary directory and registered, and with a running scene; some
 * tests add descriptions of their own. The data manager and the list of missing assets are shared
 * by the whole process, so both are cleared before anything is registered. Playback moves on
 * either by whole frames through the scene or by direct updates with a chosen time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// The order of the movements matters, since tests play them by index: idle is 0, walk 1, attack 2,
// skill 3 and hit 4. The last two leave out the loop flag, and the bone "bg" has no displays.
const char* kBoss = R"({"armatures": [{
  "name": "boss001",
  "bones": [
    {"name": "body", "x": 0, "y": 0, "displays": ["boss001_body.png"]},
    {"name": "Layer1", "parent": "body", "x": 4, "y": 20, "z": 2, "displays": ["boss001_skin_0.png"]},
    {"name": "bg", "z": -1}
  ],
  "movements": [
    {"name": "idle", "duration": 1.0, "loop": true},
    {"name": "walk", "duration": 0.8, "loop": true},
    {"name": "attack", "duration": 0.5, "loop": false},
    {"name": "skill", "duration": 1.5},
    {"name": "hit", "duration": 0.25}
  ]}]})";

class ArmatureTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clearing comes before the registration below, so the read count starts afresh and every
        // test sees exactly one read from this setup.
        ArmatureDataManager::getInstance()->clear();
        MissingAssets::instance().clear();
        // Descriptions are registered by bare file name, so the resource root must point to the
        // temporary directory where write() puts them.
        FileUtils::getInstance()->setResourceRoot(dir_.path());
        write("boss001.ExportJson", kBoss);
        // The sheet's image and frame list are not written, and registration must succeed without
        // them. If it fails, setup ends here and the test body does not run.
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("boss0010.png", "boss0010.plist",
                                                                            "boss001.ExportJson"));
        scene_ = runScene();
    }
    void TearDown() override {
        ArmatureDataManager::getInstance()->clear();
        EngineFixture::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        FileUtils::getInstance()->writeStringToFile(text, dir_.file(name));
    }
    Armature* make() {
        Armature* a = Armature::create("boss001");
        // Adding the armature to the running scene is what lets stepped frames move its animation
        // on.
        scene_->addChild(a);
        return a;
    }
    testing_support::TempDir dir_;
    Scene* scene_ = nullptr;
};

TEST_F(ArmatureTest, RegistrationIsIdempotentAndFailuresMayBeRetried) {
    auto* m = ArmatureDataManager::getInstance();
    // Setup has already registered this file, so the call succeeds without reading it again and
    // the count stays at 1.
    EXPECT_TRUE(m->addArmatureFileInfo("boss0010.png", "boss0010.plist", "boss001.ExportJson"));
    EXPECT_EQ(m->readCount(), 1) << "registered once, read once";
    EXPECT_FALSE(m->addArmatureFileInfo("p.png", "p.plist", "pung.ExportJson"));
    EXPECT_TRUE(MissingAssets::instance().contains("pung.ExportJson"));
    // This description is a single armature at the top level, without the "armatures" list that
    // the boss file uses. Both forms are accepted.
    write("pung.ExportJson", R"({"name": "pung", "movements": [{"name": "boom", "duration": 0.3}]})");
    EXPECT_TRUE(m->addArmatureFileInfo("p.png", "p.plist", "pung.ExportJson")) << "a later call tries again";
    ASSERT_NE(m->getArmatureData("pung"), nullptr);
    // Each entry breaks one rule: cut-off JSON, an armature without a name, a parent that is not a
    // bone, a negative duration, and an array at the top level. The last one has a key without a
    // time.
    struct Case { const char* file; const char* text; } broken[] = {
        {"a.ExportJson", "{"},
        {"b.ExportJson", R"({"armatures": [{"bones": []}]})"},
        {"c.ExportJson", R"({"name": "c", "bones": [{"name": "x", "parent": "y"}]})"},
        {"d.ExportJson", R"({"name": "d", "movements": [{"name": "m", "duration": -1}]})"},
        {"e.ExportJson", "[]"},
        // Keys for a bone the armature lacks, and keys out of time order.
        {"f.ExportJson", R"({"name": "f", "movements": [{"name": "m", "duration": 1, "keys": {"x": [{"t": 0}]}}]})"},
        {"g.ExportJson", R"({"name": "g", "bones": [{"name": "x"}], "movements": [{"name": "m", "duration": 1,
                            "keys": {"x": [{"t": 0.5, "scale": 1}, {"t": 0.2, "scale": 2}]}}]})"},
        {"h.ExportJson", R"({"name": "h", "bones": [{"name": "x"}], "movements": [{"name": "m", "duration": 1,
                            "keys": {"x": [{"scale": 1}]}}]})"},
    };
    for (const auto& c : broken) {
        write(c.file, c.text);
        EXPECT_FALSE(m->addArmatureFileInfo("", "", c.file)) << c.text;
        // A refused file must not be remembered as registered, or a corrected one could not be
        // loaded later.
        EXPECT_FALSE(m->isRegistered(c.file));
    }
}

TEST_F(ArmatureTest, EachSheetOfOneDescriptionLoadsItsFrameList) {
    auto* m = ArmatureDataManager::getInstance();
    // This text is a format string: its only placeholder takes the frame name, so a percent sign
    // added elsewhere would have to be doubled.
    const char* list = R"(<plist version="1.0"><dict><key>frames</key><dict>
  <key>%s</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)";
    for (const char* n : {"a", "b"}) {
        char text[512];
        // The write is bounded by the buffer, so a list grown past 511 characters would be cut off
        // and no longer parse.
        std::snprintf(text, sizeof text, list, (std::string(n) + "_frame.png").c_str());
        write(std::string("sheet_") + n + ".plist", text);
    }
    // The description is known already, but the sheet is new. Its frame list must still be loaded,
    // so a repeated registration cannot simply return early.
    EXPECT_TRUE(m->addArmatureFileInfo("sheet_a.png", "sheet_a.plist", "boss001.ExportJson"));
    EXPECT_TRUE(m->addArmatureFileInfo("sheet_b.png", "sheet_b.plist", "boss001.ExportJson"));
    EXPECT_EQ(m->readCount(), 1) << "the description is read once";
    for (const char* f : {"a_frame.png", "b_frame.png"})
        EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(f), nullptr) << f;
    // The frame cache outlives the test, so its entries are removed to keep them from being found
    // by later tests.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(ArmatureTest, UnknownNameGivesAnEmptyArmatureThatIgnoresCalls) {
    // An unknown name gives an armature without data instead of null, so callers may go on using
    // it: playing fails, bones are not found, and the name is noted as missing.
    Armature* a = Armature::create("nobody");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->hasData());
    EXPECT_FALSE(a->getAnimation()->playWithIndex(0));
    EXPECT_EQ(a->getBone("body"), nullptr);
    EXPECT_TRUE(MissingAssets::instance().contains("nobody"));
    EXPECT_EQ(Armature::from(nullptr), nullptr);
    // A plain node is not an armature, so the conversion gives null, just as it does for a null
    // pointer.
    EXPECT_EQ(Armature::from(Node::create()), nullptr);
    EXPECT_EQ(Armature::from(a), a);
}

TEST_F(ArmatureTest, PlayByIndexWithItsOwnLoopOrForcedOnce) {
    Armature* a = make();
    ArmatureAnimation* anim = a->getAnimation();
    EXPECT_EQ(anim->getMovementCount(), 5);
    // A loop value of -1 follows the movement's own flag, 0 forces a single run and 1 forces
    // looping. The frames to the end are the duration times 60, so attack's 0.5 s give 30, and -1
    // marks a case that never ends.
    struct Case { int index; int loop; const char* id; bool loops; int framesToEnd; } cases[] = {
        {0, -1, "idle", true, -1}, {2, -1, "attack", false, 30}, {3, -1, "skill", false, 90},
        {0, 0, "idle", false, 60},  {4, 1, "hit", true, -1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(anim->playWithIndex(c.index, -1, c.loop));
        EXPECT_EQ(anim->getCurrentMovementID(), c.id);
        EXPECT_EQ(anim->isLooping(), c.loops) << c.id;
        if (c.framesToEnd < 0) {
            // 200 frames are more than 3 s, longer than either looping movement, so at least one
            // full round must have been counted.
            step(200);
            EXPECT_TRUE(anim->isPlaying()) << c.id;
            EXPECT_GT(anim->getLoopCount(), 0) << c.id;
        } else {
            // Stopping one frame short pins the end to an exact frame: still playing at 29 for
            // attack, complete at 30.
            step(c.framesToEnd - 1);
            EXPECT_TRUE(anim->isPlaying()) << c.id;
            step(1);
            EXPECT_FALSE(anim->isPlaying()) << c.id;
            EXPECT_TRUE(anim->isComplete()) << c.id;
        }
    }
    // Valid indices run from 0 to 4, so 5 is the first one past the end.
    EXPECT_FALSE(anim->playWithIndex(5));
    EXPECT_FALSE(anim->playWithIndex(-1));
    EXPECT_EQ(anim->getCurrentMovementID(), "hit") << "a bad index changes nothing";
    EXPECT_TRUE(anim->play("walk"));
    EXPECT_EQ(anim->getCurrentMovementIndex(), 1);
}

// A keyed movement poses its bone from its start: scale and alpha run straight between the keys
// that name them, the frame holds until its next key, and the last values hold once it ends.
TEST_F(ArmatureTest, KeyedMovementsPoseTheirBonesThroughTheirLength) {
    // The keys leave out values on purpose. The key at 0.4 names only the frame and the one at 0.5
    // only the scale, so each value must look for its own neighbouring keys and skip those that do
    // not name it.
    write("spark.ExportJson", R"({"name": "spark",
      "bones": [{"name": "s", "displays": ["a.png", "b.png"]}, {"name": "still", "displays": ["a.png"]}],
      "movements": [{"name": "flash", "duration": 1.0, "keys": {"s": [
        {"t": 0, "frame": 0, "scale": 0.5, "alpha": 255, "rotation": 0},
        {"t": 0.4, "frame": 1},
        {"t": 0.5, "scale": 1.5},
        {"t": 1.0, "alpha": 0, "rotation": 90, "frame": -1}]}}]})");
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("", "", "spark.ExportJson"));
    Armature* a = Armature::create("spark");
    scene_->addChild(a);
    ArmatureBone* s = a->getBone("s");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(a->getAnimation()->playWithIndex(0));
    EXPECT_FLOAT_EQ(s->getScale(), 0.5f) << "posed at once, before a frame runs";
    EXPECT_EQ(s->getOpacity(), 255);
    struct Step {
        float dt;
        float scale;
        int alpha;
        float rotation;
        int frame;
    } steps[] = {
        {0.25f, 1.0f, 191, 22.5f, 0},  // halfway to the scale key; a quarter of the fade and the turn
        {0.25f, 1.5f, 128, 45.0f, 1},  // the frame changed at 0.4, the scale reached its key
        {0.25f, 1.5f, 64, 67.5f, 1},   // the scale holds after its last key
        {0.5f, 1.5f, 0, 90.0f, -1},    // past the end: the last keys hold, the movement is done
    };
    for (const Step& st : steps) {
        // Updating directly with a quarter second puts the checks at exactly 0.25, 0.5 and 0.75 s.
        // The last step overshoots to 1.25 s.
        a->update(st.dt);
        SCOPED_TRACE(a->getAnimation()->getCurrentTime());
        EXPECT_NEAR(s->getScale(), st.scale, 1e-4);
        // Opacity is a whole number, so a tolerance of 1 covers the rounding: at 0.5 s the exact
        // value is 127.5.
        EXPECT_NEAR(s->getOpacity(), st.alpha, 1);
        EXPECT_NEAR(s->getRotation(), st.rotation, 1e-3);
        EXPECT_EQ(s->getDisplayIndex(), st.frame);
    }
    EXPECT_TRUE(a->getAnimation()->isComplete());
    ArmatureBone* still = a->getBone("still");
    EXPECT_FLOAT_EQ(still->getScale(), 1) << "a bone no key names keeps its own values";
    EXPECT_EQ(still->getDisplayIndex(), 0);
}

TEST_F(ArmatureTest, SpeedScaleStopAndNodePause) {
    Armature* a = make();
    ArmatureAnimation* anim = a->getAnimation();
    anim->setSpeedScale(0.5f);
    anim->playWithIndex(2);  // 0.5 s once: 60 frames at half speed
    step(59);
    EXPECT_TRUE(anim->isPlaying());
    step(1);
    EXPECT_TRUE(anim->isComplete());
    // At double speed the 0.5 s movement needs 15 frames. The 60 paused frames would be enough to
    // finish it four times over, so they must not count.
    anim->setSpeedScale(2);
    anim->playWithIndex(2);
    a->pause();
    step(60);
    EXPECT_TRUE(anim->isPlaying()) << "a paused node holds its movement";
    a->resume();
    step(15);
    EXPECT_TRUE(anim->isComplete());
    anim->playWithIndex(0);
    step(10);
    anim->stop();
    // The time is read after the stop, 10 frames into idle, and must be the same 30 frames later.
    double t = anim->getCurrentTime();
    step(30);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_DOUBLE_EQ(anim->getCurrentTime(), t) << "stop holds the frame";
}

TEST_F(ArmatureTest, BoneDisplaysSwitchAndFade) {
    Armature* a = make();
    ArmatureBone* layer = a->getBone("Layer1");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), a->getBone("body")) << "bones hang under their parent";
    EXPECT_EQ(layer->getDisplayIndex(), 0);
    ASSERT_NE(layer->getDisplayNode(), nullptr);
    // Index 1 is one past the only display, so the list grows to two. The new display is not shown
    // until it is chosen.
    layer->addDisplay("skin_02.png", 1);
    EXPECT_EQ(layer->getDisplayCount(), 2);
    EXPECT_TRUE(layer->changeDisplayWithIndex(1, true));
    auto* shown = dynamic_cast<Sprite*>(layer->getDisplayNode());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getFrameName(), "skin_02.png");
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "only the shown display is a child";
    Sprite* skin = Sprite::create();
    // The index being replaced is the one on show, so the new sprite must appear at once, with no
    // further switch and no growth of the list.
    layer->addDisplay(skin, 1);  // replaces the shown display
    EXPECT_EQ(layer->getDisplayNode(), skin);
    EXPECT_EQ(layer->getDisplayCount(), 2);
    // An index outside the list is refused and leaves the shown display alone, unlike -1 below,
    // which is accepted and shows nothing.
    EXPECT_FALSE(layer->changeDisplayWithIndex(7));
    EXPECT_EQ(layer->getDisplayNode(), skin);
    EXPECT_TRUE(layer->changeDisplayWithIndex(-1));
    EXPECT_EQ(layer->getDisplayNode(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The sprite left the tree when nothing was shown, yet it can be shown again: the bone keeps
    // its hidden displays.
    layer->changeDisplayWithIndex(1);
    layer->setOpacity(150);
    EXPECT_EQ(skin->getDisplayedOpacity(), 150);
    // Opacity multiplies down from armature to bone to display, so 0 at the top hides the sprite
    // although its bone is still at 150.
    a->setOpacity(0);
    EXPECT_EQ(skin->getDisplayedOpacity(), 0) << "the armature's opacity reaches every display";
    a->setOpacity(255);
    a->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(skin->getDisplayedColor(), Color3B(255, 0, 0));
    a->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_EQ(skin->getBlendFunc(), BlendFunc::ADDITIVE);
    // Display 0 was hidden when the blend was set, so it must pick the blend up on being shown.
    layer->changeDisplayWithIndex(0);
    EXPECT_EQ(dynamic_cast<Sprite*>(layer->getDisplayNode())->getBlendFunc(), BlendFunc::ADDITIVE)
        << "displays shown later take the blend too";
}

}  // namespace
