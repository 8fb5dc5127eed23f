/*
 * Drives a skeleton node through its tracks, attachments, tint and time scales, counting in
 * frames. One step advances 1/60 s, so the 1 s idle takes 60 frames, attack 30 and hit 15. The
 * fixture loads the hero skeleton, puts the node in a running scene and records completions in
 * completes_. Frame numbers in the expected strings count from start_, which some tests move to
 * begin a new measurement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "tests/engine/anim/SkeletonTestFiles.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SkeletonNodeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        skeleton_test::writeFiles(dir_);
        FileUtils::getInstance()->setResourceRoot(dir_.path());
        scene_ = runScene();
        node_ = SkeletonNode::createWithFiles("hero.json", "hero.atlas");
        ASSERT_TRUE(node_->hasSkeleton());
        scene_->addChild(node_);
        // An entry reads track:name@frame, such as 1:hit@15. start_ is read when the event fires,
        // so moving it also shifts the zero for later entries.
        node_->setCompleteListener([this](int track, const std::string& name) {
            completes_.push_back(std::to_string(track) + ":" + name + "@" +
                                 std::to_string(Director::getInstance()->getTotalFrames() - start_));
        });
        start_ = Director::getInstance()->getTotalFrames();
    }
    // Frames (from start_) at which the track's animation changed, as "name@frame".
    std::vector<std::string> watch(int track, int frames) {
        std::vector<std::string> seen;
        // The name is read before the first step so that a change in the first frame is seen. A
        // switch to an entry of the same name leaves no mark.
        std::string last = node_->getCurrentAnimation(track);
        for (int i = 0; i < frames; ++i) {
            step(1);
            std::string now = node_->getCurrentAnimation(track);
            if (now != last)
                seen.push_back(now + "@" + std::to_string(Director::getInstance()->getTotalFrames() - start_));
            last = now;
        }
        return seen;
    }
    // Works out the body's angle from where the arm ends up: the body sits at (0, 10), so at 90
    // degrees the arm is at (0, 15) and atan2(5, 0) gives 90.
    float bodyRotation() const {
        Vec2 arm;
        node_->getBonePosition("arm", arm);  // arm sits 5 along the body's x axis
        return radToDeg(std::atan2(arm.y - 10, arm.x));
    }
    testing_support::TempDir dir_;
    Scene* scene_ = nullptr;
    SkeletonNode* node_ = nullptr;
    uint64_t start_ = 0;
    std::vector<std::string> completes_;
};

// A positive delay counts from the start of the previous entry: 0.4 s is frame 24. Zero or less
// counts from the end of a pass: -0.25 s is 15 frames, so 60 - 15 = 45. For a loop it is the pass
// under way, unless that moment has gone by: at frame 54, 45 is past, so the next pass gives 120 -
// 15 = 105.
TEST_F(SkeletonNodeTest, QueuedEntriesStartWhereTheirDelaySays) {
    struct Case {
        const char* what;
        bool firstLoops;
        int framesBeforeAdd;
        float delay;
        const char* expected;  // frame counted from the set
    } cases[] = {
        {"once, delay 0: at the end of its pass", false, 0, 0, "attack@60"},
        {"once, negative delay: that much before the end", false, 0, -0.25f, "attack@45"},
        {"positive delay: after the previous started", false, 0, 0.4f, "attack@24"},
        {"loop, delay 0: end of the pass under way", true, 18, 0, "attack@60"},
        {"loop queued in its second pass", true, 72, 0, "attack@120"},
        {"loop, negative delay late in a pass: the next pass", true, 54, -0.25f, "attack@105"},
        {"once, queued after it ended: at once", false, 90, 0, "attack@91"},
    };
    for (const auto& c : cases) {
        // Clearing drops the entry left by the previous case, and start_ then marks the frame of
        // the new set.
        node_->clearTracks();
        start_ = Director::getInstance()->getTotalFrames();
        ASSERT_TRUE(node_->setAnimation(0, "idle", c.firstLoops));
        step(c.framesBeforeAdd);
        ASSERT_TRUE(node_->addAnimation(0, "attack", false, c.delay));
        // Each case runs to frame 150 in total. A finished attack stays current, so exactly one
        // change is expected.
        EXPECT_EQ(watch(0, 150 - c.framesBeforeAdd), std::vector<std::string>{c.expected}) << c.what;
    }
}

TEST_F(SkeletonNodeTest, ChainsAndEmptyTracksAndTrackOne) {
    node_->setAnimation(0, "idle", false);       // 60 frames
    node_->addAnimation(0, "attack", false, 0);  // 30 frames
    node_->addAnimation(0, "hit", true, 0);
    EXPECT_EQ(watch(0, 100), (std::vector<std::string>{"attack@60", "hit@90"}));
    start_ = Director::getInstance()->getTotalFrames();
    // With no earlier entry to count from, the delay runs from this call. The name is reported
    // during the wait, though the pose is not touched until 30 frames have passed.
    ASSERT_TRUE(node_->addAnimation(1, "blink", true, 0.5f));  // empty track: waits 0.5 s
    EXPECT_EQ(node_->getCurrentAnimation(1), "blink");
    EXPECT_EQ(node_->getSlotColor("body").a, 255) << "a waiting entry does not pose";
    step(30);
    EXPECT_EQ(node_->getSlotColor("body").a, 255);
    step(15);
    EXPECT_NEAR(node_->getSlotColor("body").a, 128, 3) << "15 frames into the 0.5 s fade";
    EXPECT_EQ(node_->getCurrentAnimation(0), "hit") << "tracks run side by side";
    // Tracks 0 and 1 are accepted; 2 and -1 are refused with false.
    EXPECT_FALSE(node_->setAnimation(2, "idle", true));
    EXPECT_FALSE(node_->addAnimation(-1, "idle", true, 0));
}

TEST_F(SkeletonNodeTest, SetReplacesTheEntryAndItsQueueAndUnknownNamesChangeNothing) {
    node_->setAnimation(0, "idle", true);
    node_->addAnimation(0, "attack", false, 0);
    step(10);
    // Emptied first, so the name found below must come from the two refused calls.
    LogCapture::instance().clear();
    EXPECT_FALSE(node_->setAnimation(0, "no_such", false));
    EXPECT_FALSE(node_->addAnimation(0, "no_such", false, 0));
    EXPECT_TRUE(LogCapture::instance().contains("no_such"));
    EXPECT_EQ(node_->getCurrentAnimation(0), "idle");
    ASSERT_TRUE(node_->setAnimation(0, "hit", false));
    // hit ends after 15 frames and stays current, so a surviving queue would show up within these
    // 120 frames.
    EXPECT_EQ(watch(0, 120), std::vector<std::string>{}) << "the queued attack went with the old entry";
    EXPECT_EQ(node_->getCurrentAnimation(0), "hit");
    EXPECT_FALSE(node_->isCurrentLoop(0));
}

TEST_F(SkeletonNodeTest, CompleteFiresAtEveryPassEnd) {
    node_->setAnimation(0, "attack", true);  // 30-frame passes
    node_->setAnimation(1, "hit", false);    // one 15-frame pass
    step(95);
    EXPECT_EQ(completes_, (std::vector<std::string>{"1:hit@15", "0:attack@30", "0:attack@60", "0:attack@90"}));
    completes_.clear();
    // start_ has not moved since SetUp: 95 frames have run, so the pass without length ends in the
    // next one, 96. The remaining four steps must not report it again.
    node_->setAnimation(0, "frozen", false);  // no length: ends once, at once
    step(5);
    EXPECT_EQ(completes_, std::vector<std::string>{"0:frozen@96"});
}

TEST_F(SkeletonNodeTest, ListenerMayReplaceTheAnimation) {
    // Replaces the fixture's listener. It calls setAnimation from inside the completion callback,
    // so the node must cope with its track changing while it reports. hit and attack need about 45
    // frames together, well within the 60 run here.
    node_->setCompleteListener([this](int track, const std::string& name) {
        completes_.push_back(name);
        if (name == "hit") node_->setAnimation(track, "attack", false);
    });
    node_->setAnimation(0, "hit", false);
    step(60);
    EXPECT_EQ(completes_, (std::vector<std::string>{"hit", "attack"}));
    EXPECT_EQ(node_->getCurrentAnimation(0), "attack");
}

TEST_F(SkeletonNodeTest, ClearedTrackKeepsThePose) {
    node_->setAnimation(0, "idle", true);
    step(30);  // half way: body turned 90
    EXPECT_NEAR(bodyRotation(), 90, 0.5);
    // Clearing stops the track but does not reset the bones; going back to the setup pose takes a
    // call of its own.
    node_->clearTrack(0);
    EXPECT_EQ(node_->getCurrentAnimation(0), "");
    step(20);
    EXPECT_NEAR(bodyRotation(), 90, 0.5);
    node_->setToSetupPose();
    EXPECT_NEAR(bodyRotation(), 0, 0.01);
}

TEST_F(SkeletonNodeTest, TimeScalesStackAndNodePauseHolds) {
    // Both scales multiply the speed, so 30 frames are divided by their product: 0.5 x 1 gives 60,
    // 1 x 2 gives 15, 0.25 x 4 gives 30.
    struct Case { float global, local; int framesToComplete; } cases[] = {
        {1, 1, 30}, {1, 2, 15}, {0.5f, 1, 60}, {0.5f, 2, 30}, {2, 0.5f, 30}, {0.25f, 4, 30},
    };
    for (const auto& c : cases) {
        Director::getInstance()->getScheduler()->setTimeScale(c.global);
        node_->setTimeScale(c.local);
        completes_.clear();
        start_ = Director::getInstance()->getTotalFrames();
        node_->setAnimation(0, "attack", false);
        // Stopping one frame short shows that the pass does not end early; the next step must then
        // end it.
        step(c.framesToComplete - 1);
        EXPECT_TRUE(completes_.empty()) << c.global << " x " << c.local;
        step(1);
        EXPECT_EQ(completes_.size(), 1u) << c.global << " x " << c.local;
    }
    Director::getInstance()->getScheduler()->setTimeScale(1);
    node_->setTimeScale(1);
    completes_.clear();
    node_->setAnimation(0, "attack", false);
    step(10);
    node_->pause();
    step(100);
    EXPECT_TRUE(completes_.empty()) << "a paused node holds its animation";
    node_->resume();
    // 10 frames before the pause and 20 after make the full 30; the 100 between do not count.
    step(20);
    EXPECT_EQ(completes_.size(), 1u);
}

TEST_F(SkeletonNodeTest, AttachmentsBySlot) {
    EXPECT_EQ(node_->getAttachment("we"), "01/we");
    // The rows build on each other: a refused change leaves what the row before it set. An unknown
    // slot reads as empty, an empty name hides a slot, and body refuses 01/we because that
    // attachment belongs to another slot.
    struct Case { const char* slot; const char* attachment; bool ok; const char* after; } cases[] = {
        {"we", "02/we", true, "02/we"},   {"we", "03/we", false, "02/we"}, {"nope", "01/we", false, ""},
        {"icon", "icon", true, "icon"},   {"icon", "", true, ""},          {"body", "01/we", false, "body"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(node_->setAttachment(c.slot, c.attachment), c.ok) << c.slot << " " << c.attachment;
        EXPECT_EQ(node_->getAttachment(c.slot), c.after) << c.slot << " " << c.attachment;
    }
    node_->setAttachment("we", "01/we");
    node_->setAnimation(0, "attack", false);  // keys the weapon slot
    // No step lies between: setting an animation applies its keys at time 0 at once.
    EXPECT_EQ(node_->getAttachment("we"), "02/we");
    node_->setAttachment("icon", "");
    EXPECT_EQ(node_->getQuads().size(), 2u) << "body and weapon; the hidden icon draws nothing";
}

TEST_F(SkeletonNodeTest, TintOpacityAndShaderApplyToTheWholeSkeleton) {
    node_->setColor(Color3B(255, 0, 128));
    node_->setOpacity(128);
    auto quads = node_->getQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].color.r, 1);
    EXPECT_FLOAT_EQ(quads[0].color.g, 0);
    EXPECT_NEAR(quads[0].color.b, 128 / 255.0f, 1e-5);
    EXPECT_NEAR(quads[0].color.a, 128 / 255.0f, 1e-5);
    // Quads follow slot order, so index 1 is the weapon, whose own alpha is 128: 0.502 x 0.502 is
    // about 0.252.
    EXPECT_NEAR(quads[1].color.a, (128 / 255.0f) * (128 / 255.0f), 1e-4) << "slot alpha x node opacity";
    node_->setShaderProgramName("color_white");
    quads = node_->getQuads();
    EXPECT_FLOAT_EQ(quads[0].color.g, 1) << "white flash ignores the tint";
    EXPECT_NEAR(quads[0].color.a, 128 / 255.0f, 1e-5) << "but keeps the opacity";
    node_->setShaderProgramName("color_nomal");
    EXPECT_FLOAT_EQ(node_->getQuads()[0].color.g, 0);
    Node* child = Node::create();
    node_->addChild(child);
    node_->setOpacity(64);
    EXPECT_EQ(child->getDisplayedOpacity(), 64) << "effects on the skeleton fade with it";
}

TEST_F(SkeletonNodeTest, QuadsFollowTheBonesAndTheFacing) {
    node_->setAnimation(0, "idle", true);
    step(30);  // body turned 90 degrees counter-clockwise
    auto quads = node_->getQuads();
    ASSERT_GE(quads.size(), 1u);
    // The 20 x 30 body, centred on (0, 10), now lies 30 wide and 20 high.
    EXPECT_NEAR(quads[0].corners[0].x, 15, 0.3);
    // Corner 0 starts at (-10, -15) from the body's centre. A quarter turn makes it (15, -10), and
    // adding the centre (0, 10) gives (15, 0); corner 2 goes from (10, 15) to (-15, 20) in the
    // same way.
    EXPECT_NEAR(quads[0].corners[0].y, 0, 0.3);
    EXPECT_NEAR(quads[0].corners[2].x, -15, 0.3);
    EXPECT_NEAR(quads[0].corners[2].y, 20, 0.3);
    EXPECT_EQ(node_->getFacing(), 1);
    node_->setScaleX(-1);
    EXPECT_EQ(node_->getFacing(), -1);
}

TEST_F(SkeletonNodeTest, DumpShowsEachTrackAndTheTimeScale) {
    node_->setAnimation(0, "idle", true);
    node_->setAnimation(1, "hit", false);
    node_->setTimeScale(1.5f);
    std::vector<std::pair<std::string, std::string>> out;
    node_->describe(out);
    // A missing key reads as ?, so the comparison fails with a visible value.
    auto field = [&](const std::string& k) {
        for (auto& [key, v] : out)
            if (key == k) return v;
        return std::string("?");
    };
    EXPECT_EQ(field("track0"), "idle loop");
    EXPECT_EQ(field("track1"), "hit once");
    EXPECT_EQ(field("timeScale"), "1.5");
    EXPECT_EQ(field("skeleton"), "hero.json");
}

}  // namespace
