/*
 * Plays, stops and pauses music and effects through the engine's AudioEngine, keeping one group of
 * bookkeeping for each of the two kinds. Each group maps a hashed sound name to the ids playing
 * under it, maps an id back to its hash, and holds the callers' finish callbacks, all behind the
 * group's own mutex. start() adds an id, and finished() removes it whether the sound ended by
 * itself or was stopped. Switches and volumes are read from the save store by init(), which has to
 * run before playing if the stored settings are to apply. The locks are not recursive, so stopping
 * always happens after the group's lock is released.
 */
#include "core/C_SOUND_MGR.h"

#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "engine/audio/AudioEngine.h"
#include "engine/device/Device.h"

using eng::AudioEngine;

// The same value as the engine's, so start() can test what AudioEngine::play returns against it.
const int C_SOUND_MGR::INVALID_AUDIO_ID = AudioEngine::INVALID_AUDIO_ID;
const double C_SOUND_MGR::TIME_UNKNOWN = AudioEngine::TIME_UNKNOWN;

namespace {
// Out-of-range volumes are pulled to the nearest end: 1.3 becomes 1 and -0.2 becomes 0.
float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

C_SOUND_MGR::C_SOUND_MGR() {
    AudioEngine::lazyInit();
    C_JSON_MGR::init();
}

// The finish callbacks handed to the engine hold this object's pointer, so the tracked sounds are
// stopped before it goes away.
C_SOUND_MGR::~C_SOUND_MGR() { uncacheAllAudioFiles(); }

// A multiply-then-xor hash that folds a-z to upper case, so names differing only in ASCII case
// count as one sound. "ab" and "AB" both give 65 after the first letter, then 65 * 16777619 =
// 0x41006653, xor 66 = 0x41006611. An empty name gives 0. Two names with the same hash are treated
// as the same sound everywhere below, since the groups do not keep the name itself.
uint32_t C_SOUND_MGR::nameKey(const std::string& name) {
    uint32_t key = 0;
    for (char ch : name) {
        if (ch == '\0') break;
        unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
        key *= 16777619u;
        key ^= b;
    }
    return key;
}

bool C_SOUND_MGR::init() {
    C_JSON_MGR* store = C_JSON_MGR::init();
    m_bBgmOn = store->getBoolForKey("bgsound");
    m_bEffectOn = store->getBoolForKey("effectsound");
    m_bVibrateOn = store->getBoolForKey("vibrate");
    m_fBgmVolume = static_cast<float>(store->getDoubleForKey("bg_volum"));
    m_fEffectVolume = static_cast<float>(store->getDoubleForKey("effect_volum"));
    if (!m_bEffectOn) stopAllEffects();
    // The stored volumes pass through the setters so that they are clamped and also reach sounds
    // already playing.
    setBgmVolume(m_fBgmVolume);
    setEffectVolume(m_fEffectVolume);
    return true;
}

void C_SOUND_MGR::setEffectOn(bool on) {
    m_bEffectOn = on;
    if (!on) stopAllEffects();
}

void C_SOUND_MGR::setBgmVolume(float v) {
    m_fBgmVolume = clamp01(v);
    forEachId(m_bgm, [this](int id) { AudioEngine::setVolume(id, m_fBgmVolume); });
}

void C_SOUND_MGR::setEffectVolume(float v) {
    m_fEffectVolume = clamp01(v);
    forEachId(m_effect, [this](int id) { AudioEngine::setVolume(id, m_fEffectVolume); });
}

void C_SOUND_MGR::setVibrate(float seconds) {
    if (m_bVibrateOn) eng::Device::vibrate(seconds);
}

void C_SOUND_MGR::setMaxAudioInstance(int n) { AudioEngine::setMaxAudioInstance(n); }

// ------------------------------------------------------------------------------------ playing

int C_SOUND_MGR::start(Group& g, const std::string& name, bool loop, float volume, FinishCallback done, bool music) {
    const float groupVolume = music ? m_fBgmVolume : m_fEffectVolume;
    // The sound's own volume scales the group's: a group at 0.5 and a sound at 0.8 play at 0.4.
    const int id = AudioEngine::play(name, loop, groupVolume * volume);
    if (id == INVALID_AUDIO_ID) return INVALID_AUDIO_ID;
    // The callback captures the kind of sound rather than the group, and the matching handler
    // picks the group again when the sound ends.
    AudioEngine::setFinishCallback(id, [this, music](int endedId, const std::string& file) {
        if (music) bgmPlayFinishedCallback(endedId, file);
        else effectPlayFinishedCallback(endedId, file);
    });
    std::lock_guard<std::mutex> lock(g.lock);
    const uint32_t key = nameKey(name);
    // One name may have several ids at once (the same effect played twice), so an entry is added
    // beside those already there instead of replacing them.
    g.byKey.emplace(key, id);
    g.keyOf[id] = key;
    if (done) g.onFinish[id] = std::move(done);
    return id;
}

// Music already tracked under this name is not started again: its id is returned, and `loop`,
// `volume` and `done` are ignored for that call. A paused track also counts and stays paused. With
// music switched off nothing happens at all, not even the stopping of others.
int C_SOUND_MGR::playBgm(const std::string& name, bool loop, bool stopOthers, float volume, FinishCallback done) {
    if (!m_bBgmOn) return INVALID_AUDIO_ID;
    int existing = INVALID_AUDIO_ID;
    {
        std::lock_guard<std::mutex> lock(m_bgm.lock);
        auto it = m_bgm.byKey.find(nameKey(name));
        if (it != m_bgm.byKey.end()) existing = it->second;
    }
    // The lookup's lock is released by now, which stopAllBgms() needs because it takes the same
    // one.
    if (existing != INVALID_AUDIO_ID) {
        if (stopOthers) stopAllBgms(name);
        return existing;
    }
    // This comes before the empty-name test, so an empty name with `stopOthers` set stops all
    // music and starts none.
    if (stopOthers) stopAllBgms("");
    if (name.empty()) return INVALID_AUDIO_ID;
    return start(m_bgm, name, loop, volume, std::move(done), true);
}

int C_SOUND_MGR::playEffect(const std::string& name, bool loop, float volume, FinishCallback done) {
    if (!m_bEffectOn || name.empty()) return INVALID_AUDIO_ID;
    return start(m_effect, name, loop, volume, std::move(done), false);
}

// The stored callback is taken out and the ids forgotten under the lock, and the callback runs
// after the lock is released: a callback that plays or stops a sound of the same group would
// otherwise wait on the lock it already holds.
void C_SOUND_MGR::finished(Group& g, int id, const std::string& file) {
    FinishCallback callback;
    {
        std::lock_guard<std::mutex> lock(g.lock);
        if (auto it = g.onFinish.find(id); it != g.onFinish.end()) {
            // An empty file name marks a sound that was stopped, as stopOne() passes it: the
            // callback is then dropped without being run.
            if (!file.empty()) callback = std::move(it->second);
            g.onFinish.erase(it);
        }
        // The id leads back to its key, so the caller needs no name. A second call for the same id
        // finds nothing here and changes nothing.
        if (auto k = g.keyOf.find(id); k != g.keyOf.end()) {
            // Other ids may share the key, so only the entry with this id is erased.
            auto range = g.byKey.equal_range(k->second);
            for (auto it = range.first; it != range.second; ++it) {
                if (it->second == id) {
                    g.byKey.erase(it);
                    break;
                }
            }
            g.keyOf.erase(k);
        }
    }
    if (callback) callback(id, file);
}

void C_SOUND_MGR::bgmPlayFinishedCallback(int id, const std::string& file) { finished(m_bgm, id, file); }
void C_SOUND_MGR::effectPlayFinishedCallback(int id, const std::string& file) { finished(m_effect, id, file); }

// ------------------------------------------------------------------------------------ stopping

void C_SOUND_MGR::stopOne(Group& g, int id, bool music) {
    AudioEngine::stop(id);
    if (music) bgmPlayFinishedCallback(id, "");
    else effectPlayFinishedCallback(id, "");
}

// Takes one id per turn and looks it up afresh, because the lock is not held while stopping and
// the entries may change meanwhile. The loop ends because stopOne() removes the entry it was
// given.
void C_SOUND_MGR::stopByName(Group& g, const std::string& name, bool music) {
    const uint32_t key = nameKey(name);
    for (;;) {
        int id = INVALID_AUDIO_ID;
        {
            std::lock_guard<std::mutex> lock(g.lock);
            auto it = g.byKey.find(key);
            if (it == g.byKey.end()) return;
            id = it->second;
        }
        stopOne(g, id, music);
    }
}

void C_SOUND_MGR::stopAll(Group& g, bool music) {
    for (;;) {
        int id = INVALID_AUDIO_ID;
        {
            std::lock_guard<std::mutex> lock(g.lock);
            if (g.byKey.empty()) return;
            id = g.byKey.begin()->second;
        }
        stopOne(g, id, music);
    }
}

void C_SOUND_MGR::stopAllBgms(const std::string& except) {
    // The ids are copied under the lock and stopped after it, as stopOne() erases from the very
    // map being walked.
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_bgm.lock);
        if (except.empty()) {
            for (const auto& [key, id] : m_bgm.byKey) ids.push_back(id);
        } else {
            const uint32_t keep = nameKey(except);
            for (const auto& [key, id] : m_bgm.byKey)
                if (key != keep) ids.push_back(id);
        }
    }
    for (int id : ids) stopOne(m_bgm, id, true);
}

