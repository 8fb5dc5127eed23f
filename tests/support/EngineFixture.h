#pragma once
// Shared test fixture: a fresh director, a fresh temporary writable folder, a pinned clock and a
// locked seed for every test; helpers to step frames.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs n fixed frames of 1/60 s.
    void step(int n = 1);
    // From now on each frame starts only once the scripted server has answered every request
    // sent before it, and those answers (and the requests they send in turn) are handed to the
    // game between the frames, as the command channel's settle does. A reply then lands at the
    // same point of the game however loaded the machine is: a reply's handler may roll the
    // game's dice or open a box, so one landing a frame earlier or later changes what follows.
    // A test whose server holds an answer back turns this off while it does.
    void answerBeforeEachFrame(bool on = true) { answerBeforeEachFrame_ = on; }
    void advance(double seconds);
    // Steps frames until `done` holds, for sockets and servers that work on their own threads:
    // false after `seconds` of real time (a fail-safe, stretched for the sanitizer build).
    bool stepUntil(const std::function<bool()>& done, double seconds = 10);
    // Steps frames for `seconds` of real time whatever happens (to show that nothing arrives).
    void stepFor(double seconds);
    // Runs a scene and applies it (one frame).
    eng::Scene* runScene();
    std::string writable() const { return writable_; }
    static std::string sourceDir() { return testing_support::sourceDir(); }

private:
    void handOverReplies();
    std::string writable_;
    bool answerBeforeEachFrame_ = false;
};

// A fresh temporary folder, removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace testing_support
