#pragma once
// What the screen benchmarks stand on besides the stores: a 480 x 270 director with a running
// scene that stands for the hub's layers, the atlas pages the title loads, the cell and popup
// managers, and an inventory of items and runes of every part, level and grade. The counter
// "of_frame" gives a time as a share of one 60-Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE.h"
#include "ui/C_POPUP_MGR.h"

constexpr double kBenchFrame = 1.0 / 60.0;

struct BenchScreen : BenchStore {
    eng::Scene* scene = nullptr;
    BenchScreen() {
        eng::Director::resetInstance();
        eng::Director::getInstance()->getView().setFrameSize(eng::Size(480, 270));
        eng::Director::getInstance()->getView().setDesignResolutionSize(480, 270, eng::ResolutionPolicy::EXACT_FIT);
        for (const char* page : {"ui/plist/thornwick_sample.plist", "ui/plist/thornwick_equip_01.plist",
                                 "ui/plist/thornwick_equip_02.plist"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
        C_INVENTORY_MGR::init();
        C_POPUP_MGR::init();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->step(kBenchFrame);
        C_DATA_MANAGER::getInstance()->setMainSceneLayer(scene);
        C_DATA_MANAGER::getInstance()->setBgLayer(scene);
    }
    ~BenchScreen() {
        C_POPUP_MGR::getInstance()->deleteAll();
        C_POPUP_MGR::release();
        C_INVENTORY_MGR::release();
        eng::Director::resetInstance();
    }
    // `count` items of hero 0 over the eight parts, every level and grade mixed; loaded.
    static void addItems(int count) {
        for (int n = 1; n <= count; ++n) {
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
        C_ITEM_MGR::getInstance()->loadItemData(0, -1);
    }
    // `count` runes of the five types and grades; loaded.
    static void addRunes(int count) {
        for (int n = 1; n <= count; ++n) {
            C_STONE r;
            r.nStoneNum = n;
            r.nStoneUniqueNum = n;
            r.eType = 1 + n % 5;
            r.eGrade = n % 5;
            r.nLv = 1 + n % 30;
            r.fPrice = 10.0 * n;
            r.saveStone(false);
        }
        C_STONE_MGR::getInstance()->loadStoneData(0);
    }
    // Times `open()` (the screen's building, and with `firstFrame` the frame that shows it); the
    // closing and the frame that frees it are left out. Sets "of_frame".
    template <class Open>
    static void timeOpenings(benchmark::State& state, Open open, bool firstFrame) {
        for (auto _ : state) {
            Custom_Pop* screen = open();
            if (firstFrame) eng::Director::getInstance()->step(kBenchFrame);
            state.PauseTiming();
            C_POPUP_MGR::getInstance()->deletePopup(screen);
            eng::Director::getInstance()->step(kBenchFrame);
            state.ResumeTiming();
        }
        shareOfFrame(state);
    }
    // What follows every tap in the game, left out of the timing: the frame that drains the
    // autoreleased nodes and sweeps the dropped schedules. Without it a run of actions keeps every
    // node it ever dropped alive and times a scene that never exists.
    static void settle(benchmark::State& state) {
        state.PauseTiming();
        eng::Director::getInstance()->step(kBenchFrame);
        state.ResumeTiming();
    }
    static void shareOfFrame(benchmark::State& state) {
        state.counters["of_frame"] =
            benchmark::Counter(kBenchFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
};