void C_SOUND_MGR::stopBgm(int id) { stopOne(m_bgm, id, true); }
void C_SOUND_MGR::stopBgm(const std::string& name) { stopByName(m_bgm, name, true); }
void C_SOUND_MGR::stopEffect(int id) { stopOne(m_effect, id, false); }
void C_SOUND_MGR::stopEffect(const std::string& name) { stopByName(m_effect, name, false); }
void C_SOUND_MGR::stopAllEffects() { stopAll(m_effect, false); }

// ------------------------------------------------------------------------------------ pause

void C_SOUND_MGR::forEachId(const Group& g, const std::function<void(int)>& fn) const {
    // The lock is held while `fn` runs, so `fn` must not start or stop a sound or call anything
    // else that locks this group: it would wait for itself.
    std::lock_guard<std::mutex> lock(g.lock);
    for (const auto& [key, id] : g.byKey) fn(id);
}

void C_SOUND_MGR::forEachIdOf(const Group& g, const std::string& name, const std::function<void(int)>& fn) const {
    std::lock_guard<std::mutex> lock(g.lock);
    auto range = g.byKey.equal_range(nameKey(name));
    for (auto it = range.first; it != range.second; ++it) fn(it->second);
}

// Given an id, pause and resume go straight to the engine without consulting the group; given a
// name, they reach every id under it. Pausing leaves the bookkeeping alone, so the sound can still
// be found by name.
void C_SOUND_MGR::pauseBgm(int id) { AudioEngine::pause(id); }
void C_SOUND_MGR::pauseBgm(const std::string& name) { forEachIdOf(m_bgm, name, AudioEngine::pause); }
void C_SOUND_MGR::pauseAllBgm() { forEachId(m_bgm, AudioEngine::pause); }
void C_SOUND_MGR::resumeBgm(int id) { AudioEngine::resume(id); }
void C_SOUND_MGR::resumeBgm(const std::string& name) { forEachIdOf(m_bgm, name, AudioEngine::resume); }
void C_SOUND_MGR::resumeAllBgm() { forEachId(m_bgm, AudioEngine::resume); }
void C_SOUND_MGR::pauseEffect(int id) { AudioEngine::pause(id); }
void C_SOUND_MGR::pauseEffect(const std::string& name) { forEachIdOf(m_effect, name, AudioEngine::pause); }
void C_SOUND_MGR::pauseAllEffects() { forEachId(m_effect, AudioEngine::pause); }
void C_SOUND_MGR::resumeEffect(int id) { AudioEngine::resume(id); }
void C_SOUND_MGR::resumeEffect(const std::string& name) { forEachIdOf(m_effect, name, AudioEngine::resume); }
void C_SOUND_MGR::resumeAllEffects() { forEachId(m_effect, AudioEngine::resume); }

