// The boot road of a returning player, headless, from the launch to the running hub: title with
// its atlas loads, the tap to play, the loading scene and the hub's start-up, as the fixed 60 Hz
// step runs them. Reports the frames simulated per wall second and the wall time of the road.
// Also the launch alone, as the game starts: the data-set check, the launch and the title up to
// its first frame, in wall time, the frame thread's CPU time and the whole process's CPU time (the
// data set is parsed on helper threads too).
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>

#include "app/LaunchHandler.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/InputInjector.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/visuals/TextureCache.h"
#include "engine/visuals/VisualCaches.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameSingletons.h"

namespace {

const std::string kData = std::string(THORNWICK_SOURCE_DIR) + "/data";

// A save of a player past the tutorial: a name, the first-run marker, the tutorial done.
void storeReturningPlayer() {
    C_JSON_MGR* s = C_JSON_MGR::init();
    s->readJson(false);
    s->setBoolForKey("is_name", true, false);
    s->setBoolForKey("is_intro_tutorial", true, false);
    s->setBoolForKey("first", true, true);
    C_JSON_MGR::release();
}

// A fresh engine over `writable` with a scripted server answering "1" and a returning player's save.
void startReturningPlayer(const std::string& writable) {
    eng::Director::resetInstance();
    eng::resetVisualCaches();
    testing_support::dropGameSingletons();
    auto* fu = eng::FileUtils::getInstance();
    fu->setWritablePath(writable);
    fu->setResourceRoot(kData);
    C_SETTINGS::init()->resetOverrides();
    eng::HttpClient::destroyInstance();
    auto server = std::make_shared<eng::FakeTransport>();
    server->addReply("", 200, "1");
    eng::HttpClient::setDefaultTransport(server);
    storeReturningPlayer();
}

// Lets the loaders finish, then drops the launched game and the scripted server.
void closeLaunch(std::unique_ptr<LaunchHandler>& app) {
    eng::TextureCache::getInstance()->waitForLoaderIdle();
    eng::Director::resetInstance();
    app.reset();
    testing_support::dropGameSingletons();
    eng::HttpClient::destroyInstance();
    eng::HttpClient::setDefaultTransport(nullptr);
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool titleRuns() {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    return s && !s->getChildren().empty() && s->getChildren().front()->getName() == "C_MAINLOADING";
}

bool hubRuns() {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* s = d->getRunningScene();
    return s && !d->isTransitionRunning() && !s->getChildren().empty() &&
           s->getChildren().front()->className() == "LOBBY_SCENE_01";
}

void frame() {
    eng::TextureCache::getInstance()->waitForLoaderIdle();
    eng::Director::getInstance()->step(1.0f / 60.0f);
}

}  // namespace

static void BM_BootRoadToHub(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    double frames = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir dir;
        startReturningPlayer(dir.path());
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        eng::Director::getInstance()->getView().setFrameSize({1024, 576});
        auto app = std::make_unique<LaunchHandler>();
        app->initGLContextAttrs();
        app->applicationDidFinishLaunching();
        int n = 0;
        // The title is ready after its loads; a tap then plays (taps before do nothing).
        for (; n < 60 * 30 && !hubRuns(); ++n) {
            if (n % 30 == 29) eng::InputInjector::tap({240, 135});
            frame();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += n;
        if (!hubRuns()) state.SkipWithError("the hub did not start within 30 s of game time");

        state.PauseTiming();
        closeLaunch(app);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["frames_per_wall_s"] = frames / wall;
    state.counters["road_wall_s"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BootRoadToHub)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_LaunchToTitleFirstFrame(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    double processCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir dir;
        startReturningPlayer(dir.path());
        state.ResumeTiming();

        const double cpuStart = processCpuSeconds();
        eng::Director::getInstance()->getView().setFrameSize({1024, 576});
        auto app = std::make_unique<LaunchHandler>();
        std::string error;
        if (!app->checkResources(error)) state.SkipWithError(error.c_str());
        app->initGLContextAttrs();
        app->applicationDidFinishLaunching();
        for (int n = 0; n < 600 && !titleRuns(); ++n) eng::Director::getInstance()->step(1.0f / 60.0f);
        eng::Director::getInstance()->step(1.0f / 60.0f);
        if (!titleRuns()) state.SkipWithError("the title did not come up");
        processCpu += processCpuSeconds() - cpuStart;

        state.PauseTiming();
        closeLaunch(app);
        state.ResumeTiming();
    }
    state.counters["of_frame"] =
        benchmark::Counter(1.0 / 60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["process_cpu_ms"] = benchmark::Counter(processCpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaunchToTitleFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
