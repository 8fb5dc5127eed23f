#pragma once
// What the benchmarks of one battle frame share: the start of an automatic fight over the bench
// managers (a quiet log, the battle's two sprite pages, the chosen pets), the timed rounds with
// their load laid again outside the timing, and the count of enemies still standing.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "bench/BenchGame.h"
#include "engine/visuals/SpriteFrameCache.h"

namespace bench_game {

// The managers over `writable` with the log kept quiet, the top bar's and equipment's sprite
// pages, pet button `j` of the sixteen chosen where `picked(j)`, and automatic play.
template <class Picked>
inline C_DATA_MANAGER* startFight(const std::string& writable, Picked picked) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    startManagers(writable);
    for (const char* page : {"ui/plist/thornwick_sample_02.plist", "ui/plist/thornwick_equip_02.plist"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (int j = 0; j < 16; ++j) dm->setPetSelectBtn(j, picked(j), false);
    dm->setAutoType(2);
    return dm;
}

// One `frame` a timed round, with `relay` run outside the timing every 30th round, so that every
// timed frame carries the same load.
template <class Relay, class Frame>
inline void relayedFrames(benchmark::State& state, Relay relay, Frame frame) {
    int round = 0;
    for (auto _ : state) {
        if (++round % 30 == 0) {
            state.PauseTiming();
            relay();
            state.ResumeTiming();
        }
        frame();
    }
}

// The units of an enemy type (above 9) not yet fallen.
inline int standingEnemies() {
    int mobs = 0;
    for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList()) mobs += u && u->getUnitType() > 9 && !u->isDie() ? 1 : 0;
    return mobs;
}

}  // namespace bench_game