bool C_SOUND_MGR::isBgmPlaying(int id) const {
    return AudioEngine::getState(id) == AudioEngine::AudioState::PLAYING;
}

bool C_SOUND_MGR::isBgmPlaying(const std::string& name) const {
    bool any = false;
    // This calls the overload taking an id, which only asks the engine; the one taking a name
    // would lock the group again.
    forEachIdOf(m_bgm, name, [&any, this](int id) { any = any || isBgmPlaying(id); });
    return any;
}

bool C_SOUND_MGR::isAnyBgmPlaying() const {
    bool any = false;
    forEachId(m_bgm, [&any, this](int id) { any = any || isBgmPlaying(id); });
    return any;
}

// ------------------------------------------------------------------------------------ files

void C_SOUND_MGR::preloadAudioFile(const std::string& name) {
    // Only the first request for a name reaches the engine, until uncaching removes it from the
    // set.
    if (m_preloaded.insert(name).second) AudioEngine::preload(name);
}

void C_SOUND_MGR::preloadAudioFiles(const std::vector<std::string>& names) {
    for (const auto& n : names) preloadAudioFile(n);
}

void C_SOUND_MGR::uncacheAudioFile(const std::string& name) {
    if (name.empty()) return;
    // Both groups are stopped first, since the same file may be playing as music and as an effect.
    stopBgm(name);
    stopEffect(name);
    AudioEngine::uncache(name);
    m_preloaded.erase(name);
}

void C_SOUND_MGR::uncacheAllAudioFiles() {
    stopAllBgms("");
    stopAllEffects();
    AudioEngine::uncacheAll();
    m_preloaded.clear();
}

std::vector<int> C_SOUND_MGR::bgmIds() const {
    std::vector<int> ids;
    // A snapshot: an id in it may have ended by the time the caller uses it.
    forEachId(m_bgm, [&ids](int id) { ids.push_back(id); });
    return ids;
}

std::vector<int> C_SOUND_MGR::effectIds() const {
    std::vector<int> ids;
    forEachId(m_effect, [&ids](int id) { ids.push_back(id); });
    return ids;
}

void C_SOUND_MGR::resetForTest() {
    // Runs before the locks are taken, because stopping the sounds locks each group in turn.
    uncacheAllAudioFiles();
    std::lock_guard<std::mutex> a(m_bgm.lock);
    std::lock_guard<std::mutex> b(m_effect.lock);
    m_bgm.byKey.clear(); m_bgm.keyOf.clear(); m_bgm.onFinish.clear();
    m_effect.byKey.clear(); m_effect.keyOf.clear(); m_effect.onFinish.clear();
    m_bBgmOn = m_bEffectOn = m_bVibrateOn = true;
    m_fBgmVolume = m_fEffectVolume = 1.0f;
}
