/*
 * Plays sounds through SDL_mixer, decoding each file once into a cached chunk and giving each
 * started id its own channel. Two maps, kept as mirror images under the mutex, link ids and
 * channels. Whichever code removes an id's mapping decides what its end means: the finished hook
 * and start() report it to the audio engine, stop() and close() stay silent.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// The mixer's hook gets only a channel number, so it finds the open backend through this pointer.
MixerAudioBackend* gActive = nullptr;
constexpr int kChannels = 32;
}

MixerAudioBackend::~MixerAudioBackend() { close(); }

bool MixerAudioBackend::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: SDL audio init failed: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // 44.1 kHz stereo with 1024 sample frames per buffer, about 23 ms of sound. On failure the SDL
    // subsystem started above is shut down again, leaving nothing half open.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: mixer open failed: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    gActive = this;
    Mix_ChannelFinished(&MixerAudioBackend::channelFinished);
    open_ = true;
    return true;
}

void MixerAudioBackend::close() {
    if (!open_) return;
    // The hook goes first, so halting the channels reports no ends. Chunks are freed only after
    // the halt, because channels play straight from their memory.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        idToChannel_.clear();
        channelToId_.clear();
    }
    for (auto& [p, c] : chunks_) Mix_FreeChunk(c);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (gActive == this) gActive = nullptr;
    open_ = false;
}

// A file that fails to decode is not cached, so the next call tries it again.
bool MixerAudioBackend::load(const std::string& path) {
    if (chunks_.count(path)) return true;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        log("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    chunks_[path] = c;
    return true;
}

void MixerAudioBackend::unload(const std::string& path) {
    if (path.empty()) {
        for (auto& [p, c] : chunks_) Mix_FreeChunk(c);
        chunks_.clear();
        return;
    }
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

bool MixerAudioBackend::start(int id, const std::string& path, bool loop, float volume) {
    if (!load(path)) return false;
    // Mixer calls take the device lock, and the finished hook runs under it and takes ours:
    // never hold ours across a mixer call.
    int ch = Mix_PlayChannel(-1, chunks_[path], loop ? -1 : 0);
    // Passing -1 only asks for the current count, so 32 busy channels grow to 64 and the retry
    // finds a free one.
    if (ch < 0) {
        // Every channel busy: the engine's instance limit may be above the mixer's count.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + kChannels);
        ch = Mix_PlayChannel(-1, chunks_[path], loop ? -1 : 0);
    }
    if (ch < 0) return false;
    // The mixer's range is 0 to 128: a volume of 0.5 becomes 64, with fractions cut off.
    Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        idToChannel_[id] = ch;
        channelToId_[ch] = id;
    }
    // A very short sound may have ended before it was mapped; its end is reported here then.
    if (!Mix_Playing(ch)) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // If the hook has already taken the mapping, it has reported the end, and a second
            // report must not follow. The result is still true because the sound did start.
            if (!idToChannel_.erase(id)) return true;
            channelToId_.erase(ch);
        }
        AudioEngine::notifyEnded(id);
    }
    return true;
}

int MixerAudioBackend::channelOf(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = idToChannel_.find(id);
    return it == idToChannel_.end() ? -1 : it->second;
}

void MixerAudioBackend::stop(int id) {
    int ch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = idToChannel_.find(id);
        if (it == idToChannel_.end()) return;
        ch = it->second;
        idToChannel_.erase(it);
        channelToId_.erase(ch);
    }
    // Unmapped first: the finished hook that halting triggers must not read it as an end.
    Mix_HaltChannel(ch);
}

void MixerAudioBackend::pause(int id) {
    if (int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}

void MixerAudioBackend::resume(int id) {
    if (int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}

void MixerAudioBackend::setVolume(int id, float volume) {
    if (int ch = channelOf(id); ch >= 0) Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudioBackend::channelFinished(int channel) {
    MixerAudioBackend* self = gActive;
    if (!self) return;
    int id = -1;
    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        auto it = self->channelToId_.find(channel);
        // No mapping means that stop() removed it or that start() has not stored it yet; start()
        // then reports the end itself.
        if (it == self->channelToId_.end()) return;
        id = it->second;
        self->channelToId_.erase(it);
        self->idToChannel_.erase(id);
    }
    // Called with the mutex released: it is not recursive, so a call leading back into this class
    // would otherwise lock up.
    AudioEngine::notifyEnded(id);
}

}  // namespace eng
