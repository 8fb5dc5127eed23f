// One frame of the raid against the Ruvir at its busiest: the handless Ruvir with the seven
// circles of its body skill pending, ten of its minions about the hero, the sealing stone and the
// two seal crystals buffing what stands near them, with the engine's step. Every half second of
// game time the circles are laid again, outside the timing, so every timed frame carries them.
#include <benchmark/benchmark.h>

#include "bench/BossArena.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_RAID_RUVIR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

using bench_arena::Target;

static void BM_RuvirRaidFrame(benchmark::State& state) {
    bench_arena::Arena arena = bench_arena::openArena([](C_SPINE_MGR* spines) { spines->loadSpineDataByRaid(); });
    eng::Layer* layer = arena.layer;
    C_UNITMGR* units = arena.units;
    C_MON_SKILLMGR* areas = arena.areas;
    Target* hero = new Target(layer, 300);
    units->pushBattleUnit(hero);
    // The stone and the crystals first: the registry counts the newest first, so the Ruvir stays the
    // boss the crystals find.
    units->createMon(layer, eng::Vec2(512, 90), eng::Vec2(212, 90), 1, 30, 0, 303, 0, eng::Rect(0, 0, 40, 60), 1.0f,
                     1.0f, false, 0, 0);
    for (int side = 0; side < 2; ++side)
        units->createMon(layer, eng::Vec2(side ? 724.0f : 300.0f, 90), eng::Vec2(212, 90), 1, 30, side, 304, 0,
                         eng::Rect(0, 0, 40, 60), 1.0f, 1.0f, false, 0, 0);
    auto* ruvir = dynamic_cast<C_MON_RAID_RUVIR*>(units->createMon(layer, eng::Vec2(512, 90), eng::Vec2(512, 90), 3, 30,
                                                                   0, 301, 1, eng::Rect(0, 0, 80, 60), 1.0f, 1.0f,
                                                                   false, 0, 0));
    ruvir->setState(C_MON_RAID_RUVIR::NO_HANDS);
    for (int i = 0; i < 10; ++i)
        units->createMon(layer, eng::Vec2(static_cast<float>(350 + 40 * i), 90), eng::Vec2(300, 90), 1 + i % 2, 30, 0,
                         302, 0, eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, i == 0 ? 1.5f : 0);
    auto relay = [&] {
        areas->deleteAll();
        ruvir->setSkillTimer(1e9f);
        ruvir->setTargetUnit(hero);
        ruvir->setIdle();
        ruvir->setSkillPattern(9);
        ruvir->setSkillAttack(layer, 9, 0);
    };
    relay();
    const float dt = 1.0f / 60;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            relay();
            state.ResumeTiming();
        }
        bench_arena::stepArena(arena, dt);
    }
    state.counters["monsters"] = units->getMonCount();
    state.counters["circles"] = static_cast<double>(areas->getSkills().size());
    state.counters["layer_nodes"] = static_cast<double>(layer->getChildrenCount());
    bench_arena::closeArena(arena);
}
BENCHMARK(BM_RuvirRaidFrame)->Unit(benchmark::kMillisecond);
