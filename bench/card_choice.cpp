// The in-battle card choice: the draw of an offer (three cards among 40 owned; one card when a
// single one is owned, its grade and type rolled until they meet it), and opening the whole
// choice (draw, three faces, slide-in) with its first frame. The counter "of_frame" is the time
// as a share of one 60-Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "screens/growth/C_CARD_GRADE.h"
#include "screens/growth/PopupCardSelect.h"

namespace {

struct World : BenchScreen {
    World() {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_card_01.plist");
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        dm->setUILayer(scene);
        dm->resetSelectCardCount();
    }
    ~World() { C_DATA_MANAGER::getInstance()->setUILayer(nullptr); }
    // Every card at level 1 (the first run's cards), or only the last legendary card, the one a
    // roll meets least often.
    static void own(bool all) {
        for (int g = 0; g < C_CARD_GRADE::kGrades; ++g)
            for (int t = 0; t < C_CARD_GRADE::of(g).cards; ++t) C_CARD_GRADE::setLevel(g, t, all ? 1 : 0);
        if (!all) C_CARD_GRADE::setLevel(3, C_CARD_GRADE::of(3).cards - 1, 1);
    }
    PopupCardSelect* open() {
        auto* p = dynamic_cast<PopupCardSelect*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CARD_SELECT));
        p->showPopup(scene);
        return p;
    }
};

// The offer's draw alone, as the opening runs it: card after card until three are drawn or
// none is left to offer.
void drawOffer(benchmark::State& state, bool all) {
    World w;
    World::own(all);
    PopupCardSelect* p = w.open();
    for (auto _ : state) {
        int drawn = 0;
        while (drawn < PopupCardSelect::kOffer && p->setCard(drawn)) ++drawn;
        benchmark::DoNotOptimize(drawn);
    }
    BenchScreen::shareOfFrame(state);
}

void BM_CardDrawFortyOwned(benchmark::State& state) { drawOffer(state, true); }
BENCHMARK(BM_CardDrawFortyOwned);

void BM_CardDrawOneEligible(benchmark::State& state) { drawOffer(state, false); }
BENCHMARK(BM_CardDrawOneEligible);

void BM_OpenCardChoiceAndFirstFrame(benchmark::State& state) {
    World w;
    World::own(true);
    BenchScreen::timeOpenings(state, [&] { return w.open(); }, true);
}
BENCHMARK(BM_OpenCardChoiceAndFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
