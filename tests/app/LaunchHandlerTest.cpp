/*
 * Checks how a frame size becomes a content scale and a resolution policy, first by calling the
 * two static functions on a table of sizes, then by launching the app and reading the result back
 * from the director. The other launch tests cover the attribution token taken from the settings,
 * and the trip to the background and back, where animation, audio and attribution pause and resume
 * and a version request follows.
 */
#include <gtest/gtest.h>

#include "core/C_SETTINGS.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/Attribution.h"
#include "platform/PlayServices.h"
#include "tests/support/AppFixture.h"

using eng::ResolutionPolicy;

namespace app_test {
namespace {

struct FrameCase {
    float w, h;
    float scale;
    ResolutionPolicy policy;
};

// The rows sit on both sides of each limit. For the scale, widths 1024 and 1000 differ, as do 480
// and 479. For the policy, 800x480 (1.67) expects FIXED_HEIGHT but exactly 1.6 expects
// FIXED_WIDTH, and exactly 1.3 already expects SHOW_ALL. Square and portrait frames go back to
// FIXED_HEIGHT.
const FrameCase kFrames[] = {
    {1920, 1080, 2048.0f / 480, ResolutionPolicy::FIXED_HEIGHT},
    {1024, 768, 2048.0f / 480, ResolutionPolicy::FIXED_WIDTH},   // 1024 is not below 1024
    {800, 480, 1024.0f / 480, ResolutionPolicy::FIXED_HEIGHT},   // 1.67
    {1280, 800, 2048.0f / 480, ResolutionPolicy::FIXED_WIDTH},   // exactly 1.6
    {1280, 1024, 2048.0f / 480, ResolutionPolicy::SHOW_ALL},     // 1.25
    {1300, 1000, 2048.0f / 480, ResolutionPolicy::SHOW_ALL},     // exactly 1.3
    {1000, 1000, 1024.0f / 480, ResolutionPolicy::FIXED_HEIGHT}, // square
    {720, 1280, 1024.0f / 480, ResolutionPolicy::FIXED_HEIGHT},  // portrait
    {480, 270, 1024.0f / 480, ResolutionPolicy::FIXED_HEIGHT},   // 480 is not below 480
    {479, 320, 1.0f, ResolutionPolicy::FIXED_WIDTH},             // narrower than 480, 1.497
    {320, 240, 1.0f, ResolutionPolicy::FIXED_WIDTH},
};

TEST(LaunchGeometry, ScaleAndPolicyPerFrame) {
    for (const auto& c : kFrames) {
        EXPECT_FLOAT_EQ(LaunchHandler::contentScaleFor(c.w), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(LaunchHandler::policyFor(c.w, c.h), c.policy) << c.w << "x" << c.h;
    }
}

class LaunchTest : public AppFixture {};

TEST_F(LaunchTest, LaunchSetsTheDisplayAndOpensTheTitle) {
    // These three rows cover all three policies and both the largest and the smallest scale.
    for (const auto& c : {kFrames[0], kFrames[4], kFrames[9]}) {
        launch(c.w, c.h);
        eng::Director* d = eng::Director::getInstance();
        EXPECT_FLOAT_EQ(d->getContentScaleFactor(), c.scale);
        EXPECT_EQ(d->getView().getResolutionPolicy(), c.policy);
        EXPECT_EQ(d->getView().getDesignResolutionSize().width, 480);
        EXPECT_EQ(d->getView().getDesignResolutionSize().height, 270);
        EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60.0);
        EXPECT_FLOAT_EQ(d->getClearColor().r, 0.1f);
        EXPECT_NE(title(), nullptr);
        EXPECT_TRUE(platform::PlayServices::instance().isInitialised());
        const auto& attribution = platform::Attribution::instance();
        EXPECT_TRUE(attribution.isConfigured());
        EXPECT_FALSE(attribution.isStarted()) << "the attribution SDK is configured, never started";
        EXPECT_EQ(attribution.config().environment, "sandbox");
        EXPECT_EQ(attribution.config().logLevel, 7);
        EXPECT_EQ(attribution.config().appToken.size(), 12u);
        // Ends this launch so that the next frame size starts from a new one in the same test.
        quit();
    }
}

TEST_F(LaunchTest, AttributionTokenComesFromTheSettings) {
    // Set before launch(), because the launch is what fills the attribution config.
    C_SETTINGS::init()->set("attribution_app_token", "abcdefabcdef");
    launch();
    EXPECT_EQ(platform::Attribution::instance().config().appToken, "abcdefabcdef");
}

TEST_F(LaunchTest, EveryReturnToTheForegroundAsksForTheVersion) {
    launch();
    run(1);
    const int music = eng::AudioEngine::play("sounds/bg2.mp3", true, 1.0f);
    run(0.5);
    auto countVersionChecks = [] { return requestsTo("stormhaven_version.php"); };
    // Requests made during start-up are already counted here, so only the growth matters: one more
    // after the first return, two after the second.
    const int before = countVersionChecks();
    for (int round = 1; round <= 2; ++round) {
        app->applicationDidEnterBackground();
        EXPECT_TRUE(eng::Director::getInstance()->isAnimationStopped());
        EXPECT_TRUE(platform::Attribution::instance().isPaused());
        EXPECT_EQ(eng::AudioEngine::getState(music), eng::AudioEngine::AudioState::PAUSED);
        // Read while paused and compared right after the return with no frame run in between, so
        // the two times can be required to be equal.
        const double at = eng::AudioEngine::getCurrentTime(music);
        app->applicationWillEnterForeground();
        EXPECT_FALSE(eng::Director::getInstance()->isAnimationStopped());
        EXPECT_FALSE(platform::Attribution::instance().isPaused());
        EXPECT_EQ(eng::AudioEngine::getState(music), eng::AudioEngine::AudioState::PLAYING);
        EXPECT_DOUBLE_EQ(eng::AudioEngine::getCurrentTime(music), at) << "audio resumes where it paused";
        EXPECT_EQ(countVersionChecks(), before + round);
    }
}

}  // namespace
}  // namespace app_test
