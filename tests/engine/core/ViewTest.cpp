/*
 * Checks the visible size a View reports for a window size and resolution policy, against a
 * 480x270 design.
 */
#include <gtest/gtest.h>

#include "engine/core/View.h"

using namespace eng;

TEST(ViewTest, VisibleSizeFollowsThePolicyWithoutRoundingDrift) {
    struct Case { Size frame; ResolutionPolicy policy; Size visible; };
    // With the height fixed, 800x480 gives 270 * 800 / 480 = 450 units across; with the width
    // fixed, 1024x768 gives 480 * 768 / 1024 = 360 up.
    for (const Case& c : {Case{{1024, 576}, ResolutionPolicy::FIXED_HEIGHT, {480, 270}},
                          Case{{1920, 1080}, ResolutionPolicy::FIXED_HEIGHT, {480, 270}},
                          Case{{800, 480}, ResolutionPolicy::FIXED_HEIGHT, {450, 270}},
                          Case{{1024, 768}, ResolutionPolicy::FIXED_WIDTH, {480, 360}},
                          Case{{1280, 1024}, ResolutionPolicy::SHOW_ALL, {480, 270}}}) {
        View v;
        v.setFrameSize(c.frame);
        v.setDesignResolutionSize(480, 270, c.policy);
        EXPECT_EQ(v.getVisibleSize(), c.visible) << c.frame.width << "x" << c.frame.height;
    }
}
