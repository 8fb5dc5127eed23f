// Making battle drops from the shipped tables, and a scene start's reload of a save holding
// 1,000 items and 250 runes (the store's initDataAll with the item and rune managers).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchStore.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {

// The store and managers, as every game benchmark has them.
using World = BenchStore;

void BM_DropItems10000(benchmark::State& state) {
    World w;
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(im->createItemKingdom(0, 0, 0, 30, false));
        state.PauseTiming();
        im->removeInGameDataAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DropItems10000)->Unit(benchmark::kMillisecond);

void BM_InitDataAllWith1000ItemsAnd250Runes(benchmark::State& state) {
    World w;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    // Three heroes of up to 334 items each (the reload reads heroes 0..2) and 250 runes; the
    // sizes are written as a save that bought them would hold them.
    for (int h = 0; h < 3; ++h) j->setIntegerForKey(eng::stringFormat("cha_%02d_inventory_max", h + 1).c_str(), 334, false);
    j->setIntegerForKey("stone_inventory_max", 250, false);
    int made = 0;
    for (int h = 0; h < 3 && made < 1000; ++h)
        for (int n = 1; n <= 334 && made < 1000; ++n, ++made) {
            C_ITEM i;
            i.nItemNum = n;
            i.nUniqueNum = made + 1;
            i.eType = static_cast<ITEM::E_ITEM_TYPE>(n % 8);
            i.nLv = n % 50 + 1;
            i.saveItem(h, false);
        }
    for (int n = 1; n <= 250; ++n) {
        C_STONE s;
        s.nStoneNum = n;
        s.eType = n % 5 + 1;
        s.saveStone(false);
    }
    j->saveJson();
    j->readJson(false);
    dm->initDataAll();
    for (auto _ : state) dm->initDataAll();
    state.counters["runes"] = C_STONE_MGR::getInstance()->getStoneCountMax();
    state.counters["items_last_hero"] = C_ITEM_MGR::getInstance()->getItemCountMax();
}
BENCHMARK(BM_InitDataAllWith1000ItemsAnd250Runes)->Unit(benchmark::kMillisecond);

}  // namespace
