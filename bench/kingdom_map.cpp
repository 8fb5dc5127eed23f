// The kingdom map: building it (the 440 stage buttons with their flags and numbers, the 22
// pictures of the five maps, the tabs and the counters) with the frame that shows it, and one
// frame while map 1 scrolls under the finger. The counter "of_frame" is the time as a share of
// one 60-Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "screens/maps/PopupKingdom.h"

namespace {

struct World : BenchScreen {
    World() {
        for (const char* page : {"ui/plist/thornwick_sample_02.plist", "ui/plist/thornwick_enter_result.plist"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
        // Halfway along map 1: half the stages lit, the marker in the middle of the map.
        C_DATA_MANAGER::getInstance()->setKingdomStageNum(120);
        C_DATA_MANAGER::getInstance()->setIsKingdomStageNumChange(false);
    }
    PopupKingdom* open() {
        auto* screen = dynamic_cast<PopupKingdom*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_KINGDOM));
        screen->showPopup(scene);
        return screen;
    }
};

void BM_OpenKingdomMap(benchmark::State& state) {
    World w;
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, true);
}
BENCHMARK(BM_OpenKingdomMap)->Unit(benchmark::kMillisecond);

void BM_FrameWhileMapOneScrolls(benchmark::State& state) {
    World w;
    PopupKingdom* screen = w.open();
    eng::ui::ScrollView* map = screen->getMaps().getView(0);
    float percent = 0;
    for (auto _ : state) {
        percent = percent >= 100 ? 0 : percent + 1;
        map->scrollToPercentVertical(percent, 0.5f, true);
        eng::Director::getInstance()->step(kBenchFrame);
    }
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_FrameWhileMapOneScrolls)->Unit(benchmark::kMillisecond);

}  // namespace
