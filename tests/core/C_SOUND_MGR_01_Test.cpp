/*
 * Checks that C_SOUND_MGR_01 obeys the "bgsound" and "effectsound" switches kept in C_JSON_MGR.
 * The tests write the switches with store(), play through the manager and then read
 * AudioEngine::playing(), so the engine's list is the evidence. One-shot music is refused while
 * music is off, but looping music is started paused instead.
 */
#include <gtest/gtest.h>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR_01.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "tests/support/EngineFixture.h"

using eng::AudioEngine;

namespace {

class SoundMgr01Test : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An earlier test may have left sounds in the engine, and the exact counts need an empty
        // start.
        AudioEngine::end();
        AudioEngine::setUseDevice(false);
        C_JSON_MGR::release();
        C_SOUND_MGR_01::release();
    }
    void TearDown() override {
        eng::SimpleAudioEngine::end();
        C_SOUND_MGR_01::release();
        C_JSON_MGR::release();
        AudioEngine::end();
        EngineFixture::TearDown();
    }
    void store(bool bg, bool ef) {
        C_JSON_MGR* s = C_JSON_MGR::init();
        s->setBoolForKey("bgsound", bg, false);
        s->setBoolForKey("effectsound", ef, true);
    }
};

// The switches are read again at every play, so a change in the options applies at once.
TEST_F(SoundMgr01Test, EveryPlayReadsTheStoredSwitches) {
    struct Case { bool bg, ef; size_t onceMusic, effects; };
    for (const Case c : {Case{true, true, 1, 1}, Case{false, false, 0, 0}, Case{false, true, 0, 1}}) {
        C_SOUND_MGR_01* snd = C_SOUND_MGR_01::init();
        store(c.bg, c.ef);
        snd->playBgsound("sounds/bg2.mp3");
        EXPECT_EQ(AudioEngine::playing().size(), c.onceMusic) << "music " << c.bg;
        // The music has to go first, or the count after the effect would include it: 2 instead of
        // 1 in the first case.
        snd->stopBgsound();
        snd->playEfsound("sounds/hit.mp3");
        EXPECT_EQ(AudioEngine::playing().size(), c.effects) << "effects " << c.ef;
        snd->stopAllEfsound();
    }
}

TEST_F(SoundMgr01Test, LoopingMusicStartsPausedWhileMusicIsOff) {
    store(false, true);
    C_SOUND_MGR_01* snd = C_SOUND_MGR_01::init();
    snd->playBgsound("sounds/bg2.mp3", true);
    const auto playing = AudioEngine::playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing[0].paused);
    EXPECT_TRUE(playing[0].loop);
    store(true, true);
    // The second call must leave one running sound, not a new one beside the paused one.
    snd->playBgsound("sounds/bg2.mp3", true);
    ASSERT_EQ(AudioEngine::playing().size(), 1u);
    EXPECT_FALSE(AudioEngine::playing()[0].paused);
}

}  // namespace
