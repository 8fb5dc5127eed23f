// The card collection: opening it (four tier grids, 40 card cells with their copy bars, the tab
// badges' 0.1-s refresh) and its first frame, and one frame of the open screen. The counter
// "of_frame" is the time as a share of one 60-Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "screens/growth/C_CARD_GRADE.h"
#include "screens/growth/PopupCard.h"

namespace {

constexpr double kFrame = kBenchFrame;

struct World : BenchScreen {
    eng::Layer* lobby = nullptr;
    World() {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_card_01.plist");
        // Every card owned at level 1, common card 0 ready to raise, so one badge is lit.
        for (int g = 0; g < 4; ++g)
            for (int t = 0; t < C_CARD_GRADE::of(g).cards; ++t) C_CARD_GRADE::setLevel(g, t, 1);
        C_DATA_MANAGER::getInstance()->setCard_Common_Value_Max(0, 5);
        lobby = eng::Layer::create();
        scene->addChild(lobby);
        C_POPUP_MGR::getInstance()->setLobbyLayer(lobby);
    }
    ~World() { C_POPUP_MGR::getInstance()->setLobbyLayer(nullptr); }
    PopupCard* open() {
        auto* screen = dynamic_cast<PopupCard*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CARD));
        screen->showPopup(scene);
        return screen;
    }
};

void BM_OpenCardCollection(benchmark::State& state) {
    World w;
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, true);
}
BENCHMARK(BM_OpenCardCollection)->Unit(benchmark::kMillisecond);

// Six frames cover one badge refresh (every 0.1 s), so this is the open screen's mean frame.
void BM_FrameOfTheOpenCardCollection(benchmark::State& state) {
    World w;
    w.open();
    eng::Director::getInstance()->step(kFrame);
    for (auto _ : state) eng::Director::getInstance()->step(kFrame);
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_FrameOfTheOpenCardCollection)->Unit(benchmark::kMillisecond);

}  // namespace
