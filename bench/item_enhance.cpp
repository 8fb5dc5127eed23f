// One enhancement from the enhancement screen over an inventory of 200 items: the press (the
// rolls spent and written, the item enhanced and saved, the stats rebuilt); the frames until the
// result shows run untimed between presses. The counter "of_frame" is the time as a share of one
// 60-Hz frame (16.7 ms); a single action's target is 4 ms (0.24 of a frame).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/PopupItemUpgrade.h"
#include "ui/C_Button.h"

namespace {

// Past the enhancement's completion delay (1 s), when the result is shown and the button works again.
constexpr int kFramesToTheResult = 70;

struct World : BenchScreen {
    World() {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        dm->setInventoryMax(0, 200 - dm->getInventoryMax(0));
        addItems(200);
    }
    PopupItemUpgrade* open(int unique) {
        C_ITEM_MGR::getInstance()->setSelectItemNum(unique);
        auto* p = dynamic_cast<PopupItemUpgrade*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_ITEM_UPGRADE));
        p->showPopup(scene);
        return p;
    }
    // Enough rolls for any attempt, and the item back at +0 so it never reaches the maximum.
    static void prepare(int unique) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        dm->addEnhanceRoll(1e6 - dm->getEnhanceRoll(), false);
        if (C_ITEM* it = C_ITEM_MGR::getInstance()->getItemFromUniqueNum(unique)) {
            it->nEnhance = 0;
            it->saveItem(0, false);
        }
    }
};

constexpr int kItem = 8;  // a weapon of the inventory

void BM_EnhanceOneItemOf200(benchmark::State& state) {
    World w;
    PopupItemUpgrade* p = w.open(kItem);
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World::prepare(kItem);
        state.ResumeTiming();
        p->getEnhanceButton()->releaseUpEvent();
        state.PauseTiming();
        spent += 1e6 - C_DATA_MANAGER::getInstance()->getEnhanceRoll();
        for (int i = 0; i < kFramesToTheResult; ++i) eng::Director::getInstance()->step(kBenchFrame);
        state.ResumeTiming();
    }
    // The rolls each press spent: the attempt was made every time.
    state.counters["rolls_per_press"] = spent / static_cast<double>(state.iterations());
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_EnhanceOneItemOf200)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
