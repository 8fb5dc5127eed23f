// One frame of the week-boss fight as the engine runs it: the real BOSS_WEEK_SCENE with its top
// bar, skill and potion bars and ability panel, the warrior with three pets, the week boss and
// three of its summons, through the director's whole step (the scene's update1 with its four
// stat refreshes, the registries, actions, skeletons and the display refresh). The end checks
// are stopped and the hero is healed each frame so that every frame measures the same fight.
// The figure to read is the frame's time against the 16.7 ms a 60-Hz frame has.
#include <benchmark/benchmark.h>

#include "bench/BenchFight.h"
#include "engine/core/Director.h"
#include "scenes/battle/BOSS_WEEK_SCENE.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr float kFrame = 1.0f / 60;
}  // namespace

static void BM_AutoBattleFrame(benchmark::State& state) {
    testing_support::TempDir dir;
    C_DATA_MANAGER* dm = bench_game::startFight(dir.path(), [](int j) { return j == 2 || j == 5 || j == 9; });
    dm->setBossWeekNum(0);
    dm->setBossWeekDifficulty(0, 1);
    eng::Scene* scene = BOSS_WEEK_SCENE::scene();
    auto* fight = dynamic_cast<C_AUTO_BATTLE_SCENE*>(scene->getChildren().front());
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(scene);
    for (int i = 0; i < 60 * 4; ++i) d->step(kFrame);
    fight->unschedule(&C_AUTO_BATTLE_SCENE::checkClear);
    fight->unschedule(&C_AUTO_BATTLE_SCENE::checkFailed);
    C_UNITMGR* units = C_UNITMGR::getInstance();
    const eng::Size win = d->getWinSize();
    // The boss and three summons, brought back whenever the hero has felled them.
    auto topUp = [&] {
        int bosses = 0, summons = 0;
        for (C_UNIT* u : units->getUnitList()) {
            if (!u || u->isDie()) continue;
            bosses += u->getUnitType() == 26;
            summons += u->getUnitType() == 14;
        }
        if (!bosses)
            units->createMon(fight->getUnitLayer(), eng::Vec2(win.width / 2 + 60, 260), eng::Vec2(win.width / 2 + 40, 260), 1, 0,
                             0, 26, 1, eng::Rect(0, 0, 250, 120), 3.5f, 3.5f, false, 0, 0);
        for (int i = summons; i < 3; ++i)
            units->createMon(fight->getUnitLayer(), eng::Vec2(win.width / 2 + 60.0f + 30 * i, 260),
                             eng::Vec2(win.width / 2 + 40, 260), i + 1, 10, 0, 14, 0, eng::Rect(0, 0, 120, 120), 3.5f, 3.5f,
                             false, 0, 0);
    };
    topUp();
    bench_game::relayedFrames(state, topUp, [&] {
        if (C_UNIT* hero = fight->getHero()) hero->setHpHeal(hero->getMaxHp());
        d->step(kFrame);
    });
    int pets = 0;
    for (int i = 0; i < 5; ++i) pets += fight->getPet(i) ? 1 : 0;
    state.counters["pets"] = pets;
    state.counters["enemies"] = bench_game::standingEnemies();

    fight->gameOver(fight);
    bench_game::stopManagers();
}
BENCHMARK(BM_AutoBattleFrame)->Unit(benchmark::kMicrosecond);
