#pragma once
// The sound device under the audio engine. The engine keeps ids, states, volumes and the clock;
// a backend only makes noise. Every call comes from the main thread.
#include <string>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Opens the device; false makes the engine fall back to the null device.
    virtual bool open() = 0;
    virtual void close() = 0;
    // Decodes and caches a file; false when the device cannot play it (the engine then times
    // the sound silently, so ids and finish callbacks still behave).
    virtual bool load(const std::string& path) = 0;
    // Drops one cached file ("" drops all). No sound of it is playing when this is called.
    virtual void unload(const std::string& path) = 0;
    virtual bool start(int id, const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
    // True when the device tells the engine about natural ends (AudioEngine::notifyEnded);
    // otherwise the engine ends sounds by their length.
    virtual bool reportsEnds() const = 0;
};

}  // namespace eng
