/*
 * Runs the audio engine with the sound device off and checks its ids, end callbacks, pausing,
 * volumes, limits and harness JSON, then checks the length reader on hand-built WAV, Ogg and MP3
 * bytes. The fixture writes two short WAV files to a temporary directory and starts from an ended
 * engine, so a sound's end comes from stepped frames, not from real time. One test swaps in a
 * backend that reports ends itself and does so from a second thread. The engine, the missing-asset
 * list and the file root are shared by the whole process, so the set-up resets them before the
 * sounds are written.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFileLength.h"
#include "engine/audio/AudioHarness.h"
#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Builds a mono 8-bit PCM WAV. One sample is one byte, so the data size is seconds * rate and the
// byte rate equals the sample rate: wav(0.5) holds 4000 data bytes behind a 44-byte header.
std::vector<uint8_t> wav(double seconds, uint32_t rate = 8000) {
    uint32_t data = static_cast<uint32_t>(seconds * rate);
    std::vector<uint8_t> b;
    // Low byte first, since RIFF fields are little-endian whatever the host's own byte order is.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(v & 0xff); b.push_back(v >> 8); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i])); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data chunk
    // header, then the samples.
    tag("RIFF"); put32(36 + data); tag("WAVE");
    tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate); put16(1); put16(8);
    tag("data"); put32(data);
    // 128 is the midpoint of unsigned 8-bit samples, so the sound is silence.
    b.insert(b.end(), data, 128);
    return b;
}

class AudioEngineTest : public testing_support::EngineFixture {
protected:
    // The engine is ended before its settings change, so sounds left by an earlier test do not run
    // on under the new ones. The instance limit is put back because one test lowers it.
    void SetUp() override {
        EngineFixture::SetUp();
        AudioEngine::end();
        AudioEngine::setUseDevice(false);
        AudioEngine::setMaxAudioInstance(AudioEngine::kDefaultMaxInstances);
        MissingAssets::instance().clear();
        // Sounds are named relative to this root, so play("half.wav") finds the file written just
        // below.
        FileUtils::getInstance()->setResourceRoot(dir_.path());
        writeWav("half.wav", 0.5);
        writeWav("two.wav", 2.0);
    }
    // Finish callbacks here capture the test's locals by reference, and those are gone once the
    // body returns. Ending the engine drops the sounds without calling them.
    void TearDown() override {
        AudioEngine::end();
        EngineFixture::TearDown();
    }
    void writeWav(const std::string& name, double seconds) {
        FileUtils::getInstance()->writeDataToFile(wav(seconds), dir_.file(name));
    }
    // Lives as long as the fixture object, thus past TearDown, so the path stays valid while the
    // engine may still use it.
    testing_support::TempDir dir_;
};

TEST_F(AudioEngineTest, EveryStartGetsItsOwnIdEvenForOneFileInOneFrame) {
    int a = AudioEngine::play("half.wav");
    int b = AudioEngine::play("half.wav");
    int c = AudioEngine::play("two.wav", true, 0.5f);
    // Zero counts as a valid id, hence >= 0 and not > 0.
    EXPECT_GE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(AudioEngine::playing().size(), 3u);
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getFile(c), "two.wav");
    EXPECT_TRUE(AudioEngine::isLoop(c));
    EXPECT_DOUBLE_EQ(AudioEngine::getDuration(c), 2.0);
    // An empty name gets no id at all, unlike a missing file, which gets one and plays silently.
    EXPECT_EQ(AudioEngine::play(""), AudioEngine::INVALID_AUDIO_ID);
    // An id that was never given out reads ERROR, just as a stopped or finished one does, so the
    // state cannot tell these cases apart.
    EXPECT_EQ(AudioEngine::getState(12345), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getDuration(12345), AudioEngine::TIME_UNKNOWN);
}

// Were sounds slowed by the 0.25 time scale, 30 frames would count as 0.125 s and the half-second
// file would end only at frame 120.
TEST_F(AudioEngineTest, FinishCallbackOnlyOnNaturalEndInUnscaledTime) {
    Director::getInstance()->getScheduler()->setTimeScale(0.25f);  // sounds run in real time
    std::vector<std::pair<int, std::string>> ends;
    auto record = [&](int id, const std::string& f) { ends.emplace_back(id, f); };
    int natural = AudioEngine::play("half.wav");
    int stopped = AudioEngine::play("half.wav");
    int looped = AudioEngine::play("half.wav", true);
    for (int id : {natural, stopped, looped}) AudioEngine::setFinishCallback(id, record);
    step(10);
    // Stopped 20 frames before its natural end, so a callback wrongly left in place would show in
    // the counts below.
    AudioEngine::stop(stopped);
    // 10 + 19 = 29 frames, one short of the end.
    step(19);
    EXPECT_TRUE(ends.empty()) << "ended before its length";
    step(1);  // 30 frames = 0.5 s
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(natural, std::string("half.wav")));
    EXPECT_EQ(AudioEngine::getState(natural), AudioEngine::AudioState::ERROR);
    // 120 frames are 2 s, four more rounds of the looped file, and no round counts as an end.
    step(120);
    EXPECT_EQ(ends.size(), 1u) << "a stop or a loop reported an end";
    EXPECT_EQ(AudioEngine::getState(looped), AudioEngine::AudioState::PLAYING);
    AudioEngine::stop(looped);
    step(60);
    EXPECT_EQ(ends.size(), 1u);
    // Only the natural end is listed; the two stopped sounds leave no entry.
    EXPECT_EQ(AudioEngine::finished(), std::vector<int>{natural});
}

// The callbacks run while the engine is handing out ends, and here they remove one sound and add
// others. An engine that walked its live list while calling out would trip over this.
TEST_F(AudioEngineTest, CallbackMayPlayAndStopSounds) {
    int other = AudioEngine::play("two.wav", true);
    int chained = AudioEngine::INVALID_AUDIO_ID;
    int first = AudioEngine::play("half.wav");
    AudioEngine::setFinishCallback(first, [&](int, const std::string&) {
        AudioEngine::stop(other);
        chained = AudioEngine::play("half.wav");
        // Registered from inside a callback on an id that did not exist when the outer one was
        // set, so the chain must hold for a second link.
        AudioEngine::setFinishCallback(chained, [&](int, const std::string&) { AudioEngine::play("two.wav"); });
    });
    advance(0.5);
    ASSERT_GE(chained, 0);
    EXPECT_EQ(AudioEngine::getState(chained), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getState(other), AudioEngine::AudioState::ERROR);
    // Now the chained sound ends and starts two.wav. With the first ended and the other stopped,
    // exactly one sound remains.
    advance(0.5);
    ASSERT_EQ(AudioEngine::playing().size(), 1u);
    EXPECT_EQ(AudioEngine::playing()[0].file, "two.wav");
}

// Both sounds run 15 of their 30 frames and are then held. The first needs 15 more after
// resumeAll, the second 15 more after its own resume, so the count goes 0, 1, 2.
TEST_F(AudioEngineTest, PauseHoldsTheClockAndResumeAllContinues) {
    int ended = 0;
    int a = AudioEngine::play("half.wav");
    int b = AudioEngine::play("half.wav");
    AudioEngine::setFinishCallback(a, [&](int, const std::string&) { ++ended; });
    AudioEngine::setFinishCallback(b, [&](int, const std::string&) { ++ended; });
    step(15);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::PAUSED);
    // Two seconds, well past the 0.5 s length: a clock that ran on during the pause would end both
    // sounds here.
    step(120);
    EXPECT_EQ(ended, 0);
    AudioEngine::resumeAll();
    // Paused again before any frame is stepped, so it still stands at 15 frames.
    AudioEngine::pause(b);
    step(15);
    EXPECT_EQ(ended, 1);
    AudioEngine::resume(b);
    step(15);
    EXPECT_EQ(ended, 2);
}

TEST_F(AudioEngineTest, VolumesAreClamped) {
    struct Case { float in, expected; } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        int id = AudioEngine::play("two.wav", false, c.in);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), c.expected) << "play " << c.in;
        // Moves the volume away first; otherwise a setVolume that did nothing would pass on the
        // value play left behind.
        AudioEngine::setVolume(id, 0.3f);
        AudioEngine::setVolume(id, c.in);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), c.expected) << "setVolume " << c.in;
    }
}

// A missing file is not an error for the caller: it gets a valid id, is timed by kDefaultLength
// and calls back with the name asked for, so code that waits for the end still goes on.
TEST_F(AudioEngineTest, MissingFilePlaysSilentlyForTheDefaultLengthAndIsListed) {
    int ends = 0;
    int id = AudioEngine::play("sounds/nothing_here.mp3");
    ASSERT_GE(id, 0);
    AudioEngine::setFinishCallback(id, [&](int, const std::string& f) {
        ++ends;
        EXPECT_EQ(f, "sounds/nothing_here.mp3");
    });
    // Listed by play itself, before any frame is stepped.
    EXPECT_TRUE(MissingAssets::instance().contains("sounds/nothing_here.mp3"));
    advance(AudioEngine::kDefaultLength - 0.1);
    EXPECT_EQ(ends, 0);
    advance(0.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioEngineTest, InstanceLimitRefusesAndFreesOnStop) {
    // Zero is refused with false instead of being taken as "no sounds".
    EXPECT_FALSE(AudioEngine::setMaxAudioInstance(0));
    ASSERT_TRUE(AudioEngine::setMaxAudioInstance(2));
    int a = AudioEngine::play("two.wav");
    AudioEngine::play("two.wav");
    // The third start is turned away with the invalid id. The stop below frees a place at once,
    // with no frame in between.
    EXPECT_EQ(AudioEngine::play("two.wav"), AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::stop(a);
    EXPECT_GE(AudioEngine::play("two.wav"), 0);
}

TEST_F(AudioEngineTest, UncacheAndEndStopWithoutCallbacks) {
    int ends = 0;
    AudioEngine::preload("half.wav");
    EXPECT_TRUE(AudioEngine::isCached("half.wav"));
    int a = AudioEngine::play("half.wav");
    int b = AudioEngine::play("two.wav");
    AudioEngine::setFinishCallback(a, [&](int, const std::string&) { ++ends; });
    AudioEngine::setFinishCallback(b, [&](int, const std::string&) { ++ends; });
    // Uncaching also stops the sounds playing from that file; the one from the other file goes on
    // until end().
    AudioEngine::uncache("half.wav");
    EXPECT_FALSE(AudioEngine::isCached("half.wav"));
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(b), AudioEngine::AudioState::PLAYING);
    AudioEngine::end();
    EXPECT_TRUE(AudioEngine::playing().empty());
    // Longer than either file, so a callback that was still pending would have run by now.
    advance(3);
    EXPECT_EQ(ends, 0);
    EXPECT_GE(AudioEngine::play("half.wav"), 0) << "a call after end opens the device again";
}

// A device that reports ends itself, from its own thread, as the mixer does.
class ThreadedBackend : public NullAudioBackend {
public:
    const char* name() const override { return "threaded"; }
    // Makes the engine leave the timing to the device: a sound then ends on notifyEnded, not when
    // its length has passed.
    bool reportsEnds() const override { return true; }
    std::vector<int> stopped;
    // Only records the id, so the test can see which stops reach the device.
    void stop(int id) override { stopped.push_back(id); }
};

TEST_F(AudioEngineTest, DeviceEndsFromAnotherThreadRunOnTheMainThread) {
    // The engine takes ownership through the unique_ptr. The raw pointer is kept to read stopped
    // and is valid only while the engine holds this backend.
    auto* backend = new ThreadedBackend();
    AudioEngine::setBackendForTest(std::unique_ptr<AudioBackend>(backend));
    ASSERT_STREQ(AudioEngine::backendName(), "threaded");
    std::thread::id calledOn;
    int calls = 0;
    int id = AudioEngine::play("half.wav");
    int stoppedId = AudioEngine::play("half.wav");
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { calledOn = std::this_thread::get_id(); ++calls; });
    AudioEngine::setFinishCallback(stoppedId, [&](int, const std::string&) { ++calls; });
    // 60 frames are twice the file's length, so an engine that kept its own time would have called
    // back.
    step(60);
    EXPECT_EQ(calls, 0) << "a device that reports ends is not timed by the engine";
    AudioEngine::stop(stoppedId);
    EXPECT_EQ(backend->stopped, std::vector<int>{stoppedId});
    // The join comes before the next check, so both notifications have been given by then, and a
    // count of zero means that they wait for a frame.
    std::thread([&] {
        AudioEngine::notifyEnded(id);
        AudioEngine::notifyEnded(stoppedId);  // the halt of a stop echoes back: ignored
    }).join();
    EXPECT_EQ(calls, 0) << "ran on the device thread";
    // One frame delivers the waiting end. A count of 1 also shows that the stopped id was dropped.
    step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST_F(AudioEngineTest, HarnessStateListsPlayingAndFinished) {
    int a = AudioEngine::play("half.wav");
    int b = AudioEngine::play("two.wav", true, 0.25f);
    AudioEngine::pause(b);
    // Ends the half-second sound; the paused one stays listed under playing, told apart by its
    // paused flag.
    advance(0.5);
    Json::Value v = audioStateJson();
    ASSERT_EQ(v["playing"].size(), 1u);
    EXPECT_EQ(v["playing"][0]["id"].asInt(), b);
    EXPECT_EQ(v["playing"][0]["file"].asString(), "two.wav");
    EXPECT_TRUE(v["playing"][0]["loop"].asBool());
    EXPECT_TRUE(v["playing"][0]["paused"].asBool());
    EXPECT_FLOAT_EQ(v["playing"][0]["volume"].asFloat(), 0.25f);
    ASSERT_EQ(v["finished"].size(), 1u);
    EXPECT_EQ(v["finished"][0].asInt(), a);
}

// Builds three Ogg pages: a Vorbis identification header with the sample rate, then two pages with
// granule positions. The length is the last granule over the rate, 88200 / 44100 = 2 s; a reader
// that took the middle page would get 1 s.
std::vector<uint8_t> oggWithGranule(uint32_t rate, uint64_t granule) {
    std::vector<uint8_t> b;
    auto page = [&](uint64_t g, const std::vector<uint8_t>& body) {
        // The array also holds a terminating zero, so just four bytes are copied.
        const char hdr[] = "OggS";
        b.insert(b.end(), hdr, hdr + 4);
        b.push_back(0);
        b.push_back(0);
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(g >> (8 * i)));
        // 4 + 4 + 4 + 1 bytes, which completes the 27-byte page header.
        b.insert(b.end(), 13, 0);  // serial, sequence, crc, segment count
        b.insert(b.end(), body.begin(), body.end());
    };
    // Packet type, "vorbis", a four-byte version and two channels: 12 bytes, after which the
    // sample rate follows.
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    for (int i = 0; i < 4; ++i) id.push_back(static_cast<uint8_t>(rate >> (8 * i)));
    id.insert(id.end(), 16, 0);
    page(0, id);
    page(granule / 2, std::vector<uint8_t>(100, 7));
    page(granule, std::vector<uint8_t>(100, 7));
    return b;
}

// The frame header is fixed at 128 kbps while the argument sets only the size, so the two agree
// for kbps = 128 alone. There 4 s make 128 * 1000 / 8 * 4 = 64000 bytes.
std::vector<uint8_t> mp3Cbr(int kbps, double seconds) {
    // MPEG-1 layer III, 44.1 kHz, 128 kbps (index 9) header, then filler.
    std::vector<uint8_t> b = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 10};
    // The tag header gives a size of 10, so these bytes belong to the tag and the first frame
    // starts at byte 20.
    b.insert(b.end(), 10, 0);
    size_t bytes = static_cast<size_t>(kbps * 1000 / 8 * seconds);
    size_t start = b.size();
    b.push_back(0xff);
    b.push_back(0xfb);
    b.push_back(0x90);
    b.push_back(0x00);
    // The size counts from the frame header, so the four bytes just written are part of it.
    b.resize(start + bytes, 0);
    return b;
}

TEST(AudioFileLengthTest, ReadsLengthsFromHeaders) {
    std::vector<uint8_t> truncated = wav(1.0);
    // Cuts right after the format chunk's own header, before the rate and the data size can be
    // read.
    truncated.resize(20);
    struct Case { const char* what; std::vector<uint8_t> bytes; double expected; } cases[] = {
        {"wav 0.5 s", wav(0.5), 0.5},
        {"wav 3 s at 22050", wav(3.0, 22050), 3.0},
        {"ogg 2 s", oggWithGranule(44100, 88200), 2.0},
        {"mp3 cbr 4 s", mp3Cbr(128, 4.0), 4.0},
        {"not a sound", std::vector<uint8_t>(64, 1), -1},
        {"empty", {}, -1},
        {"truncated wav", truncated, -1},
    };
    for (const auto& c : cases) {
        double got = audioFileLength(c.bytes);
        // Any negative answer means "no length"; the -1 in the table is a marker, not the exact
        // value required.
        if (c.expected < 0) EXPECT_LT(got, 0) << c.what;
        else EXPECT_NEAR(got, c.expected, 0.01) << c.what;
    }
}

}  // namespace

namespace {

TEST_F(AudioEngineTest, AudioCommandReportsAndRefusesBadArguments) {
    // The audio command has to be in place before the channel executes it.
    installAudioHarness(Harness::instance());
    int a = AudioEngine::play("two.wav");
    auto& ch = CommandChannel::instance();
    Json::Value r;
    Json::Reader().parse(ch.execute("audio pause_all"), r);
    EXPECT_TRUE(r["ok"].asBool());
    EXPECT_TRUE(r["audio"]["playing"][0]["paused"].asBool());
    EXPECT_EQ(r["audio"]["device"].asString(), "null") << "tests never open the sound card";
    // An unknown verb, an id that is not a number and a missing id.
    for (const char* bad : {"audio louder", "audio stop x", "audio stop"}) {
        Json::Reader().parse(ch.execute(bad), r);
        EXPECT_FALSE(r["ok"].asBool()) << bad;
    }
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::PAUSED) << "a refused command changed nothing";
    Json::Reader().parse(ch.execute("audio stop " + std::to_string(a)), r);
    EXPECT_TRUE(r["ok"].asBool());
    EXPECT_EQ(r["audio"]["playing"].size(), 0u);
}

}  // namespace
