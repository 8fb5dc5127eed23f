#pragma once
#include "engine/audio/AudioBackend.h"

namespace eng {

// Headless and tests: plays nothing; the engine's clock ends sounds after their length.
class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool open() override { return true; }
    void close() override {}
    bool load(const std::string&) override { return true; }
    void unload(const std::string&) override {}
    bool start(int, const std::string&, bool, float) override { return true; }
    void stop(int) override {}
    void pause(int) override {}
    void resume(int) override {}
    void setVolume(int, float) override {}
    bool reportsEnds() const override { return false; }
};

}  // namespace eng
