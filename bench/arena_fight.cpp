// One frame of a crowded arena: the player's hero against the endless opponent, ten pets and
// forty summoned doubles (the player's, the ranked, mirror and endless opponents', ten each)
// fighting on a test battle layer, with the engine's step; as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

// Everything up to the timing loop is untimed setup: managers over the shipped data, two opponent
// records, a scene with a battle layer and a UI layer, then the crowd. The fight is run in before
// the loop, and the teardown releases the managers so that the next benchmark in the same process
// can start its own.
static void BM_ArenaFightFrame(benchmark::State& state) {
    eng::Director::resetInstance();
    // A fixed seed gives the engine's random draws the same sequence each run, which keeps two
    // measurements comparable.
    eng::lockRandomSeed(11);
    eng::FileUtils::getInstance()->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    C_XML_MGR::init()->loadXmlDataAll();
    C_JSON_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
    C_SPINE_MGR::init()->loadSpineDataByEffect();
    C_SERVER_DATA_MANAGER::init()->readJsonPvpInfinity(
        R"({"hp": 1e9, "mp": 1e6, "atk_min": 10, "atk_max": 20, "atk_magic": 50, "user_name": "Bench",
            "select_skill": [0, 1, 2], "select_skill_level": [1, 1, 1]})");
    C_SERVER_DATA_MANAGER::getInstance()->readJsonPvp(R"({"hp": 1e9, "atk_min": 10, "atk_max": 20})");
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->step();
    auto* layer = eng::Layer::create();
    auto* ui = eng::Layer::create();
    layer->setContentSize(eng::Size(480, 270));
    scene->addChild(layer);
    scene->addChild(ui);
    // One layer serves as both background and character layer, and the shakes below act on it too;
    // the UI layer stays separate.
    dm->setInGameBgLayer(layer);
    dm->setInGameCharacterLayer(layer);
    dm->setUILayer(ui);
    C_UNITMGR* units = C_UNITMGR::init();
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    C_SKILLMGR::init()->setShakeLayer(layer);
    C_MON_SKILLMGR::init()->setShakeLayer(layer);
    const eng::Rect box(0, 0, 130, 100);
    units->createHero(layer, eng::Vec2(200, 260), eng::Vec2(240, 260), 0, 0, 0, 2, 0, box, 2.5f, 2.5f, false, 0, 0);
    units->createMon(layer, eng::Vec2(300, 260), eng::Vec2(240, 260), 0, 0, 0, 50, 0, box, 2.5f, 2.5f, false, 0, 0);
    // The pets stand 10 points apart from x 330 to 420. The index j % 5 runs through 0 to 4 twice
    // and the type alternates, five of each: j = 3 gives x 360, index 3, type 52.
    for (int j = 0; j < 10; ++j)
        units->createMon(layer, eng::Vec2(static_cast<float>(330 + 10 * j), 330), eng::Vec2(265, 330), j % 5, 1, 0,
                         j % 2 ? 52 : 42, 1, eng::Rect(0, 0, 60, 50), 2.5f, 2.5f, true, 150, 0);
    const int copyTypes[4] = {3, 16, 41, 51};
    // The types take turns, so 40 rounds make ten of each. Type 3 goes through createHero and
    // lands at x 150 to 186, left of the hero at 200; the rest go through createMon at 291 to 329,
    // around the opponent at 300. For example, i = 4 is type 3 at 154 and i = 5 is type 16 at 295.
    for (int i = 0; i < 40; ++i) {
        const int type = copyTypes[i % 4];
        const float x = static_cast<float>(type == 3 ? 150 + i : 290 + i);
        if (type == 3)
            units->createHero(layer, eng::Vec2(x, 260), eng::Vec2(240, 260), 0, 0, 0, 3, 0, box, 1.5f, 1.5f, false, 0,
                              0);
        else
            units->createMon(layer, eng::Vec2(x, 260), eng::Vec2(240, 260), 0, 0, 0, type, 0, box, 1.5f, 1.5f, false,
                             0, 0);
    }
    const float dt = 1.0f / 60;
    // 120 steps of 1/60 are two seconds of battle.
    for (int i = 0; i < 120; ++i) {  // into the thick of it before timing
        units->update1(dt);
        bullets->update1(dt);
        eng::Director::getInstance()->step(dt);
    }
    // Nothing is topped up or healed between rounds, so each round times the next 1/60 second of
    // one continuing fight.
    for (auto _ : state) {
        units->update1(dt);
        bullets->update1(dt);
        goods->update1(dt);
        eng::Director::getInstance()->step(dt);
    }
    // Read before deleteAll empties the registries; these are the list sizes after the last frame,
    // not averages.
    state.counters["units"] = static_cast<double>(units->getUnitList().size());
    state.counters["projectiles"] = static_cast<double>(bullets->getBullets().size());
    // The registries are emptied before their managers are released, and the director, which holds
    // the scene, is reset last.
    units->deleteAll();
    bullets->deleteAll();
    goods->deleteAll();
    C_SKILLMGR::getInstance()->deleteAll();
    C_UNITMGR::release();
    C_BULLETMGR::release();
    C_GOODS_MGR::release();
    C_MON_SKILLMGR::release();
    C_SKILLMGR::release();
    C_SERVER_DATA_MANAGER::getInstance()->removePvpInfinityUserInfoJsonFile();
    C_SERVER_DATA_MANAGER::getInstance()->removePvpUserInfoJsonFile();
    C_SPINE_MGR::release();
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    eng::Director::resetInstance();
}
// Times are in milliseconds, to be set against 16.7: a reading of 4 ms is about 24 per cent of a
// frame.
BENCHMARK(BM_ArenaFightFrame)->Unit(benchmark::kMillisecond);
