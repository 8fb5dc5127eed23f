// The artifact screen: opening it (five lists, 108 level rows with their skeletons) and its
// first frame, and one frame of the open screen (its amounts are rewritten every frame). The
// counter "of_frame" is the time as a share of one 60-Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "screens/growth/PopupArtifact.h"

namespace {

constexpr double kFrame = kBenchFrame;

struct World : BenchScreen {
    World() {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_sample_02.plist");
        C_DATA_MANAGER::getInstance()->addSoulStone(123456789, false);
    }
    PopupArtifact* open() {
        auto* screen = dynamic_cast<PopupArtifact*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_ARTIFACT));
        screen->showPopup(scene);
        return screen;
    }
};

void BM_OpenArtifactScreen(benchmark::State& state) {
    World w;
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, true);
}
BENCHMARK(BM_OpenArtifactScreen)->Unit(benchmark::kMillisecond);

void BM_FrameOfTheOpenArtifactScreen(benchmark::State& state) {
    World w;
    w.open();
    eng::Director::getInstance()->step(kFrame);
    for (auto _ : state) eng::Director::getInstance()->step(kFrame);
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_FrameOfTheOpenArtifactScreen)->Unit(benchmark::kMillisecond);

}  // namespace
