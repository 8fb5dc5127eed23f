// The rune screen with 100 runes: opening it (grid, sockets and both stat panels) and one tab
// switch (the tab laid out from the runes in memory, the cells still showing their rune kept).
// The counter "of_frame" is the time as a share of one 60-Hz frame (16.7 ms); a single action's
// target is 4 ms (0.24 of a frame).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "screens/runes/PopupRune.h"
#include "ui/C_Button.h"

namespace {

struct World : BenchScreen {
    World() {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_rune_01.plist");
        C_DATA_MANAGER::getInstance()->setStoneInventoryMax(50);
        addRunes(100);
        // One worn rune of each colour fills the five sockets.
        for (int type = 1; type <= 5; ++type) {
            C_STONE* r = C_STONE_MGR::getInstance()->getStone(type - 1);
            r->isEquipment = true;
            r->saveStone(false);
        }
        C_STONE_MGR::getInstance()->loadStoneData(0);
    }
    PopupRune* open() {
        auto* screen = dynamic_cast<PopupRune*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_RUNE));
        screen->showPopup(scene);
        return screen;
    }
};

void shareOfFrame(benchmark::State& state) { BenchScreen::shareOfFrame(state); }

void BM_OpenRuneScreenWith100Runes(benchmark::State& state) {
    World w;
    // Closing frees the rune list; the next opening reads it from the records again.
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, false);
}
BENCHMARK(BM_OpenRuneScreenWith100Runes)->Unit(benchmark::kMillisecond);

void BM_SwitchRuneTab(benchmark::State& state) {
    World w;
    PopupRune* screen = w.open();
    int tab = 0;
    for (auto _ : state) {
        tab = tab == 0 ? 3 : 0;
        screen->getTabButton(tab)->releaseUpEvent();
        BenchScreen::settle(state);
    }
    shareOfFrame(state);
}
BENCHMARK(BM_SwitchRuneTab)->Unit(benchmark::kMillisecond);

}  // namespace
