/*
 * Steps through a showcase that plays the animations of a skeleton one after another, and checks
 * that it copes with files that do not exist.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/anim/SkeletonShowcase.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SkeletonShowcaseTest : public testing_support::EngineFixture {};

TEST_F(SkeletonShowcaseTest, PlaysEveryAnimationOnceInTurnAndWrapsAround) {
    Scene* scene = runScene();
    auto* show = SkeletonShowcase::create("engine/placeholder/placeholder.json", "engine/placeholder/placeholder.atlas");
    scene->addChild(show);
    SkeletonData* d = show->getSkeleton()->getSkeletonData();
    ASSERT_NE(d, nullptr);
    // The first name is taken before any step, so the showcase must already be playing once it is
    // in the scene.
    std::vector<std::string> seen{show->getSkeleton()->getCurrentAnimation(0)};
    // 360 frames, or 6 s, must be enough for a whole round and one more change. The modulo below
    // maps the extra entries back to the start of the list.
    for (int i = 0; i < 60 * 6; ++i) {
        step(1);
        std::string now = show->getSkeleton()->getCurrentAnimation(0);
        if (now != seen.back()) seen.push_back(now);
    }
    ASSERT_GT(seen.size(), d->animations().size()) << "came round to the first again";
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], d->animations()[i % d->animations().size()].name);
    EXPECT_FALSE(show->getSkeleton()->isCurrentLoop(0));
}

TEST_F(SkeletonShowcaseTest, MissingFilesShowNothingAndDoNotCrash) {
    Scene* scene = runScene();
    auto* show = SkeletonShowcase::create("nope.json", "nope.atlas");
    ASSERT_NE(show, nullptr);
    // An index of -1 means nothing is selected; the inner skeleton node still exists and reports
    // an empty name.
    EXPECT_EQ(show->getIndex(), -1);
    scene->addChild(show);
    step(10);
    EXPECT_EQ(show->getSkeleton()->getCurrentAnimation(0), "");
}

}  // namespace
