// The smithy over a full inventory of 200 items: opening it (header, both sides, the 200
// places, the 37 recipe rows and the material grid), and one category switch (the list of 200
// laid out again from the items in memory, the materials laid out again and every recipe row
// re-decided), and one craft of a rune and of an equipment piece over the same inventory (the
// tap with its report to the server, then the frame that reads the server's confirmation and
// completes the craft: the record made, the costs taken, the save written and sent, the
// animation opened and the craft side brought up to date). Times are given as a share of one
// 60-Hz frame; a single action's target is 4 ms (0.24 of a frame). frame_wait_ms is how long the
// frame thread blocked on the save writer (the disk) in a craft: nothing is the target.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "bench/BenchScreen.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/MainQueue.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/craft/C_CRAFT_RECIPE.h"
#include "screens/craft/PopupForge.h"
#include "ui/C_Button.h"

namespace {

struct World : BenchScreen {
    explicit World(int items = 200) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        // The smithy's tutorials are seen: nothing opens over it.
        dm->setIsTutorialPop(true, 14);
        dm->setIsTutorialPop(true, 31);
        dm->setInventoryMax(0, 200 - dm->getInventoryMax(0));
        for (int m = 1; m <= 20; ++m) dm->setGroceryValue(m, 100);
        addItems(items);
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

// The smithy over a game server that confirms every craft at once: 199 items (one place free),
// 99 runes, the materials and diamonds of the recipe laid in before each craft.
struct CraftWorld : World {
    std::shared_ptr<eng::FakeTransport> server = std::make_shared<eng::FakeTransport>();
    CraftWorld() : World(199) {
        addRunes(99);
        C_DATA_MANAGER::getInstance()->setStoneInventoryMax(100 - C_DATA_MANAGER::getInstance()->getStoneInventoryMax());
        server->addReply("", 200, "log_insert_completed");
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setDefaultTransport(server);
        C_SERVER_DATA_MANAGER::init();
    }
    ~CraftWorld() {
        C_SERVER_DATA_MANAGER::release();
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setDefaultTransport(nullptr);
    }
    static void stockFor(int recipe) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        for (int m = 1; m <= 22; ++m) {
            const int need = C_CRAFT_RECIPE::need(recipe, m);
            if (need > 0) dm->setGroceryValue(m, need - dm->getGroceryValue(m));
        }
        dm->addDia(C_CRAFT_RECIPE::priceReal(recipe) - dm->getDia(), false);
        dm->setCraftStoneNum(recipe);
    }
    // Until the server's replies are in the frame thread's queue: the event the craft waits for.
    static void awaitReplies() {
        while (eng::HttpClient::getInstance()->unansweredCount() > 0) std::this_thread::yield();
    }
};

// One craft of `recipe`: the tap (the checks and the report) and the frame that reads the
// confirmation and completes it are timed; the wait for the server and the clearing up after
// (the new record removed, the animation closed) are not. "crafts" counts what every run made:
// one when the craft went through.
void craft(benchmark::State& state, int recipe) {
    CraftWorld w;
    PopupForge* p = w.open();
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    C_JSON_MGR* store = C_JSON_MGR::getInstance();
    int made = 0;
    double waited = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CraftWorld::stockFor(recipe);
        state.ResumeTiming();
        double waitedBefore = store->writeWaitSeconds();
        p->craftRequest();
        waited += store->writeWaitSeconds() - waitedBefore;
        state.PauseTiming();
        CraftWorld::awaitReplies();
        state.ResumeTiming();
        waitedBefore = store->writeWaitSeconds();
        eng::MainQueue::instance().drain();
        if (C_CRAFT_RECIPE::isRune(recipe))
            p->checkCraftStone(0);
        else
            p->checkCraftEquipment(0);
        waited += store->writeWaitSeconds() - waitedBefore;
        state.PauseTiming();
        if (C_CRAFT_RECIPE::isRune(recipe)) {
            if (C_STONE* rune = C_STONE_MGR::getInstance()->getSelectStoneFromNum()) {
                ++made;
                C_STONE_MGR::getInstance()->removeStone(rune);
            }
        } else if (C_ITEM* item = C_ITEM_MGR::getInstance()->getSelectItemFromNum()) {
            ++made;
            C_ITEM_MGR::getInstance()->removeItem(item);
        }
        while (popups->getPopupList().back() != p) popups->deletePopup(popups->getPopupList().back());
        CraftWorld::awaitReplies();  // the save sent after the craft
        eng::Director::getInstance()->step(kBenchFrame);
        state.ResumeTiming();
    }
    state.counters["crafts"] = made / static_cast<double>(state.iterations());
    // The frame thread blocked on the save writer (the disk) within the timed parts, per craft.
    state.counters["frame_wait_ms"] = benchmark::Counter(waited * 1000, benchmark::Counter::kAvgIterations);
    state.counters["save_bytes"] = static_cast<double>(C_JSON_MGR::getInstance()->getUserData("user_data.json").size());
    BenchScreen::shareOfFrame(state);
}

void BM_CraftRune(benchmark::State& state) { craft(state, 4); }
BENCHMARK(BM_CraftRune)->Unit(benchmark::kMillisecond);

void BM_CraftEquipment(benchmark::State& state) { craft(state, 26); }
BENCHMARK(BM_CraftEquipment)->Unit(benchmark::kMillisecond);

}  // namespace
