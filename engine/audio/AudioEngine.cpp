/*
 * Keeps the table of live sounds and drives a device backend from it. play enters a sound under
 * the lock, starts it on the device with the lock released, then settles whether the engine's
 * clock or the device will end it. A sound leaves the table by a stop, by tick when its time is
 * up, or by notifyEnded when the device reports it; only the last two record the id as finished
 * and post its callback. Whichever path erases the entry first wins, so an id ends only once.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/AudioFileLength.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/FrameServices.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"

namespace eng {

namespace {

// One playing or paused sound. Being in State::sounds is what makes an id live; there is no
// separate ended state.
struct Sound {
    std::string file;      // as the caller named it (handed to the callback)
    std::string path;      // resolved path, "" when missing
    bool loop = false;
    float volume = 1;
    bool paused = false;
    double length = AudioEngine::kDefaultLength;
    double elapsed = 0;
    bool timedHere = true;  // the engine's clock ends it (null device, or a file the device can't play)
    AudioEngine::FinishCallback onFinish;
};

// What is known of a file, keyed by the name the caller used. Missing files get an entry too, so
// they are looked up and reported once until the entry is dropped.
struct CacheEntry {
    std::string path;
    double length = AudioEngine::kDefaultLength;
    // Stays false with a backend that doesn't report ends, since such a backend is never asked to
    // load.
    bool deviceLoaded = false;
};

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// All state lives here under one lock. Backend calls and callbacks happen with it released:
// the mixer's channel-finished hook may run inside a backend call and takes the lock itself.
struct State {
    std::mutex mutex;
    bool initialised = false;
    bool useDevice = false;
    std::function<bool()> chooser;
    std::unique_ptr<AudioBackend> backend;
    // Moved out by the next init, so it serves for one init only.
    std::unique_ptr<AudioBackend> testBackend;
    std::map<int, Sound> sounds;
    std::map<std::string, CacheEntry> cache;
    std::deque<int> finished;
    int nextId = 0;
    int maxInstances = AudioEngine::kDefaultMaxInstances;
};

State& st() {
    static State s;
    return s;
}

float clampVolume(float v) { return clamp01(v); }

// Caller holds the lock. Reads the length once per file.
CacheEntry& cacheEntry(State& s, const std::string& file) {
    auto it = s.cache.find(file);
    // A map doesn't move its elements, so the reference handed out holds until this entry is
    // erased.
    if (it != s.cache.end()) return it->second;
    CacheEntry e;
    e.path = FileUtils::getInstance()->fullPathForFilename(file);
    if (e.path.empty()) {
        MissingAssets::instance().add("sound", file);
        logDebug("audio: missing sound %s, playing silence", file.c_str());
    } else {
        double len = audioFileLength(FileUtils::getInstance()->getDataFromFile(e.path));
        // A length of zero or less means the header gave nothing usable; the default then stays.
        if (len > 0) e.length = len;
    }
    return s.cache.emplace(file, std::move(e)).first->second;
}

// Caller holds the lock. The oldest ids fall out beyond 256, so the list can't grow without end.
void recordFinished(State& s, int id) {
    s.finished.push_back(id);
    while (s.finished.size() > 256) s.finished.pop_front();
}

// Posts a natural end to the main thread; the lock is not held when the callback runs.
void postFinish(int id, std::string file, AudioEngine::FinishCallback fn) {
    if (!fn) return;
    // The file name and the callback travel inside the closure, because the sound's entry is
    // already gone when it runs.
    MainQueue::instance().post([id, file = std::move(file), fn = std::move(fn)]() { fn(id, file); });
}

AudioBackend* backendOrNull() { return st().backend.get(); }

}  // namespace

bool AudioEngine::lazyInit() {
    State& s = st();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.initialised) return true;
        // The order of choice is the test backend, then the chooser if one is set, then the plain
        // flag.
        if (s.testBackend) s.backend = std::move(s.testBackend);
        else if (s.chooser ? s.chooser() : s.useDevice) s.backend = std::make_unique<MixerAudioBackend>();
        else s.backend = std::make_unique<NullAudioBackend>();
    }
    if (!s.backend->open()) {
        log("audio: %s device did not open, using the null device", s.backend->name());
        s.backend = std::make_unique<NullAudioBackend>();
        s.backend->open();
    }
    // From here on tick runs through the frame services under this name, which end() uses to
    // remove it.
    FrameServices::instance().add("audio", [](double dt) { AudioEngine::tick(dt); });
    std::lock_guard<std::mutex> lock(s.mutex);
    s.initialised = true;
    return true;
}

void AudioEngine::setUseDevice(bool on) {
    st().useDevice = on;
    // A chooser would outrank the flag at init, so setting the flag clears it.
    st().chooser = nullptr;
}

void AudioEngine::setDeviceChooser(std::function<bool()> chooser) { st().chooser = std::move(chooser); }

void AudioEngine::setBackendForTest(std::unique_ptr<AudioBackend> backend) { st().testBackend = std::move(backend); }

const char* AudioEngine::backendName() {
    lazyInit();
    return st().backend->name();
}

int AudioEngine::play(const std::string& file, bool loop, float volume) {
    if (file.empty()) return INVALID_AUDIO_ID;
    lazyInit();
    State& s = st();
    AudioBackend* b = backendOrNull();
    int id;
    std::string path;
    bool needLoad = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Paused and silent sounds count towards the limit as well, since they are in the table.
        if (static_cast<int>(s.sounds.size()) >= s.maxInstances) {
            log("audio: %d sounds already play, %s refused", s.maxInstances, file.c_str());
            return INVALID_AUDIO_ID;
        }
        CacheEntry& e = cacheEntry(s, file);
        path = e.path;
        // Loading matters only for a backend that reports its own ends; for others the file counts
        // as loaded below.
        needLoad = !path.empty() && !e.deviceLoaded && b->reportsEnds();
        id = s.nextId++;
        if (s.nextId < 0) s.nextId = 0;
        Sound snd;
        snd.file = file;
        snd.path = path;
        snd.loop = loop;
        snd.volume = clampVolume(volume);
        snd.length = e.length;
        snd.timedHere = true;
        // Entered before the device starts, so that an end reported during start() already finds
        // the id.
        s.sounds.emplace(id, std::move(snd));
    }
    bool deviceLoaded = false;
    if (!path.empty()) deviceLoaded = needLoad ? b->load(path) : true;
    // The path and clamped volume are local copies, because the table can't be read with the lock
    // released.
    bool started = !path.empty() && deviceLoaded && b->start(id, path, loop, clampVolume(volume));
    std::lock_guard<std::mutex> lock(s.mutex);
    if (needLoad) {
        // Looked up again, as the entry may have gone while the lock was released. A failed load
        // leaves the flag false, so the next play tries again.
        auto c = s.cache.find(file);
        if (c != s.cache.end()) c->second.deviceLoaded = deviceLoaded;
    }
    auto it = s.sounds.find(id);
    // The device ends the sound only if it started it and reports ends. A missing file, a failed
    // load or a refused start leaves it to tick, so the finish callback still comes.
    if (it != s.sounds.end()) it->second.timedHere = !(started && b->reportsEnds());
    return id;
}

void AudioEngine::setFinishCallback(int id, FinishCallback fn) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    // For an id that has already ended or was stopped, the callback is dropped and won't be
    // called.
    if (it != s.sounds.end()) it->second.onFinish = std::move(fn);
}

void AudioEngine::stop(int id) {
    State& s = st();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // An unknown or already ended id stops here, without a call to the device.
        if (!s.sounds.erase(id)) return;
    }
    if (AudioBackend* b = backendOrNull()) b->stop(id);
}

void AudioEngine::stopAll() {
    State& s = st();
    // The ids are copied out so that the device can be called after the lock is released.
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto& [id, snd] : s.sounds) ids.push_back(id);
        s.sounds.clear();
    }
    if (AudioBackend* b = backendOrNull())
        for (int id : ids) b->stop(id);
}

namespace {
void setPaused(int id, bool paused) {
    State& s = st();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.sounds.find(id);
        // Also returns when the state is already right, so the device gets no repeated pause or
        // resume.
        if (it == s.sounds.end() || it->second.paused == paused) return;
        it->second.paused = paused;
    }
    if (AudioBackend* b = backendOrNull()) paused ? b->pause(id) : b->resume(id);
}
void setAllPaused(bool paused) {
    State& s = st();
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto& [id, snd] : s.sounds)
            if (snd.paused != paused) {
                snd.paused = paused;
                ids.push_back(id);
            }
    }
    if (AudioBackend* b = backendOrNull())
        for (int id : ids) paused ? b->pause(id) : b->resume(id);
}
}  // namespace

void AudioEngine::pause(int id) { setPaused(id, true); }
void AudioEngine::resume(int id) { setPaused(id, false); }
void AudioEngine::pauseAll() { setAllPaused(true); }
void AudioEngine::resumeAll() { setAllPaused(false); }

void AudioEngine::end() {
    State& s = st();
    if (!s.initialised) return;
    // The order matters: the backend's unload expects that no sound is playing, and the device
    // closes only after that. nextId is left alone, so ids from before don't come back at once
    // after a new init.
    stopAll();
    s.backend->unload("");
    s.backend->close();
    FrameServices::instance().remove("audio");
    std::lock_guard<std::mutex> lock(s.mutex);
    s.cache.clear();
    s.finished.clear();
    s.backend.reset();
    s.initialised = false;
}

void AudioEngine::setVolume(int id, float volume) {
    State& s = st();
    float v = clampVolume(volume);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.sounds.find(id);
        if (it == s.sounds.end()) return;
        it->second.volume = v;
    }
    if (AudioBackend* b = backendOrNull()) b->setVolume(id, v);
}

float AudioEngine::getVolume(int id) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    return it == s.sounds.end() ? 0.0f : it->second.volume;
}

void AudioEngine::setLoop(int id, bool loop) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    if (it != s.sounds.end()) it->second.loop = loop;
}

bool AudioEngine::isLoop(int id) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    return it != s.sounds.end() && it->second.loop;
}

AudioEngine::AudioState AudioEngine::getState(int id) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    // Ended, stopped and never issued ids look the same here.
    if (it == s.sounds.end()) return AudioState::ERROR;
    return it->second.paused ? AudioState::PAUSED : AudioState::PLAYING;
}

double AudioEngine::getDuration(int id) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    return it == s.sounds.end() ? TIME_UNKNOWN : it->second.length;
}

double AudioEngine::getCurrentTime(int id) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    return it == s.sounds.end() ? TIME_UNKNOWN : it->second.elapsed;
}

std::string AudioEngine::getFile(int id) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sounds.find(id);
    return it == s.sounds.end() ? std::string() : it->second.file;
}

void AudioEngine::preload(const std::string& file) {
    if (file.empty()) return;
    lazyInit();
    State& s = st();
    std::string path;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        CacheEntry& e = cacheEntry(s, file);
        // By now cacheEntry has already read the length, which is all that is needed for a missing
        // file or a backend that doesn't report ends.
        if (e.path.empty() || e.deviceLoaded || !s.backend->reportsEnds()) return;
        path = e.path;
    }
    bool ok = s.backend->load(path);
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.cache.find(file);
    if (it != s.cache.end()) it->second.deviceLoaded = ok;
}

void AudioEngine::uncache(const std::string& file) {
    State& s = st();
    std::vector<int> ids;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto& [id, snd] : s.sounds)
            if (snd.file == file) ids.push_back(id);
        auto it = s.cache.find(file);
        if (it != s.cache.end()) {
            // The path is filled only if the device holds the file; left empty, it skips the
            // unload below.
            if (it->second.deviceLoaded) path = it->second.path;
            s.cache.erase(it);
        }
    }
    // The device must not free data a channel still plays: stop those sounds first.
    for (int id : ids) stop(id);
    if (!path.empty() && s.backend) s.backend->unload(path);
}

void AudioEngine::uncacheAll() {
    State& s = st();
    // Must come before the unload, which expects silence.
    stopAll();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.cache.clear();
    }
    if (s.backend) s.backend->unload("");
}

bool AudioEngine::isCached(const std::string& file) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.cache.count(file) > 0;
}

bool AudioEngine::setMaxAudioInstance(int n) {
    if (n < 1) return false;
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.maxInstances = n;
    return true;
}

int AudioEngine::getMaxAudioInstance() {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.maxInstances;
}

std::vector<AudioEngine::SoundInfo> AudioEngine::playing() {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<SoundInfo> out;
    for (auto& [id, snd] : s.sounds) out.push_back({id, snd.file, snd.loop, snd.volume, snd.paused});
    return out;
}

std::vector<int> AudioEngine::finished() {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.finished.begin(), s.finished.end()};
}

// Runs in two steps: under the lock it advances the clocks and takes out what has ended, then with
// the lock released it stops the device and posts the callbacks.
void AudioEngine::tick(double dt) {
    State& s = st();
    struct Ended {
        int id;
        std::string file;
        FinishCallback fn;
    };
    std::vector<Ended> ended;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto it = s.sounds.begin(); it != s.sounds.end();) {
            Sound& snd = it->second;
            if (!snd.paused) snd.elapsed += dt;
            // A loop wraps and keeps the remainder: with length 1.5, an elapsed 1.6 becomes 0.1.
            // The length check keeps a zero length from looping here for ever.
            if (snd.loop && snd.length > 0) {
                while (snd.elapsed >= snd.length) snd.elapsed -= snd.length;
            } else if (snd.timedHere && !snd.paused && snd.elapsed >= snd.length - 1e-9) {
                // The small tolerance lets a sum of frame times that rounds just below the length
                // still count as reached. Sounds the device ends never come here, however far
                // their clock has run.
                ended.push_back({it->first, snd.file, std::move(snd.onFinish)});
                recordFinished(s, it->first);
                // erase returns the next element, so the step at the loop's end must be skipped.
                it = s.sounds.erase(it);
                continue;
            }
            ++it;
        }
    }
    for (auto& e : ended) {
        // The backend may have started this sound even though the engine timed it, so it is told
        // to stop.
        if (s.backend) s.backend->stop(e.id);
        postFinish(e.id, std::move(e.file), std::move(e.fn));
    }
}

void AudioEngine::notifyEnded(int id) {
    State& s = st();
    std::string file;
    FinishCallback fn;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.sounds.find(id);
        // A stop removes the id before it halts the device, so only natural ends get here.
        if (it == s.sounds.end()) return;
        file = it->second.file;
        // Moved out before the erase destroys the entry; the callback is posted after the lock is
        // released.
        fn = std::move(it->second.onFinish);
        recordFinished(s, id);
        s.sounds.erase(it);
    }
    postFinish(id, std::move(file), std::move(fn));
}

}  // namespace eng
