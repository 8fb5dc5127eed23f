// One frame of a story stage as the engine runs it: the stage scene of stage 1-1 with the real
// warrior and pet, the real stage monsters around the hero and monster shots in flight, through
// the director's whole step (the scene's battle tick with every registry, the stick, the camera,
// actions, skeletons and the display refresh). Two rooms: 3 monsters with 20 shots, and 200
// units (the hero, the pet and 198 monsters) with 60 shots. The room machine, the timer and the
// end checks are stopped so that every frame measures the same fight.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/View.h"
#include "engine/files/FileUtils.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/VisualCaches.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "bench/BenchFight.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameSingletons.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using bench_game::startManagers;
using bench_game::stopManagers;

// Stage 1-1 through its fade-in, with the waves, the timer and the end checks stopped.
TEST_SCENE* startStage() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setSelectStageType(1);
    dm->setSelectStageNum(1);
    eng::Scene* scene = TEST_SCENE::scene();
    auto* stage = dynamic_cast<TEST_SCENE*>(scene->getChildByName("TEST_SCENE"));
    eng::Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 60 * 3; ++i) eng::Director::getInstance()->step(kFrame);
    for (auto fn : {&TEST_SCENE::update2, &TEST_SCENE::checkMonCount, &TEST_SCENE::checkClear,
                    &TEST_SCENE::checkFailed, &TEST_SCENE::update3})
        stage->unschedule(fn);
    C_UNITMGR::getInstance()->setMonAllDie();
    return stage;
}

void addMonsters(TEST_SCENE* stage, int count) {
    C_UNIT* hero = stage->getHero();
    const float hx = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 240;
    for (int i = 0; i < count; ++i) {
        const float x = hx - 300 + static_cast<float>((i * 37) % 600);
        C_UNITMGR::getInstance()->createMon(stage->getLayerCha(), eng::Vec2(x, 90), eng::Vec2(hx, 90), 1 + i % 8, 1, 0,
                                            70, 0, eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0);
    }
}

// Keeps `monsters` monsters alive (the pet and the shots wear them down), `shots` monster shots
// flying across the hero's room, and the hero on its feet.
void topUp(TEST_SCENE* stage, int monsters, int shots) {
    addMonsters(stage, monsters - C_UNITMGR::getInstance()->getMonCount());
    C_BULLETMGR* bullets = C_BULLETMGR::getInstance();
    int live = 0;
    for (C_BULLET* b : bullets->getBullets()) live += b && !b->isDie();
    C_UNIT* hero = stage->getHero();
    const float hx = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 240;
    for (int i = live; i < shots; ++i) {
        C_BULLET* b = bullets->createBullet(3, 1, 0, 26);
        b->getSprite()->setPosition(hx - 400 + static_cast<float>((i * 53) % 800), 130 + static_cast<float>(i % 60));
        stage->getLayerCha()->addChild(b->getSprite());
        b->setRadian(static_cast<float>((i * 71) % 360));
        b->setSpeed(60);
    }
    if (hero) hero->setHpHeal(hero->getMaxHp());
}

void runFrames(benchmark::State& state, int monsters, int shots) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    startManagers(dir.path());
    TEST_SCENE* stage = startStage();
    topUp(stage, monsters, shots);
    bench_game::relayedFrames(state, [&] { topUp(stage, monsters, shots); },
                              [] { eng::Director::getInstance()->step(kFrame); });
    state.counters["monsters"] = C_UNITMGR::getInstance()->getMonCount();
    stage->gameOver(stage);
    stopManagers();
}

}  // namespace

static void BM_StageFrame(benchmark::State& state) { runFrames(state, 3, 20); }
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);

static void BM_StageFrame200Units(benchmark::State& state) { runFrames(state, 198, 60); }
BENCHMARK(BM_StageFrame200Units)->Unit(benchmark::kMillisecond);
