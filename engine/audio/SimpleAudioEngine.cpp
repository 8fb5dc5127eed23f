/*
 * Keeps one music id and a set of effect ids on top of the audio engine, which does the actual
 * playing. Volumes are clamped to 0..1 and remembered here, so they apply to later sounds as well
 * as current ones. Effects that have ended stay in the set until the next prune.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/audio/AudioEngine.h"

namespace eng {

namespace {
SimpleAudioEngine* gInstance = nullptr;
float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Building a std::string from a null pointer is undefined, so null becomes an empty name.
std::string str(const char* s) { return s ? s : ""; }
}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    if (!gInstance) gInstance = new SimpleAudioEngine();
    return gInstance;
}

// Sounds are stopped before the delete because their ids are lost with the object. A later
// getInstance() makes a new player with both volumes back at 1.
void SimpleAudioEngine::end() {
    if (!gInstance) return;
    gInstance->stopBackgroundMusic();
    gInstance->stopAllEffects();
    delete gInstance;
    gInstance = nullptr;
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* file) { AudioEngine::preload(str(file)); }

void SimpleAudioEngine::playBackgroundMusic(const char* file, bool loop) {
    // Must run before the new id overwrites music_, or the old music could no longer be stopped
    // from here.
    stopBackgroundMusic();
    musicFile_ = str(file);
    musicLoop_ = loop;
    music_ = AudioEngine::play(musicFile_, loop, musicVolume_);
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    if (music_ >= 0) AudioEngine::stop(music_);
    music_ = -1;
    // The file name outlives the stop, so a later call with releaseData can still uncache music
    // that was stopped earlier.
    if (releaseData && !musicFile_.empty()) AudioEngine::uncache(musicFile_);
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (music_ >= 0) AudioEngine::pause(music_);
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (music_ >= 0) AudioEngine::resume(music_);
}

// Rewinding is a stop and a fresh play, so the music gets a new id and paused music is started
// again. After stopBackgroundMusic() it does nothing.
void SimpleAudioEngine::rewindBackgroundMusic() {
    if (music_ < 0 || musicFile_.empty()) return;
    AudioEngine::stop(music_);
    music_ = AudioEngine::play(musicFile_, musicLoop_, musicVolume_);
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    return music_ >= 0 && AudioEngine::getState(music_) == AudioEngine::AudioState::PLAYING;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float v) {
    musicVolume_ = clamp01(v);
    if (music_ >= 0) AudioEngine::setVolume(music_, musicVolume_);
}

// The ERROR state is taken to mean that the id is no longer live.
void SimpleAudioEngine::prune() {
    for (auto it = effects_.begin(); it != effects_.end();)
        it = AudioEngine::getState(it->id) == AudioEngine::AudioState::ERROR ? effects_.erase(it) : std::next(it);
}

unsigned SimpleAudioEngine::playEffect(const char* file, bool loop, float pitch, float pan, float gain) {
    (void)pitch;
    (void)pan;
    prune();
    // With an effects volume of 0.5 and a gain of 0.8 the sound plays at 0.4.
    int id = AudioEngine::play(str(file), loop, effectsVolume_ * clamp01(gain));
    if (id < 0) return kInvalidEffect;
    effects_.insert({id, clamp01(gain)});
    return static_cast<unsigned>(id);
}

void SimpleAudioEngine::pauseEffect(unsigned id) { AudioEngine::pause(static_cast<int>(id)); }
void SimpleAudioEngine::resumeEffect(unsigned id) { AudioEngine::resume(static_cast<int>(id)); }
void SimpleAudioEngine::stopEffect(unsigned id) {
    AudioEngine::stop(static_cast<int>(id));
    // The set compares ids only, so the gain of 0 in this key does not matter.
    effects_.erase({static_cast<int>(id), 0});
}

void SimpleAudioEngine::pauseAllEffects() {
    for (const auto& e : effects_) AudioEngine::pause(e.id);
}

void SimpleAudioEngine::resumeAllEffects() {
    for (const auto& e : effects_) AudioEngine::resume(e.id);
}

void SimpleAudioEngine::stopAllEffects() {
    for (const auto& e : effects_) AudioEngine::stop(e.id);
    effects_.clear();
}

void SimpleAudioEngine::preloadEffect(const char* file) { AudioEngine::preload(str(file)); }

void SimpleAudioEngine::unloadEffect(const char* file) {
    std::string f = str(file);
    // Entries hold no file name, so the engine is asked for each id's file before the uncache.
    for (auto it = effects_.begin(); it != effects_.end();)
        it = AudioEngine::getFile(it->id) == f ? effects_.erase(it) : std::next(it);
    AudioEngine::uncache(f);
}

void SimpleAudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = clamp01(v);
    prune();
    // Each effect's own gain is kept apart, so repeated volume changes rescale from it and do not
    // add up.
    for (const auto& e : effects_) AudioEngine::setVolume(e.id, effectsVolume_ * e.gain);
}

}  // namespace eng
