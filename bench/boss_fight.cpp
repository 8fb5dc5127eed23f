// One frame of an auto-battle boss fight: the week boss trading blows with a hero that never
// falls, three of its summons and twenty more summoned mobs (standing in for the field mobs)
// around it, forty floating numbers and sixty coin flights in the air, with the engine's step.
#include <benchmark/benchmark.h>

#include "bench/BossArena.h"

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

static void BM_BossFightFrame(benchmark::State& state) {
    bench_arena::Arena arena = bench_arena::openArena([](C_SPINE_MGR*) {});
    eng::Layer* layer = arena.layer;
    C_UNITMGR* units = arena.units;
    arena.dm->setBgLayer(layer);
    units->pushBattleUnit(new bench_arena::Target(layer, 200, 260));
    C_UNIT* boss = units->createMon(layer, eng::Vec2(230, 260), eng::Vec2(280, 260), 1, 0, 0, 26, 1,
                                    eng::Rect(0, 0, 250, 120), 3.5f, 3.5f, false, 0, 0);
    for (int i = 0; i < 23; ++i)
        units->createMon(layer, eng::Vec2(static_cast<float>(150 + 15 * i), 260), eng::Vec2(280, 260), i % 30 + 1, 10,
                         0, 14, 0, eng::Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
    const eng::Size win(480, 270);
    const float dt = 1.0f / 60;
    int frame = 0;
    for (auto _ : state) {
        // Keep about 40 numbers and 60 coins in the air: they live 0.7 s and up to 3.3 s.
        C_FLOATING_MARK::show(boss->getSprite(), C_FLOATING_MARK::DAMAGE, 1234);
        if (frame % 3 == 0)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::COIN, layer, 240, true, win, [] {});
        ++frame;
        bench_arena::stepArena(arena, dt);
    }
    state.counters["monsters"] = units->getMonCount();
    state.counters["marks_and_coins"] = static_cast<double>(boss->getSprite()->getChildrenCount() + layer->getChildrenCount());
    bench_arena::closeArena(arena);
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMillisecond);
