// The equipment screen with a full grid of 200 items: opening it, one equip (worn row and grid
// rebuilt), and one frame while the grid is dragged. The counter "of_frame" is the time as a
// share of one 60-Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"
#include "engine/core/Director.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "items/C_INVENTORY_MGR.h"
#include "screens/equipment/PopupEquip.h"
#include "ui/C_POPUP_MGR.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A detail that only carries the result tag back to the screen.
class Reporter : public Custom_Pop {};

struct World : BenchStore {
    eng::Scene* scene = nullptr;
    World() {
        eng::Director::resetInstance();
        eng::Director::getInstance()->getView().setFrameSize(eng::Size(480, 270));
        eng::Director::getInstance()->getView().setDesignResolutionSize(480, 270, eng::ResolutionPolicy::EXACT_FIT);
        // The atlas pages the title loads before any screen opens.
        for (const char* page : {"ui/plist/thornwick_sample.plist", "ui/plist/thornwick_equip_01.plist"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
        C_INVENTORY_MGR::init();
        C_POPUP_MGR::init();
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_EQUIP_ITEM, [] { return eng::createWithInit<Reporter>(); });
        dm->setInventoryMax(0, 50);
        // 200 items over the eight parts, every level and grade mixed.
        for (int n = 1; n <= 200; ++n) {
            C_ITEM i;
            i.nItemNum = n;
            i.nUniqueNum = n;
            i.eType = static_cast<ITEM::E_ITEM_TYPE>(n % 8);
            i.nNum = i.nLv = 1 + n % 52;
            i.eGrade = static_cast<ITEM::E_ITEM_GRADE>(n % 8);
            i.nStar = 1 + n % 6;
            i.nBasicType_1 = NAMEINFO::ATK_MIN;
            i.fBasicValue_1 = n;
            i.saveItem(0, false);
        }
        im->loadItemData(0, -1);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->step(kFrame);
        dm->setMainSceneLayer(scene);
        dm->setBgLayer(scene);
    }
    ~World() {
        C_POPUP_MGR::getInstance()->deleteAll();
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_EQUIP_ITEM, nullptr);
        C_POPUP_MGR::release();
        C_INVENTORY_MGR::release();
        eng::Director::resetInstance();
    }
    PopupEquip* open() {
        auto* screen = dynamic_cast<PopupEquip*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIP));
        screen->showPopup(scene);
        return screen;
    }
};

void shareOfFrame(benchmark::State& state) {
    state.counters["of_frame"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OpenEquipScreenWith200Items(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        PopupEquip* screen = w.open();
        state.PauseTiming();
        C_POPUP_MGR::getInstance()->deletePopup(screen);
        eng::Director::getInstance()->step(kFrame);
        state.ResumeTiming();
    }
    shareOfFrame(state);
}
BENCHMARK(BM_OpenEquipScreenWith200Items)->Unit(benchmark::kMillisecond);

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

void BM_FrameWhileDraggingTheGrid(benchmark::State& state) {
    World w;
    PopupEquip* screen = w.open();
    eng::Director::getInstance()->step(kFrame);
    const eng::Vec2 centre = eng::InputInjector::centreOf(screen->getGrid());
    eng::InputInjector::down(1, centre);
    eng::Director::getInstance()->step(kFrame);
    float dy = 0;
    for (auto _ : state) {
        dy = dy > 60 ? -60 : dy + 3;
        eng::InputInjector::move(1, centre + eng::Vec2(0, dy));
        eng::Director::getInstance()->step(kFrame);
    }
    eng::InputInjector::up(1, centre);
    shareOfFrame(state);
}
BENCHMARK(BM_FrameWhileDraggingTheGrid)->Unit(benchmark::kMillisecond);

}  // namespace
