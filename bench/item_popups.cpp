// The windowed equipment popup over an inventory of 150 items and 50 runes: building it (frame,
// stats board, both pages), and one item-tab change (the 150 item places and the 50 rune places
// rebuilt, the item manager loaded twice). Times are given as a share of one 60-Hz frame.
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "screens/equipment/PopupEquipment.h"
#include "ui/C_Button.h"

namespace {

struct World : BenchScreen {
    World() {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        // The tutorials of the pages are seen: nothing opens over the popup.
        dm->setIsTutorialPop(true, 8);
        dm->setIsTutorialPop(true, 30);
        addItems(150);
        addRunes(50);
    }
    PopupEquipment* open() {
        auto* p = dynamic_cast<PopupEquipment*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIPMENT));
        p->showPopup(scene);
        return p;
    }
};

void BM_BuildOlderEquipmentPopup(benchmark::State& state) {
    World w;
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, false);
}
BENCHMARK(BM_BuildOlderEquipmentPopup)->Unit(benchmark::kMillisecond);

void BM_ChangeItemTab(benchmark::State& state) {
    World w;
    PopupEquipment* p = w.open();
    int tab = 0;
    for (auto _ : state) {
        tab = tab == 4 ? 5 : 4;  // tabs 4..12 list everything: a full list every time
        p->getItemTab(tab)->releaseUpEvent();
    }
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_ChangeItemTab)->Unit(benchmark::kMillisecond);

}  // namespace
