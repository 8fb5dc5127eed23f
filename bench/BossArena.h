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

// A hero that takes every blow and never falls.
class Target : public C_UNIT {
public:
    Target(eng::Node* layer, float x) {
        m_nUnitType = 0;
        m_dHp = m_dMaxHp = 1e12;
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 40, 60));
        m_pSprite->setAnchorPoint(eng::Vec2(0.5f, 0));
        m_pSprite->setPosition(x, 90);
        layer->addChild(m_pSprite);
    }
    bool setHit(double, C_UNIT*, int) override { return true; }
    bool setSkillHit(double, int, float, int, eng::Sprite*) override { return true; }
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

}  // namespace bench_arena
