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
    std::string writable_;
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
