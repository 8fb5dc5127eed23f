// One battle frame of the registries on a test battle layer: 200 units (a hero and walking
// monsters), 300 monster shots flying by angle and hit-testing the hero side, 50 coins drifting
// to the hero, the edge arrows, and the engine's step (actions of every sprite).
#include <benchmark/benchmark.h>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {

// A figure that walks back and forth across its room, as monsters do between attacks.
class Walker : public C_UNIT {
public:
    // The sprite and the unit both become children of `layer`, so the engine steps the two of them
    // with the layer.
    Walker(eng::Node* layer, int type, float x) {
        m_nUnitType = type;
        m_dHp = m_dMaxHp = 100;
        m_pBgLayer = layer;
        m_fWalkSpeed = 1.0f;
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 40, 60));
        m_pSprite->setPosition(x, 120);
        layer->addChild(m_pSprite);
        layer->addChild(this);
    }
    bool updateIdleState(float) override {
        // The goal lies 300 to the right below x = 2000 and 300 to the left from there on: 1800
        // aims at 2100, and 2100 aims back at 1800.
        const float x = m_pSprite->getPositionX();
        setWalk(eng::Vec2(x < 2000 ? x + 300 : x - 300, 120));
        return true;
    }
    bool updateWalkState(float dt) override {
        // The walk ends on the timer alone, with no check of arrival. The next idle update then
        // picks a new goal from wherever the sprite stands.
        m_fStateTimer -= dt;
        if (m_fStateTimer < 0) setIdle();
        return true;
    }
};

// Creates only the shortfall, so it serves both for the first fill and for refills: with 290 live
// shots, indices 290 to 299 are made.
void topUp(eng::Node* layer, int shots, int coins) {
    C_BULLETMGR* bullets = C_BULLETMGR::getInstance();
    int live = 0;
    // Null slots and shots that are already dying don't count as live, so they get replaced.
    for (C_BULLET* b : bullets->getBullets()) live += b && !b->isDie();
    for (int i = live; i < shots; ++i) {
        C_BULLET* b = bullets->createBullet(3, 10, 0, 26);
        // The index fixes the spot, so runs are repeatable: i = 100 gives 3700 % 3600 + 100 = 200
        // for x and 150 + 20 = 170 for y.
        b->getSprite()->setPosition(static_cast<float>(100 + (i * 37) % 3600), 150 + static_cast<float>(i % 80));
        layer->addChild(b->getSprite());
        b->setRadian(static_cast<float>((i * 53) % 360));
        b->setSpeed(30);
    }
    C_GOODS_MGR* goods = C_GOODS_MGR::getInstance();
    int lying = 0;
    // Coins have no dying check here: any non-null entry counts as lying.
    for (C_GOODS* g : goods->getGoods()) lying += g != nullptr;
    for (int i = lying; i < coins; ++i) goods->createGoods(0, 5, eng::Vec2(static_cast<float>(200 + i * 60), 300));
}

}  // namespace

// The benchmark library may call this function several times while it settles the iteration count,
// so whatever is set up here is torn down at the end.
static void BM_BattleRegistriesFrame(benchmark::State& state) {
    eng::Director::resetInstance();
    auto* fu = eng::FileUtils::getInstance();
    fu->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    C_JSON_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->step();
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    dm->setInGameBgLayer(layer);
    dm->setInGameCharacterLayer(layer);
    C_UNITMGR* units = C_UNITMGR::init();
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    units->pushBattleUnit(new Walker(layer, 0, 1800));
    // Starting at 1 makes 199 monsters, at x = 20 to 3980, which with the unit above gives 200.
    for (int i = 1; i < 200; ++i) units->pushBattleUnit(new Walker(layer, 70, static_cast<float>(20 * i)));
    topUp(layer, 300, 50);
    const float dt = 1.0f / 60;
    int frame = 0;
    for (auto _ : state) {
        // Refills come at frames 30, 60 and so on, half a second of game time apart, with the
        // clock paused. Between them the counts may sink below 300 and 50.
        if (++frame % 30 == 0) {
            state.PauseTiming();
            topUp(layer, 300, 50);
            state.ResumeTiming();
        }
        units->update1(dt);
        bullets->update1(dt);
        goods->update1(dt);
        units->checkArrow();
        eng::Director::getInstance()->step(dt);
    }
    // The registries are emptied through the pointers taken at init, so this has to come before
    // the releases.
    units->deleteAll();
    bullets->deleteAll();
    goods->deleteAll();
    C_UNITMGR::release();
    C_BULLETMGR::release();
    C_GOODS_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    eng::Director::resetInstance();
}
BENCHMARK(BM_BattleRegistriesFrame)->Unit(benchmark::kMillisecond);
