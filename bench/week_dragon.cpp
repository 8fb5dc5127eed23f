// One frame of the day dungeon's boss fight at its busiest: the red Rock Dragon with its twelve
// ground strikes pending, its eight-bullet fan in the air, five minions about the hero and the
// fifty coins of its death on the ground, with the engine's step. Every half second of game time
// the strikes, the fan and the coins are laid again, outside the timing, so every timed frame
// carries the whole load.
#include <benchmark/benchmark.h>

#include "bench/BenchFight.h"
#include "bench/BossArena.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

using bench_arena::Target;

static void BM_WeekDragonFrame(benchmark::State& state) {
    bench_arena::Arena arena = bench_arena::openArena([](C_SPINE_MGR* spines) { spines->loadSpineDataByWeekDungeon(); });
    eng::Layer* layer = arena.layer;
    arena.dm->setBossWeekNum(2);  // the red week fires the eight-bullet fan
    C_UNITMGR* units = arena.units;
    C_BULLETMGR* bullets = arena.bullets;
    C_GOODS_MGR* goods = arena.goods;
    C_MON_SKILLMGR* areas = arena.areas;
    Target* hero = new Target(layer, 300);
    units->pushBattleUnit(hero);
    auto* dragon = dynamic_cast<C_MON_WEEK_DRAGON*>(units->createMon(
        layer, eng::Vec2(830, 90), eng::Vec2(830, 90), 3, 12, 0, 401, 1, eng::Rect(0, 0, 240, 120), 1.5f, 1.5f,
        false, 0, 0));
    for (int i = 0; i < 5; ++i)
        units->createMon(layer, eng::Vec2(static_cast<float>(400 + 60 * i), 90), eng::Vec2(300, 90), 1, 12, 0, 402, 0,
                         eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
    auto relay = [&] {
        areas->deleteAll();
        bullets->deleteAll();
        goods->deleteAll();  // takes the coins' skeletons off the layer with them
        dragon->setSkillTimer(1e9f);
        dragon->setTargetUnit(hero);
        dragon->setIdle();
        dragon->setSkillPattern(1);
        dragon->setSkillAttack(layer, 1, 0);
        dragon->setBulletAttack(0);
        for (int i = 0; i < 50; ++i) goods->createGoods(0, 20, eng::Vec2(730, 90));
    };
    relay();
    const float dt = 1.0f / 60;
    bench_game::relayedFrames(state, relay, [&] { bench_arena::stepArena(arena, dt); });
    state.counters["monsters"] = units->getMonCount();
    state.counters["strikes"] = static_cast<double>(areas->getSkills().size());
    state.counters["bullets"] = static_cast<double>(bullets->getBullets().size());
    state.counters["layer_nodes"] = static_cast<double>(layer->getChildrenCount());
    state.counters["pickups"] = static_cast<double>(goods->getGoods().size());
    bench_arena::closeArena(arena);
}
BENCHMARK(BM_WeekDragonFrame)->Unit(benchmark::kMillisecond);
