// The endless climb: opening its setup (popup 49: the figures, the map picture, the difficulty
// row, the switches and potions) and the six-map selector (124), in ms; and one frame of an
// endless run at X3.0 (the VIP potion running) in its first tutorial run with the nine markers
// looping, through the director's whole step, as a share of the 16.7 ms a 60-Hz frame has.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchScreens.h"
#include "engine/core/Director.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "screens/boss/PopupInfinity.h"
#include "screens/stages/PopupMapSelect.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
constexpr float kFrame = 1.0f / 60;

template <class T>
void openAndClose(benchmark::State& state, int value) {
    BenchScreens w;
    for (auto _ : state) {
        T* p = w.open<T>(value);
        state.PauseTiming();
        benchmark::DoNotOptimize(p);
        C_POPUP_MGR::getInstance()->deletePopup(p);
        Director::getInstance()->step(kFrame);
        state.ResumeTiming();
    }
}
}  // namespace

static void BM_EndlessSetupOpen(benchmark::State& state) { openAndClose<PopupInfinity>(state, C_POPUP_MGR::POPUP_INFINITY); }
BENCHMARK(BM_EndlessSetupOpen)->Unit(benchmark::kMillisecond);

static void BM_MapSelectorOpen(benchmark::State& state) { openAndClose<PopupMapSelect>(state, C_POPUP_MGR::POPUP_MAP_SELECT); }
BENCHMARK(BM_MapSelectorOpen)->Unit(benchmark::kMillisecond);

static void BM_EndlessRunFrameWithMarkers(benchmark::State& state) {
    LogCapture::instance().setEcho(false);
    LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    bench_game::startManagers(dir.path());
    for (const char* page : {"ui/plist/thornwick_sample_02.plist", "ui/plist/thornwick_equip_02.plist"})
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setIsTutorialPop(false, 6);
    dm->setIsVip(true);
    dm->setVipTime(dm->getServerTime() + 3600);
    dm->setGameSpeed(2.0f);
    // The guide's box would take the run away after its first tap; here it stays shut.
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
    Scene* scene = BATTLE_SCENE::scene();
    auto* run = dynamic_cast<BATTLE_SCENE*>(scene->getChildren().front());
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    for (int i = 0; i < 60 * 2; ++i) d->step(kFrame);
    for (auto _ : state) d->step(kFrame);
    int markers = 0;
    for (int k = 0; k < 6; ++k) markers += run->getPotionMarker(k) && run->getPotionMarker(k)->isVisible();
    for (int s = 0; s < 3; ++s) markers += run->getSkillMarker(s) && run->getSkillMarker(s)->isVisible();
    state.counters["markers"] = markers;
    state.counters["speed"] = run->getShownSpeed();
    run->gameOver(run);
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
    bench_game::stopManagers();
}
BENCHMARK(BM_EndlessRunFrameWithMarkers)->Unit(benchmark::kMicrosecond);
