// The second hub's costs against the 16.7 ms a frame may take: its start-up (the layer's whole
// init, with the managers, the backdrop, the hero and pets, both bars, the schedules and the
// check that reads all 88 table files) and one frame of the running hub with the dressed hero,
// five pets and both clouds drifting, through the director's whole step. `share` is the part of
// 16.7 ms (0.01 = 1 %).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchGame.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "scenes/hub/MainScene.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace {
constexpr float kFrame = 1.0f / 60;

void selectFivePets() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (int p = 0; p < 16; ++p) dm->setPetSelectBtn(p, p < 5, false);
}
}  // namespace

static void BM_HubStartUp(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    bench_game::startManagers(dir.path());
    selectFivePets();
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    double built = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MainScene* hub = MainScene::create();
        built += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(hub);
        state.PauseTiming();
        // Each hub leaves its chat window and registrations: cleared between the runs.
        C_POPUP_MGR::init()->deleteAll();
        eng::Director::getInstance()->step(kFrame);
        state.ResumeTiming();
    }
    if (state.iterations() > 0) state.counters["share"] = built / static_cast<double>(state.iterations()) / kFrame;
    bench_game::stopManagers();
}
BENCHMARK(BM_HubStartUp)->Unit(benchmark::kMillisecond);

static void BM_HubFrame(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    bench_game::startManagers(dir.path());
    selectFivePets();
    eng::Scene* scene = MainScene::createScene();
    auto* hub = dynamic_cast<MainScene*>(scene->getChildByName("MainScene"));
    eng::Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 60; ++i) eng::Director::getInstance()->step(kFrame);
    hub->setFog(0);
    double stepped = 0;
    int frame = 0;
    for (auto _ : state) {
        // A cloud crosses in 50..59 s: a fresh pair keeps both in the sky.
        if (++frame % 1800 == 0) {
            state.PauseTiming();
            hub->setFog(0);
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        eng::Director::getInstance()->step(kFrame);
        stepped += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["pets"] = hub->getSelectedPetCount();
    if (state.iterations() > 0) state.counters["share"] = stepped / static_cast<double>(state.iterations()) / kFrame;
    bench_game::stopManagers();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMillisecond);
