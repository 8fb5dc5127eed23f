// The equipment screen with a full grid of 200 items: opening it, one equip (the save written,
// the worn row, grid and stats brought up to date), a tab switch, one sale from an item's detail,
// and one frame while the grid is dragged. The counter "of_frame" is the time as a share of one
// 60-Hz frame (16.7 ms); a single action's target is 4 ms (0.24 of a frame).
#include <benchmark/benchmark.h>

#include "bench/BenchLog.h"
#include "bench/BenchScreen.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollView.h"
#include "screens/equipment/PopupEquip.h"

namespace {

// A detail that only carries the result tag back to the screen.
class Reporter : public Custom_Pop {};

struct World : BenchScreen {
    World() {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_EQUIP_ITEM, [] { return eng::createWithInit<Reporter>(); });
        C_DATA_MANAGER::getInstance()->setInventoryMax(0, 50);
        addItems(200);
    }
    ~World() { C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_EQUIP_ITEM, nullptr); }
    PopupEquip* open() {
        auto* screen = dynamic_cast<PopupEquip*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIP));
        screen->showPopup(scene);
        return screen;
    }
};

void shareOfFrame(benchmark::State& state) { BenchScreen::shareOfFrame(state); }

// Arg 1 over a log at the game's limit (every line then drops the oldest), as late in a session.
void BM_OpenEquipScreenWith200Items(benchmark::State& state) {
    World w;
    if (state.range(0) == 1) bench::fillLogToItsLimit();
    state.SetLabel(state.range(0) == 1 ? "full log" : "short log");
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, false);
}
BENCHMARK(BM_OpenEquipScreenWith200Items)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EquipOneItemOf200(benchmark::State& state) {
    World w;
    PopupEquip* screen = w.open();
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Two rings take turns, so every round takes a worn piece off and puts another on.
        C_ITEM_MGR::getInstance()->setSelectItemNum(next % 2 ? 5 : 13);
        ++next;
        Custom_Pop* child = C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIP_ITEM);
        child->showPopup(w.scene);
        child->setTagNum(21);
        state.ResumeTiming();
        screen->popCallback_Ok(child);
    }
    shareOfFrame(state);
}
BENCHMARK(BM_EquipOneItemOf200)->Unit(benchmark::kMillisecond);

void BM_SwitchEquipTab(benchmark::State& state) {
    World w;
    PopupEquip* screen = w.open();
    int tab = 0;
    for (auto _ : state) {
        // What a tab's button does.
        tab = (tab + 1) % 4;
        screen->switchTab(tab);
    }
    shareOfFrame(state);
}
BENCHMARK(BM_SwitchEquipTab)->Unit(benchmark::kMillisecond);

void BM_SellOneItemOf200(benchmark::State& state) {
    World w;
    PopupEquip* screen = w.open();
    int next = 200;
    for (auto _ : state) {
        state.PauseTiming();
        C_ITEM* item = nullptr;
        while (next > 0 && (!item || item->isEquipment || !item->isSale))
            item = C_ITEM_MGR::getInstance()->getItemFromUniqueNum(next--);
        if (!item) {
            state.SkipWithError("no item left to sell");
            break;
        }
        C_ITEM_MGR::getInstance()->setSelectItemNum(item->nUniqueNum);
        Custom_Pop* child = C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIP_ITEM);
        child->showPopup(w.scene);
        child->setTagNum(14);
        state.ResumeTiming();
        screen->popCallback_Ok(child);
    }
    shareOfFrame(state);
}
BENCHMARK(BM_SellOneItemOf200)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_FrameWhileDraggingTheGrid(benchmark::State& state) {
    World w;
    PopupEquip* screen = w.open();
    eng::Director::getInstance()->step(kBenchFrame);
    const eng::Vec2 centre = eng::InputInjector::centreOf(screen->getGrid());
    eng::InputInjector::down(1, centre);
    eng::Director::getInstance()->step(kBenchFrame);
    float dy = 0;
    for (auto _ : state) {
        dy = dy > 60 ? -60 : dy + 3;
        eng::InputInjector::move(1, centre + eng::Vec2(0, dy));
        eng::Director::getInstance()->step(kBenchFrame);
    }
    eng::InputInjector::up(1, centre);
    shareOfFrame(state);
}
BENCHMARK(BM_FrameWhileDraggingTheGrid)->Unit(benchmark::kMillisecond);

}  // namespace
