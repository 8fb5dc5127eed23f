// One frame of the raid against the Ruvir at its busiest: the handless Ruvir with the seven
// circles of its body skill pending, ten of its minions about the hero, the sealing stone and the
// two seal crystals buffing what stands near them, and a world boss's ten falling strikes on their
// way, with the engine's step. Every half second of game time the circles and the strikes are laid
// again, outside the timing, so every timed frame carries them.
#include <benchmark/benchmark.h>

#include "bench/BenchFight.h"
#include "bench/BossArena.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_COPY_BOSS.h"
#include "battle/monsters/C_MON_RAID_RUVIR.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"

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
    // The world boss from a stored copy, far right of the field so it never reaches the hero.
    C_WORLDBOSS_SKILLMGR* falls = C_WORLDBOSS_SKILLMGR::init();
    falls->setShakeLayer(layer);
    C_SERVER_DATA_MANAGER::init()->readJsonWorldBoss(
        R"({"mon_type": 1, "attack_type": 5, "hp": 1e9, "hp_max": 1e9, "atk_min": 50, "atk_max": 80})");
    auto* world = dynamic_cast<C_COPY_BOSS*>(units->createMon(layer, eng::Vec2(2000, 260), eng::Vec2(2000, 260), 0, 0,
                                                               0, 22, 0, eng::Rect(0, 0, 300, 200), 2, 2, false, 0, 0));
    auto relay = [&] {
        areas->deleteAll();
        falls->deleteAll();
        // Its kind 1 on an odd draw is ten strikes; laid close together here, all ten fall within
        // every half second.
        for (int i = 0; i < 10; ++i)
            falls->createSkill(layer, 1, eng::Vec2(world->getSprite()->getPositionX() - 150 + 5, 120), 100,
                               0.05f * static_cast<float>(i), 1);
        ruvir->setSkillTimer(1e9f);
        ruvir->setTargetUnit(hero);
        ruvir->setIdle();
        ruvir->setSkillPattern(9);
        ruvir->setSkillAttack(layer, 9, 0);
    };
    relay();
    const float dt = 1.0f / 60;
    bench_game::relayedFrames(state, relay, [&] {
        bench_arena::stepArena(arena, dt);
        falls->update1(dt);
    });
    state.counters["monsters"] = units->getMonCount();
    state.counters["circles"] = static_cast<double>(areas->getSkills().size());
    state.counters["layer_nodes"] = static_cast<double>(layer->getChildrenCount());
    int strikes = 0;
    for (auto* s : falls->getSkills())
        if (s) ++strikes;
    state.counters["falling_strikes"] = strikes;
    falls->deleteAll();
    C_WORLDBOSS_SKILLMGR::release();
    bench_arena::closeArena(arena);
}
BENCHMARK(BM_RuvirRaidFrame)->Unit(benchmark::kMillisecond);
