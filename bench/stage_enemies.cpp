// One battle frame of a boss room: the boss of stage type 12 casting its patterns (strike areas
// and falling pillars) every two seconds among 30 stage monsters of its type, melee and ranged,
// shooting their patterns at the hero, with every strike area, shot, pickup and the engine's
// step.
#include <benchmark/benchmark.h>

#include "bench/BossArena.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Director.h"

static void BM_BossRoomFrame(benchmark::State& state) {
    bench_arena::Arena arena = bench_arena::openArena([](C_SPINE_MGR* spines) { spines->loadSpineDataByStage(12); });
    eng::Layer* layer = arena.layer;
    C_UNITMGR* units = arena.units;
    C_BULLETMGR* bullets = arena.bullets;
    C_MON_SKILLMGR* areas = arena.areas;
    arena.dm->setSelectStageType(12);
    arena.dm->setSelectStageNum(1);
    arena.dm->setInGameWaveNum(1);
    arena.dm->setInGameWaveLeftNum(1);
    arena.dm->setInGameWaveRightNum(1);
    units->pushBattleUnit(new bench_arena::Target(layer, 480));
    for (int i = 0; i < 30; ++i) {
        // The type's ordinary monsters but its bomber (which would leave at its first attack).
        static const int ids[] = {133, 134, 135, 136, 137, 138, 140, 141, 142, 136};
        const int id = ids[i % 10];
        units->createMon(layer, eng::Vec2(static_cast<float>(60 + 30 * i), 90), eng::Vec2(480, 90), id, 40, 0, 70, 0,
                         eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0);
    }
    auto* boss =
        static_cast<C_MON_TEST_BOSS*>(units->createMon(layer, eng::Vec2(560, 90), eng::Vec2(560, 90), 144, 40, 0, 71, 1,
                                                       eng::Rect(0, 0, 240, 120), 1.5f, 1.5f, false, 0, 0));
    const float dt = 1.0f / 60;
    int frame = 0;
    double shots = 0, strikeAreas = 0;
    for (auto _ : state) {
        if (++frame % 120 == 1) {
            boss->setIdle();
            boss->setSkillAttack(layer, 1, 0);
        }
        units->checkArrow();
        bench_arena::stepArena(arena, dt);
        for (auto* b : bullets->getBullets()) shots += b != nullptr;
        for (auto* a : areas->getSkills()) strikeAreas += a != nullptr;
    }
    state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
    state.counters["areas"] = benchmark::Counter(strikeAreas, benchmark::Counter::kAvgIterations);
    state.counters["monsters"] = units->getMonCount();
    bench_arena::closeArena(arena);
}
BENCHMARK(BM_BossRoomFrame)->Unit(benchmark::kMillisecond);
