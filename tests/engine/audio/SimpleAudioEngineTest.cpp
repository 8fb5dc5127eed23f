/*
 * Checks a facade that sorts sounds into one background music and a set of effects on top of
 * AudioEngine. Calls go in through its singleton and most results are read back from AudioEngine,
 * whose ids the effects share. The device is off, so sounds run on stepped frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SimpleAudioEngineTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioEngine::end();
        AudioEngine::setUseDevice(false);
    }
    // The facade goes first, since it works through the engine that is ended next.
    void TearDown() override {
        SimpleAudioEngine::end();
        AudioEngine::end();
        EngineFixture::TearDown();
    }
    SimpleAudioEngine* sae() { return SimpleAudioEngine::getInstance(); }
};

TEST_F(SimpleAudioEngineTest, OneMusicChannel) {
    sae()->playBackgroundMusic("sounds/bg_a.mp3", true);
    sae()->playBackgroundMusic("sounds/bg_b.mp3", true);
    auto playing = AudioEngine::playing();
    ASSERT_EQ(playing.size(), 1u) << "a new music replaces the old";
    EXPECT_EQ(playing[0].file, "sounds/bg_b.mp3");
    sae()->pauseBackgroundMusic();
    EXPECT_FALSE(sae()->isBackgroundMusicPlaying());
    sae()->resumeBackgroundMusic();
    EXPECT_TRUE(sae()->isBackgroundMusicPlaying());
    // Out of range on purpose: 3 reaches the playing sound as 1.
    sae()->setBackgroundMusicVolume(3);
    EXPECT_FLOAT_EQ(AudioEngine::playing()[0].volume, 1);
    // The argument true also drops the file from the cache, which the isCached check confirms.
    sae()->stopBackgroundMusic(true);
    EXPECT_FALSE(sae()->isBackgroundMusicPlaying());
    EXPECT_FALSE(AudioEngine::isCached("sounds/bg_b.mp3"));
    sae()->playBackgroundMusic("sounds/bg_a.mp3", false);
    advance(AudioEngine::kDefaultLength);
    EXPECT_FALSE(sae()->isBackgroundMusicPlaying()) << "played once";
}

TEST_F(SimpleAudioEngineTest, EffectsTakeGainAndTheEffectsVolume) {
    sae()->setEffectsVolume(0.5f);
    unsigned a = sae()->playEffect("sounds/a.wav", true, 1.2f, -0.5f, 0.5f);
    unsigned b = sae()->playEffect("sounds/b.wav", false, 1, 0, 2.0f);
    ASSERT_NE(a, SimpleAudioEngine::kInvalidEffect);
    // Gain 0.5 times effects volume 0.5. The other effect's gain of 2 is cut to 1 before the
    // product, giving 0.5; clamping only the product would give 1.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(static_cast<int>(a)), 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(static_cast<int>(b)), 0.5f) << "gain is clamped too";
    sae()->setEffectsVolume(1);
    // Each effect's gain is kept, so a new effects volume is applied to sounds already playing:
    // 0.5 * 1.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(static_cast<int>(a)), 0.5f);
    sae()->pauseAllEffects();
    EXPECT_EQ(AudioEngine::getState(static_cast<int>(b)), AudioEngine::AudioState::PAUSED);
    sae()->resumeAllEffects();
    sae()->stopAllEffects();
    EXPECT_TRUE(AudioEngine::playing().empty());
    EXPECT_EQ(sae()->playEffect(""), SimpleAudioEngine::kInvalidEffect);
}

}  // namespace
