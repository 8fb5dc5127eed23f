// The SDL mixer device on SDL's dummy audio driver: a real mixing thread, no sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Mono 16-bit PCM, two bytes a sample. The doubling comes after the cast, so the data is a whole
// number of samples: 0.05 s is 1102.5 samples, cut to 1102, or 2204 bytes.
std::vector<uint8_t> wav(double seconds) {
    const uint32_t rate = 22050;
    uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
    std::vector<uint8_t> b;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(v & 0xff); b.push_back(v >> 8); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i])); };
    tag("RIFF"); put32(36 + data); tag("WAVE");
    tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate * 2); put16(2); put16(16);
    tag("data"); put32(data);
    // Zero is the midpoint of signed 16-bit samples, so the sound is silence.
    b.insert(b.end(), data, 0);
    return b;
}

class MixerAudioBackendTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SDL reads this variable when its audio is opened, so it has to be set before the mixer
        // backend is handed over.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioEngine::end();
        // The limit outlives the engine's end: a test before this one may have lowered it.
        AudioEngine::setMaxAudioInstance(AudioEngine::kDefaultMaxInstances);
        AudioEngine::setBackendForTest(std::make_unique<MixerAudioBackend>());
        // If the mixer cannot open, the engine names another backend and the test is skipped, not
        // failed. A skip here leaves out the body, but TearDown still runs.
        if (std::string(AudioEngine::backendName()) != "sdl_mixer") GTEST_SKIP() << "no SDL audio here";
        FileUtils::getInstance()->setResourceRoot(dir_.path());
        FileUtils::getInstance()->writeDataToFile(wav(0.05), dir_.file("blip.wav"));
        FileUtils::getInstance()->writeDataToFile(wav(2.0), dir_.file("long.wav"));
    }
    // Ends the engine while the fixture still stands, then leaves the process-wide switch off for
    // the tests that follow.
    void TearDown() override {
        AudioEngine::end();
        AudioEngine::setUseDevice(false);
        EngineFixture::TearDown();
    }
    // Steps frames while the mixing thread runs, until `done` or a few seconds pass.
    template <class F> bool waitFor(F done) {
        // A steady clock, so a change of the system time can neither cut the wait short nor
        // stretch it.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            // The ends that the device reports reach their callbacks in a frame on this thread;
            // sleeping alone would never make done() true.
            step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Gives the condition itself, so callers can tell a met one from time running out.
        return done();
    }
    testing_support::TempDir dir_;
};

TEST_F(MixerAudioBackendTest, NaturalEndsReportOnceAndStopsNever) {
    int ends = 0, wrong = 0;
    int loop = AudioEngine::play("long.wav", true);
    // Two seconds against the blip's 0.05 s, so the long sounds are meant to be still playing when
    // they are stopped below.
    int longOnce = AudioEngine::play("long.wav");
    AudioEngine::setFinishCallback(loop, [&](int, const std::string&) { ++wrong; });
    AudioEngine::setFinishCallback(longOnce, [&](int, const std::string&) { ++wrong; });
    int blip = AudioEngine::play("blip.wav");
    ASSERT_GE(blip, 0);
    // The blip may end on the mixing thread before this line, but ends are delivered only in a
    // step, so the callback is still set in time.
    AudioEngine::setFinishCallback(blip, [&](int id, const std::string& f) {
        ++ends;
        EXPECT_EQ(id, blip);
        EXPECT_EQ(f, "blip.wav");
        AudioEngine::play("blip.wav");  // a callback may start sounds
    });
    ASSERT_TRUE(waitFor([&] { return ends > 0; })) << "the device never reported the end";
    AudioEngine::stop(loop);
    AudioEngine::stop(longOnce);
    AudioEngine::stopAll();
    step(5);
    // The blip started inside the callback has no callback of its own, so it adds nothing here
    // whether it ended or was stopped.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(wrong, 0) << "a stop reported as an end";
    EXPECT_TRUE(AudioEngine::playing().empty());
}

TEST_F(MixerAudioBackendTest, UncacheWhilePlayingAndManyShortSounds) {
    int ends = 0;
    for (int i = 0; i < 20; ++i) {
        int id = AudioEngine::play("blip.wav");
        ASSERT_GE(id, 0);
        AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++ends; });
    }
    EXPECT_TRUE(waitFor([&] { return ends == 20; })) << ends << " of 20 ends";
    // More sounds at once than the mixer has channels: the rest still play on the device.
    ASSERT_TRUE(AudioEngine::setMaxAudioInstance(64));
    std::vector<int> many;
    // Looped, so none of them can end by itself before the counts are read.
    for (int i = 0; i < 48; ++i) many.push_back(AudioEngine::play("long.wav", true));
    EXPECT_EQ(AudioEngine::playing().size(), 48u);
    // SDL_mixer has 8 channels unless it is asked for more, so 48 playing channels show that the
    // backend raised the number.
    EXPECT_EQ(Mix_Playing(-1), 48) << "every one of them on a mixer channel, none timed silently";
    AudioEngine::stopAll();
    int id = AudioEngine::play("long.wav");
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++ends; });
    // The mixing thread may be reading these samples, so the sound has to halt before they go.
    // That halt is no end: the count stays at 20.
    AudioEngine::uncache("long.wav");
    step(3);
    EXPECT_EQ(ends, 20);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
}

}  // namespace
