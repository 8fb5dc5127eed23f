/*
 * Exercises C_SOUND_MGR through its public calls and compares its answers with what AudioEngine
 * reports for the same ids. Music and effects are two separate groups, each with its own switch,
 * volume and id list, and init() takes the settings behind them from C_JSON_MGR. The manager is
 * one shared instance, so the fixture resets it before and after each test. Tests move time with
 * step() and advance(), which lets sounds reach their natural end and fire finish callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/audio/AudioEngine.h"
#include "engine/device/Device.h"
#include "tests/support/EngineFixture.h"

using eng::AudioEngine;

namespace {

// Files that do not exist play silently for the engine's default length (1 s), which is all the
// manager needs: ids, volumes and natural ends.
class SoundMgrTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioEngine::end();
        AudioEngine::setUseDevice(false);
        C_JSON_MGR::release();
        snd = C_SOUND_MGR::getInstance();
        // getInstance() hands out a shared object that is not released here, so switches, volumes
        // and ids set by one test would reach the next without this reset.
        snd->resetForTest();
    }
    void TearDown() override {
        snd->resetForTest();
        AudioEngine::end();
        C_JSON_MGR::release();
        EngineFixture::TearDown();
    }
    static int playingCount() { return static_cast<int>(AudioEngine::playing().size()); }
    C_SOUND_MGR* snd = nullptr;
};

// Names are compared through a numeric key, so two spellings that differ only in ASCII case count
// as one file.
TEST_F(SoundMgrTest, NameKeysFoldAsciiCaseOnly) {
    struct Case { const char* a; const char* b; bool same; };
    // The pair "ab" and "ba" holds the same letters, so it fails if the key merely adds up
    // characters and ignores their order.
    const Case cases[] = {
        {"sounds/bg_boss.mp3", "SOUNDS/BG_BOSS.MP3", true},
        {"sounds/bg_boss.mp3", "Sounds/Bg_Boss.mp3", true},
        {"sounds/bg_boss.mp3", "sounds/bg_story.mp3", false},
        {"\xc3\xa9", "\xc3\x89", false},  // bytes of 128 and above are not folded
        {"ab", "ba", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C_SOUND_MGR::nameKey(c.a) == C_SOUND_MGR::nameKey(c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(C_SOUND_MGR::nameKey(""), 0u);
}

TEST_F(SoundMgrTest, MusicOfTheSameNameIsNotRestarted) {
    const int first = snd->playBgm("sounds/bg_boss.mp3", true, true, 1.0f);
    ASSERT_NE(first, C_SOUND_MGR::INVALID_AUDIO_ID);
    // Ten steps move the position past 0.1 s; a restart by either of the next two calls would set
    // it back near zero.
    step(10);
    EXPECT_EQ(snd->playBgm("sounds/bg_boss.mp3", true, true, 1.0f), first);
    EXPECT_EQ(snd->playBgm("SOUNDS/BG_BOSS.mp3", true, true, 1.0f), first) << "case does not make a new music";
    EXPECT_EQ(playingCount(), 1);
    EXPECT_GT(AudioEngine::getCurrentTime(first), 0.1) << "the music went on instead of starting over";
}

TEST_F(SoundMgrTest, StopOthersDecidesWhetherTwoMusicsPlay) {
    struct Case { bool stopOthers; int playing; };
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        snd->stopAllBgms();
        const int a = snd->playBgm("sounds/bg2.mp3", true, true, 1.0f);
        const int b = snd->playBgm("sounds/bg3.mp3", true, c.stopOthers, 1.0f);
        EXPECT_NE(a, b);
        EXPECT_EQ(playingCount(), c.playing) << "stop others " << c.stopOthers;
        EXPECT_EQ(snd->isBgmPlaying("sounds/bg2.mp3"), !c.stopOthers);
        EXPECT_TRUE(snd->isBgmPlaying(b));
    }
    // The name given here is the one to keep. After the last case both musics play, so this call
    // stops bg2 and leaves one id.
    snd->stopAllBgms("sounds/bg3.mp3");
    EXPECT_TRUE(snd->isBgmPlaying("sounds/bg3.mp3"));
    EXPECT_FALSE(snd->isBgmPlaying("sounds/bg2.mp3"));
    EXPECT_EQ(snd->bgmIds().size(), 1u);
}

TEST_F(SoundMgrTest, SwitchedOffOrEmptyNamesStartNothing) {
    EXPECT_EQ(snd->playBgm("", true, true, 1.0f), C_SOUND_MGR::INVALID_AUDIO_ID);
    EXPECT_EQ(snd->playEffect(""), C_SOUND_MGR::INVALID_AUDIO_ID);
    snd->playEffect("sounds/hit.mp3");
    snd->playEffect("sounds/hit.mp3");
    EXPECT_EQ(snd->effectIds().size(), 2u) << "every effect call starts a new sound";
    snd->setEffectOn(false);
    EXPECT_EQ(playingCount(), 0) << "switching effects off stops those that play";
    EXPECT_TRUE(snd->effectIds().empty());
    EXPECT_EQ(snd->playEffect("sounds/hit.mp3"), C_SOUND_MGR::INVALID_AUDIO_ID);
    snd->setBgmOn(false);
    EXPECT_EQ(snd->playBgm("sounds/bg2.mp3", true, true, 1.0f), C_SOUND_MGR::INVALID_AUDIO_ID);
    EXPECT_EQ(playingCount(), 0);
}

TEST_F(SoundMgrTest, VolumesAreClampedAndScaleWhatPlays) {
    struct Case { float set; float stored; };
    // The order of the cases matters: 0.4 comes last and stays stored, and the checks after the
    // loop count on it.
    for (const Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
        snd->setBgmVolume(c.set);
        snd->setEffectVolume(c.set);
        EXPECT_FLOAT_EQ(snd->getBgmVolume(), c.stored);
        EXPECT_FLOAT_EQ(snd->getEffectVolume(), c.stored);
    }
    // The engine gets the stored volume times the call's own: 0.4 * 0.5 = 0.2.
    const int e = snd->playEffect("sounds/hit.mp3", false, 0.5f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(e), 0.2f) << "half of the stored effect volume";
    const int m = snd->playBgm("sounds/bg2.mp3", true, true, 1.0f);
    snd->setBgmVolume(0.8f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(m), 0.8f) << "a new volume reaches the music that plays";
}

TEST_F(SoundMgrTest, InitReadsTheStoredSettings) {
    struct Case { bool bgm, effect, vibrate; double bgVol, efVol; float expectBg, expectEf; };
    // The second row is out of range on both sides: 3.0 is read back as 1.0 and -1.0 as 0.0.
    const Case cases[] = {
        {true, true, true, 0.5, 0.25, 0.5f, 0.25f},
        {false, false, false, 3.0, -1.0, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        C_JSON_MGR* s = C_JSON_MGR::init();
        s->setBoolForKey("bgsound", c.bgm, false);
        s->setBoolForKey("effectsound", c.effect, false);
        s->setBoolForKey("vibrate", c.vibrate, false);
        s->setDoubleForKey("bg_volum", c.bgVol, false);
        s->setDoubleForKey("effect_volum", c.efVol, true);
        // Started while effects are still on, so init() meets a playing sound. With a stored true
        // it keeps the sound; with false it has to stop it and clear the id.
        snd->playEffect("sounds/hit.mp3");
        EXPECT_TRUE(snd->init());
        EXPECT_EQ(snd->isBgmOn(), c.bgm);
        EXPECT_EQ(snd->isEffectOn(), c.effect);
        EXPECT_EQ(snd->isVibrateOn(), c.vibrate);
        EXPECT_FLOAT_EQ(snd->getBgmVolume(), c.expectBg);
        EXPECT_FLOAT_EQ(snd->getEffectVolume(), c.expectEf);
        EXPECT_EQ(snd->effectIds().empty(), !c.effect) << "effects off stops the effects that play";
        snd->stopAllEffects();
    }
}

TEST_F(SoundMgrTest, MissingSettingsReadAsOff) {
    // SetUp released the settings and nothing is written here, so the switches become false and
    // the volume 0, not full.
    snd->init();
    EXPECT_FALSE(snd->isBgmOn());
    EXPECT_FALSE(snd->isEffectOn());
    EXPECT_FLOAT_EQ(snd->getBgmVolume(), 0.0f);
}

TEST_F(SoundMgrTest, FinishCallbackRunsOnceOnANaturalEndAndNeverOnAStop) {
    std::vector<std::pair<int, std::string>> ended;
    auto record = [&ended](int id, const std::string& file) { ended.emplace_back(id, file); };
    const int natural = snd->playEffect("sounds/absent_a.mp3", false, 1.0f, record);
    const int stopped = snd->playEffect("sounds/absent_b.mp3", false, 1.0f, record);
    const int music = snd->playBgm("sounds/absent_music_a.mp3", false, false, 1.0f, record);
    snd->stopEffect(stopped);
    // 1.5 s is past the default length of 1 s, so both remaining sounds end, while the stopped one
    // must add no third record.
    advance(1.5);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0], std::make_pair(natural, std::string("sounds/absent_a.mp3")));
    EXPECT_EQ(ended[1], std::make_pair(music, std::string("sounds/absent_music_a.mp3")));
    EXPECT_TRUE(snd->effectIds().empty()) << "an ended sound is forgotten";
    EXPECT_TRUE(snd->bgmIds().empty());
    advance(2);
    EXPECT_EQ(ended.size(), 2u);
}

// A finish callback that starts or stops a sound of its own group must not wait on the group's
// lock it is called from.
TEST_F(SoundMgrTest, FinishCallbackMayPlayAndStopSoundsOfItsGroup) {
    int chained = C_SOUND_MGR::INVALID_AUDIO_ID;
    snd->playEffect("sounds/absent_a.mp3", false, 1.0f, [&](int, const std::string&) {
        snd->stopEffect("sounds/absent_b.mp3");
        chained = snd->playEffect("sounds/absent_a.mp3");
    });
    // Looping, so it can't end by itself within the test; the callback's stopEffect() has to
    // remove it from the ids.
    snd->playEffect("sounds/absent_b.mp3", true);
    int nextMusic = C_SOUND_MGR::INVALID_AUDIO_ID;
    snd->playBgm("sounds/absent_music_a.mp3", false, true, 1.0f,
                 [&](int, const std::string&) { nextMusic = snd->playBgm("sounds/absent_music_b.mp3", true, true, 1.0f); });
    // The first sounds end at about 1 s and their callbacks start the next ones. At 1.2 s the
    // chained effect is only about 0.2 s old and still listed; waiting past 2 s would lose it.
    advance(1.2);
    EXPECT_NE(chained, C_SOUND_MGR::INVALID_AUDIO_ID);
    EXPECT_NE(nextMusic, C_SOUND_MGR::INVALID_AUDIO_ID);
    EXPECT_EQ(snd->effectIds(), std::vector<int>{chained});
    EXPECT_TRUE(snd->isBgmPlaying("sounds/absent_music_b.mp3"));
}

TEST_F(SoundMgrTest, PauseAndResumeByNameReachEveryCopy) {
    const int a = snd->playEffect("sounds/hit.mp3", true);
    const int b = snd->playEffect("sounds/hit.mp3", true);
    const int other = snd->playEffect("sounds/boom.mp3", true);
    // A name stands for all playing copies of the file: a and b are paused, while other plays on.
    snd->pauseEffect("sounds/hit.mp3");
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(b), AudioEngine::AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(other), AudioEngine::AudioState::PLAYING);
    snd->resumeAllEffects();
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::PLAYING);
    snd->stopEffect("sounds/hit.mp3");
    EXPECT_EQ(snd->effectIds(), std::vector<int>{other});
}

TEST_F(SoundMgrTest, PreloadOncePerNameUntilUncached) {
    // The repeated name is counted once, so three entries give two preloaded files.
    snd->preloadAudioFiles({"sounds/hit.mp3", "sounds/hit.mp3", "sounds/boom.mp3"});
    EXPECT_EQ(snd->preloadedFiles().size(), 2u);
    EXPECT_TRUE(AudioEngine::isCached("sounds/hit.mp3"));
    const int playing = snd->playEffect("sounds/hit.mp3", true);
    // Uncaching also removes the name from the preloaded set; otherwise the next
    // preloadAudioFile() would take the file as already loaded and skip it.
    snd->uncacheAudioFile("sounds/hit.mp3");
    EXPECT_EQ(AudioEngine::getState(playing), AudioEngine::AudioState::ERROR) << "uncaching stops the file";
    EXPECT_FALSE(AudioEngine::isCached("sounds/hit.mp3"));
    EXPECT_EQ(snd->preloadedFiles().count("sounds/hit.mp3"), 0u);
    snd->preloadAudioFile("sounds/hit.mp3");
    EXPECT_TRUE(AudioEngine::isCached("sounds/hit.mp3"));
    snd->uncacheAllAudioFiles();
    EXPECT_TRUE(snd->preloadedFiles().empty());
}

TEST_F(SoundMgrTest, VibrationFollowsItsSwitch) {
    // The device keeps a record of vibrations, so old ones are cleared before the exact
    // comparisons.
    eng::Device::clearRecords();
    snd->setVibrateOn(false);
    snd->setVibrate(0.3f);
    EXPECT_TRUE(eng::Device::vibrations().empty());
    snd->setVibrateOn(true);
    snd->setVibrate(0.3f);
    EXPECT_EQ(eng::Device::vibrations(), std::vector<float>{0.3f});
}

}  // namespace
