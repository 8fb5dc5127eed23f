// One frame of the walkable town as the engine runs it: the town scene with both lobby heroes,
// the pet, the 25 residents and the five particle systems of the street, and 40 stage monsters
// of a town battle around the hero, through the director's whole step (the town's per-frame
// update with the lobby and battle lists, the stick, the camera, actions, skeletons and
// particles). The room machine and the end checks are stopped so that every frame measures the
// same fight; `share` is the frame's part of the 16.7 ms a frame may take (0.01 = 1 %).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/BenchGame.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMonsters = 40;

void topUp(C_TOWN_FIELD* field) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* hero = field->getHero();
    const float hx = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 900;
    for (int i = units->getMonCount(); i < kMonsters; ++i) {
        const float x = hx - 300 + static_cast<float>((i * 37) % 600);
        units->createMon(field->getCharacterLayer(), eng::Vec2(x, 120), eng::Vec2(hx, 120), 1 + i % 8, 1, 0, 70, 0,
                         eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0);
    }
    if (hero) hero->setHpHeal(hero->getMaxHp());
}

}  // namespace

static void BM_TownFrame(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    bench_game::startManagers(dir.path());
    C_DATA_MANAGER::getInstance()->setIsTutorialPop(true, 1);
    eng::Scene* scene = LOBBY_SCENE::scene();
    auto* town = dynamic_cast<LOBBY_SCENE*>(scene->getChildByName("LOBBY_SCENE"));
    eng::Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 60 * 3; ++i) eng::Director::getInstance()->step(kFrame);
    C_TOWN_FIELD* field = town->getField();
    field->startBattle(0, 1);
    for (const char* key : {"town.update2", "town.checkMonCount", "town.checkClear", "town.checkFailed"})
        town->unschedule(key);
    topUp(field);
    int frame = 0;
    double stepped = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            topUp(field);
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        eng::Director::getInstance()->step(kFrame);
        stepped += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["monsters"] = C_UNITMGR::getInstance()->getMonCount();
    state.counters["residents"] = static_cast<double>(C_UNITMGR::getInstance()->getLobbyList().size());
    if (state.iterations() > 0) state.counters["share"] = stepped / static_cast<double>(state.iterations()) / kFrame;
    town->gameOver();
    bench_game::stopManagers();
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);
