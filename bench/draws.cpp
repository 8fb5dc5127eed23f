// The draw shop and the draw result: opening the shop (10 box skeletons, 20 emitters, 44 draw and
// free buttons built, its first frame), one paid draw of ten (the price spent, the ten items made
// and saved, the result with its boxes built), and one frame of ten open boxes, updated and
// rendered offscreen. The counter "of_frame" is the time as a share of one 60-Hz frame (16.7 ms);
// a single action's target is 4 ms (0.24 of a frame).
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "screens/craft/PopupItemGacha.h"
#include "screens/craft/PopupItemGachaAni.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "ui/C_Button.h"

namespace {

struct World : BenchScreen {
    World() {
        for (const char* page : {"ui/plist/thornwick_gacha_01.plist", "ui/plist/thornwick_gacha_02.plist",
                                 "ui/plist/thornwick_sample_02.plist", "ui/plist/thornwick_shop_01.plist"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
    }
    ~World() {
        C_COSTUME_MGR::release();
        C_SPINE_MGR::release();
    }
    Custom_Pop* open(int value) {
        Custom_Pop* p = C_POPUP_MGR::getInstance()->createPopup(value);
        p->showPopup(scene);
        return p;
    }
};

void BM_OpenDrawShopAndFirstFrame(benchmark::State& state) {
    World w;
    BenchScreen::timeOpenings(state, [&] { return w.open(C_POPUP_MGR::POPUP_ITEM_GACHA); }, true);
}
BENCHMARK(BM_OpenDrawShopAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_DrawTenItemsForDiamonds(benchmark::State& state) {
    World w;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_JSON_MGR* json = C_JSON_MGR::getInstance();
    const int hero = dm->getCharacterType();
    dm->setInventoryMax(hero, 200 - dm->getInventoryMax(hero));
    auto* shop = dynamic_cast<PopupItemGacha*>(w.open(C_POPUP_MGR::POPUP_ITEM_GACHA));
    shop->setTab(1);
    C_Button* ten = shop->getDrawButton(1, PopupItemGacha::GOLD, PopupItemGacha::DIAMONDS, 10);
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every draw starts from an empty inventory and enough diamonds.
        for (int n = 1; n <= 200; ++n) json->setRemoveForKey(C_ITEM::recordKey(hero, n).c_str(), false);
        C_ITEM_MGR::getInstance()->loadItemData(hero, -1);
        dm->minDia(dm->getDia(), false);
        dm->addDia(100000, false);
        state.ResumeTiming();
        ten->releaseUpEvent();
        state.PauseTiming();
        made += static_cast<int>(C_ITEM_MGR::getInstance()->getItemArrary().size());
        C_POPUP_MGR::getInstance()->deletePopup(C_POPUP_MGR::getInstance()->getPopupList().back());
        eng::Director::getInstance()->step(kBenchFrame);
        state.ResumeTiming();
    }
    // The items each draw made: ten when it went through.
    state.counters["items_per_draw"] = made / static_cast<double>(state.iterations());
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_DrawTenItemsForDiamonds)->Unit(benchmark::kMillisecond);

void BM_FrameOfTenOpenBoxes(benchmark::State& state) {
    World w;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setGachaType(1);
    dm->setGachaGradeType(2);
    dm->setGachaValueType(10);
    auto* draw = dynamic_cast<PopupItemGachaAni*>(w.open(C_POPUP_MGR::POPUP_ITEM_GACHA_ANI));
    draw->skip();
    for (int i = 0; i < 150; ++i) eng::Director::getInstance()->step(kBenchFrame);  // past the fade-ins
    draw->setAllOpen();
    eng::Director::getInstance()->step(kBenchFrame);
    auto renderer = eng::SdlRenderer::createOffscreen(480, 270);
    eng::RenderService::instance().renderFrame(*renderer);  // uploads the textures once
    for (auto _ : state) {
        eng::Director::getInstance()->step(kBenchFrame);
        eng::RenderService::instance().renderFrame(*renderer);
    }
    state.counters["draw_calls"] = renderer->drawCalls();
    BenchScreen::shareOfFrame(state);
}
BENCHMARK(BM_FrameOfTenOpenBoxes)->Unit(benchmark::kMillisecond);

}  // namespace
