#pragma once
// The game-state store, the item and rune managers and the save store of this test program over
// the shipped tables: what the items fixture builds for every test, and what a test beside a
// played game opens for the fight model and the kit hero (tests/model/StageFight, KitHero).
#include "tests/support/EngineFixture.h"

namespace testing_support {

class TableStore {
public:
    // The engine's files pointed at the source's data and a fresh save folder of its own, the
    // dice locked and the log's echo off, then open().
    TableStore();
    ~TableStore();
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    // Fresh stores over the save folder the engine's files name (the shipped tables loaded once
    // per program); close() drops the items they made and releases them.
    static void open();
    static void close();
    // The save store and the game-state store dropped and read anew from the files the engine
    // names (what a test that changed the save files behind them needs).
    static void reloadGameState();

private:
    TempDir m_saves;
};

}  // namespace testing_support
