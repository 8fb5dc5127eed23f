#pragma once
// What the boss-fight frame benchmarks stand on: the managers over the shipped data with one
// skeleton group and the effects loaded, a scene with a battle layer and a UI layer, the battle's
// registries, and a hero that takes every blow and never falls.
#include <functional>
#include <string>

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
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace bench_arena {

// A hero that takes every blow (melee, skills, shots, thorns) and never falls.
class Target : public C_UNIT {
public:
    Target(eng::Node* layer, float x, float y = 90) {
        m_nUnitType = 0;
        m_dHp = m_dMaxHp = 1e12;
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 40, 60));
        m_pSprite->setAnchorPoint(eng::Vec2(0.5f, 0));
        m_pSprite->setPosition(x, y);
        layer->addChild(m_pSprite);
    }
    bool setHit(double, C_UNIT*, int) override { return true; }
    bool setSkillHit(double, int, float, int, eng::Sprite*) override { return true; }
    bool setBulletHit(double, int) override { return true; }
    bool setThornHit(double) override { return true; }
};

struct Arena {
    C_DATA_MANAGER* dm;
    eng::Layer* layer;  // the battle: units, bullets, pickups, shakes
    C_UNITMGR* units;
    C_BULLETMGR* bullets;
    C_GOODS_MGR* goods;
    C_MON_SKILLMGR* areas;
};

// Starts the managers with `loadGroup`'s skeletons and the effects, runs a fresh scene and opens
// the battle's registries on its layer.
inline Arena openArena(const std::function<void(C_SPINE_MGR*)>& loadGroup) {
    eng::Director::resetInstance();
    eng::lockRandomSeed(11);
    eng::FileUtils::getInstance()->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    C_XML_MGR::init()->loadXmlDataAll();
    C_JSON_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
    loadGroup(C_SPINE_MGR::init());
    C_SPINE_MGR::getInstance()->loadSpineDataByEffect();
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
    dm->setSelectStageType(1);
    Arena arena{dm, layer, C_UNITMGR::init(), C_BULLETMGR::init(), C_GOODS_MGR::init(), C_MON_SKILLMGR::init()};
    C_SKILLMGR::init()->setShakeLayer(layer);
    arena.areas->setShakeLayer(layer);
    return arena;
}

// One battle frame: the units, the shots and the pickups, then the engine's step.
inline void stepArena(const Arena& arena, float dt) {
    arena.units->update1(dt);
    arena.bullets->update1(dt);
    arena.goods->update1(dt);
    eng::Director::getInstance()->step(dt);
}

// Empties the registries and lets go of everything `openArena` started.
inline void closeArena(const Arena& arena) {
    arena.units->deleteAll();
    arena.bullets->deleteAll();
    arena.goods->deleteAll();
    arena.areas->deleteAll();
    C_UNITMGR::release();
    C_BULLETMGR::release();
    C_GOODS_MGR::release();
    C_MON_SKILLMGR::release();
    C_SKILLMGR::release();
    C_SPINE_MGR::release();
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    eng::Director::resetInstance();
}

}  // namespace bench_arena
