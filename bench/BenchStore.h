#pragma once
// What the game-side benchmarks stand on: the tests' table store (a quiet log, a fresh writable
// folder, the shipped tables, the save store, the game-state store and the item and rune
// managers), the log kept short and the dice seeded. Everything is dropped again, the folder
// removed, at the end.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/TableStore.h"

struct BenchStore {
    testing_support::TableStore tables;
    BenchStore() {
        eng::LogCapture::instance().setLimit(1000);
        eng::lockRandomSeed(7);
    }
};
