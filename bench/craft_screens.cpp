// The smithy over a full inventory of 200 items: opening it (header, both sides, the 200
// places, the 37 recipe rows and the material grid), and one category switch (the list of 200
// laid out again from the items in memory, the materials laid out again and every recipe row
// re-decided). Times are given as a share of one 60-Hz frame; a single action's target is 4 ms
// (0.24 of a frame).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "screens/craft/PopupForge.h"
#include "ui/C_Button.h"

namespace {

struct World : BenchScreen {
    World() {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        // The smithy's tutorials are seen: nothing opens over it.
        dm->setIsTutorialPop(true, 14);
        dm->setIsTutorialPop(true, 31);
        dm->setInventoryMax(0, 200 - dm->getInventoryMax(0));
        for (int m = 1; m <= 20; ++m) dm->setGroceryValue(m, 100);
        addItems(200);
    }
    PopupForge* open() {
        auto* p = dynamic_cast<PopupForge*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_FORGE));
        p->showPopup(scene);
        return p;
    }
};

void BM_OpenSmithy(benchmark::State& state) {
    World w;
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, false);
}
BENCHMARK(BM_OpenSmithy)->Unit(benchmark::kMillisecond);

void BM_SwitchSmithyCategory(benchmark::State& state) {
    World w;
    PopupForge* p = w.open();
    int category = 0;
    for (auto _ : state) {
        category = category == 4 ? 5 : 4;  // categories 4..12 list everything: 200 cells every time
        p->getCategoryButton(category)->releaseUpEvent();
        BenchScreen::settle(state);
    }
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_SwitchSmithyCategory)->Unit(benchmark::kMillisecond);

// The worst switch: round the part categories (all, weapons, armour, accessories), so the list
// changes its items every time and each switch reads the records of the items it did not hold.
void BM_SwitchSmithyPartCategory(benchmark::State& state) {
    World w;
    PopupForge* p = w.open();
    int category = 0;
    for (auto _ : state) {
        category = (category + 1) % 4;
        p->getCategoryButton(category)->releaseUpEvent();
        BenchScreen::settle(state);
    }
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_SwitchSmithyPartCategory)->Unit(benchmark::kMillisecond);

}  // namespace
