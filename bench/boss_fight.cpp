// One frame of an auto-battle boss fight: the week boss trading blows with a hero that never
// falls, three of its summons and twenty more summoned mobs (standing in for the field mobs)
// around it, forty floating numbers and sixty coin flights in the air, with the engine's step.
#include <benchmark/benchmark.h>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {

class Target : public C_UNIT {
public:
    Target(eng::Node* layer, float x) {
        m_nUnitType = 0;
        m_dHp = m_dMaxHp = 1e12;
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 40, 60));
        m_pSprite->setPosition(x, 260);
        layer->addChild(m_pSprite);
    }
    bool setHit(double, C_UNIT*, int) override { return true; }
    bool setSkillHit(double, int, float, int, eng::Sprite*) override { return true; }
};

}  // namespace

static void BM_BossFightFrame(benchmark::State& state) {
    eng::Director::resetInstance();
    eng::lockRandomSeed(11);
    eng::FileUtils::getInstance()->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    C_XML_MGR::init()->loadXmlDataAll();
    C_JSON_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->step();
    auto* layer = eng::Layer::create();
    auto* ui = eng::Layer::create();
    scene->addChild(layer);
    scene->addChild(ui);
    dm->setBgLayer(layer);
    dm->setUILayer(ui);
    C_UNITMGR* units = C_UNITMGR::init();
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    C_MON_SKILLMGR* areas = C_MON_SKILLMGR::init();
    C_SKILLMGR::init()->setShakeLayer(layer);
    areas->setShakeLayer(layer);
    units->pushBattleUnit(new Target(layer, 200));
    C_UNIT* boss = units->createMon(layer, eng::Vec2(230, 260), eng::Vec2(280, 260), 1, 0, 0, 26, 1,
                                    eng::Rect(0, 0, 250, 120), 3.5f, 3.5f, false, 0, 0);
    for (int i = 0; i < 23; ++i)
        units->createMon(layer, eng::Vec2(static_cast<float>(150 + 15 * i), 260), eng::Vec2(280, 260), i % 30 + 1, 10,
                         0, 14, 0, eng::Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
    const eng::Size win(480, 270);
    const float dt = 1.0f / 60;
    int frame = 0;
    for (auto _ : state) {
        // Keep about 40 numbers and 60 coins in the air: they live 0.7 s and up to 3.3 s.
        C_FLOATING_MARK::show(boss->getSprite(), C_FLOATING_MARK::DAMAGE, 1234);
        if (frame % 3 == 0)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::COIN, layer, 240, true, win, [] {});
        ++frame;
        units->update1(dt);
        bullets->update1(dt);
        goods->update1(dt);
        eng::Director::getInstance()->step(dt);
    }
    state.counters["monsters"] = units->getMonCount();
    state.counters["marks_and_coins"] = static_cast<double>(boss->getSprite()->getChildrenCount() + layer->getChildrenCount());
    units->deleteAll();
    bullets->deleteAll();
    goods->deleteAll();
    areas->deleteAll();
    C_UNITMGR::release();
    C_BULLETMGR::release();
    C_GOODS_MGR::release();
    C_MON_SKILLMGR::release();
    C_SKILLMGR::release();
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    eng::Director::resetInstance();
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMillisecond);
