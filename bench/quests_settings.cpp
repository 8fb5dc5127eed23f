// The missions screen and the options screen: building the missions screen with its 19 story and
// 5 daily cells, and one frame (update and offscreen render) with the options screen open, whose
// 24 captions are set again every frame, as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScreens.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "screens/quests/PopupMission.h"
#include "screens/settings/PopupOption.h"

using namespace eng;

namespace {
struct World : BenchScreens {
    World() {
        // A player's quest state: every line at its first step.
        for (int q = 0; q < 20; ++q) C_DATA_MANAGER::getInstance()->setQuest_Story_Level(q, 1, false);
    }
    ~World() { C_QUEST_MGR::release(); }
};
}  // namespace

static void BM_MissionsBuild24Cells(benchmark::State& state) {
    World w;
    C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
    for (auto _ : state) {
        auto* m = w.open<PopupMission>(C_POPUP_MGR::POPUP_MISSION);
        state.PauseTiming();
        benchmark::DoNotOptimize(m->getStoryCell(18));
        mgr->deletePopup(m);
        Director::getInstance()->step(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["cells"] = PopupMission::kStoryCells + PopupMission::kDailyCells;
}
BENCHMARK(BM_MissionsBuild24Cells)->Unit(benchmark::kMillisecond);

static void BM_OptionsFrame(benchmark::State& state) {
    World w;
    w.open<PopupOption>(C_POPUP_MGR::POPUP_OPTION);
    BenchScreens::timeFrames(state);
}
BENCHMARK(BM_OptionsFrame)->Unit(benchmark::kMillisecond);
