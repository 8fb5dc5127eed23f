// One frame of a kingdom battle as the engine runs it: the real KINGDOM_SCENE with its top bar,
// skill and potion bars and the fifteen-row ability panel (refreshed every frame with the HP and
// MP gauges), the warrior with four pets and a wave of six of the map's monsters, through the
// director's whole step. The end checks are stopped, the hero is healed each frame and the wave
// is kept at six so that every frame measures the same battle. The figure to read is the frame's
// time against the 16.7 ms a 60-Hz frame has.
#include <benchmark/benchmark.h>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "bench/BenchGame.h"
#include "engine/core/Director.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr float kFrame = 1.0f / 60;
}  // namespace

static void BM_KingdomFrame(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    bench_game::startManagers(dir.path());
    for (const char* page : {"ui/plist/thornwick_sample_02.plist", "ui/plist/thornwick_equip_02.plist"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (int j = 0; j < 16; ++j) dm->setPetSelectBtn(j, j == 1 || j == 2 || j == 5 || j == 9, false);
    dm->setSelectKnigdomStageNum(25);
    dm->setAutoType(2);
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
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            topUp();
            state.ResumeTiming();
        }
        if (C_UNIT* hero = kingdom->getHero()) hero->setHpHeal(hero->getMaxHp());
        d->step(kFrame);
    }
    int pets = 0, mobs = 0;
    for (int i = 0; i < KINGDOM_SCENE::kPetPlaces; ++i) pets += kingdom->getPet(i) ? 1 : 0;
    for (C_UNIT* u : units->getUnitList()) mobs += u && u->getUnitType() > 9 && !u->isDie() ? 1 : 0;
    state.counters["pets"] = pets;
    state.counters["enemies"] = mobs;

    kingdom->gameOver(kingdom);
    bench_game::stopManagers();
}
BENCHMARK(BM_KingdomFrame)->Unit(benchmark::kMicrosecond);
