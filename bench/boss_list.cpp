// The boss list: opening it (the frame, five lists with their 29 rows, the tabs, the timer and
// the currency bar), one frame of the open list (its per-frame currency labels and the refill
// timer's tick, update and offscreen render) and one frame while the boss-stage tab is dragged,
// as shares of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include "bench/BenchScreens.h"
#include "engine/ui/ScrollView.h"
#include "screens/boss/PopupBoss.h"

using namespace eng;

namespace {

struct World : BenchScreens {
    World() {
        // The tabs' guide boxes stay shut: they are not the list.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
        C_DATA_MANAGER::getInstance()->setBgLayer(hub);
    }
    ~World() {
        C_POPUP_MGR::getInstance()->deleteAll();
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
    }
    PopupBoss* openList() {
        auto* l = open<PopupBoss>(C_POPUP_MGR::POPUP_BOSS);
        l->setTab(0);
        C_POPUP_MGR::getInstance()->setCheckPopup(l);
        return l;
    }
};

}  // namespace

static void BM_BossListOpen(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        PopupBoss* l = w.openList();
        state.PauseTiming();
        benchmark::DoNotOptimize(l->getRaidCell(2));
        C_POPUP_MGR::getInstance()->deletePopup(l);
        Director::getInstance()->step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BossListOpen)->Unit(benchmark::kMillisecond);

// One frame of the list standing open: the labels rewritten, the timer ticking once a second.
static void BM_BossListFrame(benchmark::State& state) {
    World w;
    w.openList();
    BenchScreens::timeFrames(state);
}
BENCHMARK(BM_BossListFrame)->Unit(benchmark::kMillisecond);

// One frame while the boss-stage tab's twenty rows move under the finger.
static void BM_BossListDragFrame(benchmark::State& state) {
    World w;
    PopupBoss* l = w.openList();
    BenchScreens::timeScrollFrames(state, l->getList(0));
}
BENCHMARK(BM_BossListDragFrame)->Unit(benchmark::kMillisecond);
