// One battle frame of a boss room: the boss of stage type 12 casting its patterns (strike areas
// and falling pillars) every two seconds among 30 stage monsters of its type, melee and ranged,
// shooting their patterns at the hero, with every strike area, shot, pickup and the engine's
// step.
#include <benchmark/benchmark.h>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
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
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {

// The hero as the monsters see it: a hit box that takes every blow and never falls.
class Target : public C_UNIT {
public:
    Target(eng::Node* layer, float x) {
        m_nUnitType = 0;
        m_dHp = m_dMaxHp = 1e12;
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 40, 60));
        m_pSprite->setPosition(x, 90);
        layer->addChild(m_pSprite);
    }
    bool setHit(double, C_UNIT*, int) override { return true; }
    bool setSkillHit(double, int, float, int, eng::Sprite*) override { return true; }
    bool setBulletHit(double, int) override { return true; }
    bool setThornHit(double) override { return true; }
};

}  // namespace

static void BM_BossRoomFrame(benchmark::State& state) {
    eng::Director::resetInstance();
    eng::lockRandomSeed(11);
    auto* fu = eng::FileUtils::getInstance();
    fu->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    C_XML_MGR::init()->loadXmlDataAll();
    C_JSON_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setSelectStageType(12);
    dm->setSelectStageNum(1);
    dm->setInGameWaveNum(1);
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->step();
    auto* layer = eng::Layer::create();
    auto* ui = eng::Layer::create();
    scene->addChild(layer);
    scene->addChild(ui);
    dm->setInGameBgLayer(layer);
    dm->setInGameCharacterLayer(layer);
    dm->setUILayer(ui);
    C_SPINE_MGR::init()->loadSpineDataByStage(12);
    C_SPINE_MGR::getInstance()->loadSpineDataByEffect();
    C_UNITMGR* units = C_UNITMGR::init();
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    C_MON_SKILLMGR* areas = C_MON_SKILLMGR::init();
    C_SKILLMGR::init()->setShakeLayer(layer);
    areas->setShakeLayer(layer);
    units->pushBattleUnit(new Target(layer, 480));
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
        units->update1(dt);
        bullets->update1(dt);
        goods->update1(dt);
        units->checkArrow();
        eng::Director::getInstance()->step(dt);
        for (auto* b : bullets->getBullets()) shots += b != nullptr;
        for (auto* a : areas->getSkills()) strikeAreas += a != nullptr;
    }
    state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
    state.counters["areas"] = benchmark::Counter(strikeAreas, benchmark::Counter::kAvgIterations);
    state.counters["monsters"] = units->getMonCount();
    units->deleteAll();
    bullets->deleteAll();
    goods->deleteAll();
    areas->deleteAll();
    C_UNITMGR::release();
    C_BULLETMGR::release();
    C_GOODS_MGR::release();
    C_MON_SKILLMGR::release();
    C_SKILLMGR::release();
    C_SPINE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    eng::Director::resetInstance();
}
BENCHMARK(BM_BossRoomFrame)->Unit(benchmark::kMillisecond);
