// One frame of a kingdom battle as the engine runs it: the real KINGDOM_SCENE with its top bar,
// skill and potion bars and the fifteen-row ability panel (refreshed every frame with the HP and
// MP gauges), the warrior with four pets and a wave of six of the map's monsters, through the
// director's whole step. The end checks are stopped, the hero is healed each frame and the wave
// is kept at six so that every frame measures the same battle. The figure to read is the frame's
// time against the 16.7 ms a 60-Hz frame has.
#include <benchmark/benchmark.h>

#include "bench/BenchFight.h"
#include "engine/core/Director.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr float kFrame = 1.0f / 60;
}  // namespace

static void BM_KingdomFrame(benchmark::State& state) {
    testing_support::TempDir dir;
    C_DATA_MANAGER* dm =
        bench_game::startFight(dir.path(), [](int j) { return j == 1 || j == 2 || j == 5 || j == 9; });
    dm->setSelectKnigdomStageNum(25);
    eng::Scene* scene = KINGDOM_SCENE::scene();
    auto* kingdom = dynamic_cast<KINGDOM_SCENE*>(scene->getChildren().front());
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(scene);
    for (int i = 0; i < 60 * 3; ++i) d->step(kFrame);
    kingdom->unschedule(&C_AUTO_BATTLE_SCENE::checkClear);
    kingdom->unschedule(&C_AUTO_BATTLE_SCENE::checkFailed);
    kingdom->unschedule(&C_AUTO_BATTLE_SCENE::update2);
    C_UNITMGR* units = C_UNITMGR::getInstance();
    const eng::Size win = d->getWinSize();
    // Six of the map's monsters walking in, brought back whenever the hero has felled some.
    auto topUp = [&] {
        int live = 0;
        for (C_UNIT* u : units->getUnitList()) live += u && !u->isDie() && u->getUnitType() == 12 ? 1 : 0;
        for (int k = live; k < 6; ++k)
            units->createMon(kingdom->getUnitLayer(), eng::Vec2(win.width / 2 + 420 + 200.0f * k, 260),
                             eng::Vec2(win.width / 2 + 40, 260), k + 1, 50, 0, 12, 0, eng::Rect(0, 0, 120, 120), 3.5f,
                             3.5f, false, 0, 0);
    };
    topUp();
    bench_game::relayedFrames(state, topUp, [&] {
        if (C_UNIT* hero = kingdom->getHero()) hero->setHpHeal(hero->getMaxHp());
        d->step(kFrame);
    });
    int pets = 0;
    for (int i = 0; i < KINGDOM_SCENE::kPetPlaces; ++i) pets += kingdom->getPet(i) ? 1 : 0;
    state.counters["pets"] = pets;
    state.counters["enemies"] = bench_game::standingEnemies();

    kingdom->gameOver(kingdom);
    bench_game::stopManagers();
}
BENCHMARK(BM_KingdomFrame)->Unit(benchmark::kMicrosecond);
