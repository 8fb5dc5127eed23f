// Opening the shop (its 89 cells and rows built, the first frame) and one steady frame with its
// schedules running; one purchase (gold for diamonds, from its confirmation's press: the price
// spent, the gold paid and written, the reward shown); the random box of 20 items (its frame
// draws, saves and reports them). Each is to be read as a share of a 16.7 ms frame; a single
// action's target is 4 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/shop/PopupRandomGachaAni.h"
#include "screens/shop/PopupShop.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"

namespace {

const std::string kData = std::string(THORNWICK_SOURCE_DIR) + "/data";

struct World {
    std::string dir;
    eng::Scene* scene = nullptr;
    World() {
        eng::LogCapture::instance().setEcho(false);
        eng::LogCapture::instance().setLimit(1000);
        char tmpl[] = "/tmp/thornwick-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        auto* fu = eng::FileUtils::getInstance();
        fu->setWritablePath(dir);
        fu->setResourceRoot(kData);
        eng::Director::resetInstance();
        C_XML_MGR::init()->loadXmlDataAll();
        C_JSON_MGR* j = C_JSON_MGR::init();
        j->readJson(false);
        j->readTimeJson();
        C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
        dm->initDataAll();
        dm->setIsServerConnect(false);  // no ping: nothing here waits for a server
        C_TEXT_MGR::init()->loadTextDataAll(2);
        C_ITEM_MGR::init();
        C_POPUP_MGR::init();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->step();
        dm->setMainSceneLayer(scene);
    }
    ~World() {
        C_POPUP_MGR::release();
        eng::Director::resetInstance();
        C_ITEM_MGR::release();
        C_TEXT_MGR::release();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    Custom_Pop* open() {
        Custom_Pop* shop = C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_SHOP);
        shop->showPopup(scene);
        shop->setTab(0);
        return shop;
    }
};

void BM_OpenShopAndFirstFrame(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        Custom_Pop* shop = w.open();
        eng::Director::getInstance()->step();
        state.PauseTiming();
        C_POPUP_MGR::getInstance()->deletePopup(shop);
        eng::Director::getInstance()->step();
        state.ResumeTiming();
    }
    state.SetLabel("of a 16.7 ms frame");
}
BENCHMARK(BM_OpenShopAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SteadyShopFrame(benchmark::State& state) {
    World w;
    w.open();
    for (int i = 0; i < 5; ++i) eng::Director::getInstance()->step();
    for (auto _ : state) eng::Director::getInstance()->step();
    state.SetLabel("of a 16.7 ms frame");
}
BENCHMARK(BM_SteadyShopFrame)->Unit(benchmark::kMillisecond);

void BM_BuyGoldForDiamonds(benchmark::State& state) {
    World w;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    w.open();
    eng::Director::getInstance()->step();
    constexpr int kFirstGoldOffer = 301;
    const double goldBefore = dm->getGold();
    for (auto _ : state) {
        state.PauseTiming();
        dm->minDia(dm->getDia(), false);
        dm->addDia(100000, false);
        PopupShop::openOfferConfirm("t", {255, 255, 255}, "m", "", kFirstGoldOffer);
        auto* box = dynamic_cast<C_MESSAGE_BOX*>(popups->getPopupList().back());
        state.ResumeTiming();
        box->setTagNum(kFirstGoldOffer);
        box->onCallBackFunc();
        state.PauseTiming();
        // The reward box the purchase opened goes before the next one.
        while (popups->getPopupNowCount() > 1) popups->deletePopup(popups->getPopupList().back());
        eng::Director::getInstance()->step();
        state.ResumeTiming();
    }
    // What each press paid: the purchase went through every time.
    state.counters["gold_per_buy"] = (dm->getGold() - goldBefore) / static_cast<double>(state.iterations());
    state.counters["of_frame"] =
        benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuyGoldForDiamonds)->Unit(benchmark::kMillisecond);

void BM_RandomBoxOfTwentyFirstFrame(benchmark::State& state) {
    World w;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        // The last box's items go, records and all, so every box has its twenty free places.
        while (!items->getItemArrary().empty()) {
            C_ITEM* last = items->getItemArrary().back();
            items->removeItem(last);
            delete last;
        }
        dm->setGachaType(4);
        state.ResumeTiming();
        Custom_Pop* box = C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_RANDOM_GACHA_ANI);
        box->showPopup(w.scene);
        eng::Director::getInstance()->step();
        state.PauseTiming();
        if (static_cast<PopupRandomGachaAni*>(box)->getDrawCount() != 20) state.SkipWithError("the box drew no 20 items");
        C_POPUP_MGR::getInstance()->deletePopup(box);
        C_INVENTORY_MGR::init()->removeGachaAll();
        eng::Director::getInstance()->step();
        state.ResumeTiming();
    }
    state.SetLabel("of a 16.7 ms frame");
}
BENCHMARK(BM_RandomBoxOfTwentyFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
