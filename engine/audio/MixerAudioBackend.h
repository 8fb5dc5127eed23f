#pragma once
// The real sound device in a window: SDL2_mixer channels, one per playing id.
#include <map>
#include <mutex>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class MixerAudioBackend : public AudioBackend {
public:
    ~MixerAudioBackend() override;
    const char* name() const override { return "sdl_mixer"; }
    bool open() override;
    void close() override;
    bool load(const std::string& path) override;
    void unload(const std::string& path) override;
    bool start(int id, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    void setVolume(int id, float volume) override;
    bool reportsEnds() const override { return true; }

private:
    // The mixer's channel-finished hook (audio thread).
    static void channelFinished(int channel);
    int channelOf(int id);

    std::mutex mutex_;  // channel <-> id maps; the hook reads them
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> idToChannel_;
    std::map<int, int> channelToId_;
    bool open_ = false;
};

}  // namespace eng
