/*
 * Gives every test the same starting engine state and steps it in frames of 1/60 s. SetUp resets
 * the director, log, caches, clock and random seed and points the file layer at a new temporary
 * folder; TearDown undoes this and deletes the folder. step is the base of the other helpers,
 * which count frames, wait on a condition or run for real time, and it can first hand over pending
 * server replies.
 */
#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/visuals/VisualCaches.h"
#include "tests/support/BuildSpeed.h"

namespace testing_support {

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char tmpl[] = "/tmp/thornwick-test-XXXXXX";
    const char* made = mkdtemp(tmpl);
    path_ = made ? made : "/tmp/thornwick-test";
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(path_, ec);
}

void EngineFixture::SetUp() {
    eng::Director::resetInstance();
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().clear();
    char tmpl[] = "/tmp/thornwick-test-XXXXXX";
    const char* made = mkdtemp(tmpl);
    writable_ = made ? made : "/tmp/thornwick-test";
    auto* fu = eng::FileUtils::getInstance();
    fu->setWritablePath(writable_);
    fu->setResourceRoot(sourceDir() + "/data");
    fu->setSearchPaths({});
    eng::resetVisualCaches();
    eng::Clock::instance().resetVirtual();
    // Code that asks for the time gets this moment on every run, so date-dependent results repeat.
    eng::Clock::instance().pin(1767225600);  // 2026-01-01 00:00:00 UTC
    eng::lockRandomSeed(1);
    eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    answerBeforeEachFrame_ = false;
}

void EngineFixture::TearDown() {
    eng::Director::resetInstance();
    eng::resetVisualCaches();
    eng::unlockRandomSeed();
    eng::Clock::instance().unpin();
    std::error_code ec;
    std::filesystem::remove_all(writable_, ec);
}

void EngineFixture::step(int n) {
    for (int i = 0; i < n; ++i) {
        if (answerBeforeEachFrame_) handOverReplies();
        eng::Director::getInstance()->step(1.0f / 60.0f);
    }
}

void EngineFixture::handOverReplies() {
    // The scripted server answers at once: the limit is a fail-safe, never the wait itself. The
    // queue is emptied too, so an answer the worker posts just after a drain is not left for the
    // frame's own drain (after the frame's timers have run).
    const auto limit = std::chrono::steady_clock::now() + scaledLimit(std::chrono::seconds(10));
    auto& queue = eng::MainQueue::instance();
    // Checks hasInstance first, so getInstance is not called when there is no client.
    auto unanswered = [] { return eng::HttpClient::hasInstance() && eng::HttpClient::getInstance()->unansweredCount() > 0; };
    for (;;) {
        while (unanswered() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        // Leaves only when nothing is unanswered and the queue is empty. Handlers run by the drain
        // may send new requests, so the loop then waits for those too.
        if (queue.pending() == 0 || std::chrono::steady_clock::now() >= limit) return;
        queue.drain();
    }
}

// Rounds to whole frames: 0.5 s runs 30.
void EngineFixture::advance(double seconds) { step(static_cast<int>(seconds * 60.0 + 0.5)); }

// The condition is tested before the first frame, so none runs if it already holds. The default 10
// s becomes 40 s in the sanitizer build.
bool EngineFixture::stepUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * kBuildSlowdown);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step(1);
        // Gives other threads real time to work. A round advances the game by 1/60 s but may take
        // little more than a millisecond, so game time can run ahead of real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Not stretched for slow builds, because here the time is the length of the watch and not a
// fail-safe.
void EngineFixture::stepFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() <= end) {
        step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

eng::Scene* EngineFixture::runScene() {
    auto* s = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(s);
    step(1);
    return s;
}

}  // namespace testing_support
