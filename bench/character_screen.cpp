// The character screen: opening it (both pages: 36 skill cells, 54 flash skeletons, two
// previews, six skin cells), one frame while an add button is held (a step, with its full
// recalculation of the hero, comes every tenth of a second), and that step alone. The counter
// "of_frame" is the time as a share of one 60-Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "core/C_SPINE_MGR.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "screens/growth/PopupCharacter.h"
#include "ui/C_Button.h"

namespace {

constexpr double kFrame = kBenchFrame;

struct World : BenchScreen {
    World() {
        for (const char* page : {"ui/plist/thornwick_sample_02.plist", "ui/plist/thornwick_character_01.plist"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
        // The hub loads the hero and skin skeletons before any screen opens.
        C_SPINE_MGR* spine = C_SPINE_MGR::init();
        spine->loadSpineDataByCharacter();
        spine->loadSpineDataBySkin();
        C_DATA_MANAGER::getInstance()->setCharacterStatPoint(0, 1000000);
    }
    ~World() {
        C_POPUP_MGR::getInstance()->deleteAll();
        C_SKIN_MGR::release();
        C_SPINE_MGR::release();
    }
    PopupCharacter* open() {
        auto* screen = dynamic_cast<PopupCharacter*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CHARACTER));
        screen->showPopup(scene);
        return screen;
    }
};

void shareOfFrame(benchmark::State& state) { BenchScreen::shareOfFrame(state); }

void BM_OpenCharacterScreen(benchmark::State& state) {
    World w;
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, true);
}
BENCHMARK(BM_OpenCharacterScreen)->Unit(benchmark::kMillisecond);

void BM_FrameWhileHoldingAnAdd(benchmark::State& state) {
    World w;
    PopupCharacter* screen = w.open();
    eng::Director::getInstance()->step(kFrame);
    screen->getAddButton(0, 0)->pushDownEvent();
    for (auto _ : state) eng::Director::getInstance()->step(kFrame);
    screen->getAddButton(0, 0)->releaseUpEvent();
    shareOfFrame(state);
}
BENCHMARK(BM_FrameWhileHoldingAnAdd)->Unit(benchmark::kMillisecond);

void BM_OneHeldAddStep(benchmark::State& state) {
    World w;
    PopupCharacter* screen = w.open();
    eng::Director::getInstance()->step(kFrame);
    for (auto _ : state) screen->autoAddStat01(0.1f);
    shareOfFrame(state);
}
BENCHMARK(BM_OneHeldAddStep)->Unit(benchmark::kMillisecond);

}  // namespace
