#include "scenes/battle/DAY_DUNGEON_SCENE.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "state/C_DATA_MANAGER.h"

eng::Scene* DAY_DUNGEON_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = eng::createWithInit<DAY_DUNGEON_SCENE>()) s->addChild(layer);
    return s;
}

bool DAY_DUNGEON_SCENE::init() {
    if (!eng::Layer::init()) return false;
    setName("DAY_DUNGEON_SCENE");
    C_DATA_MANAGER::init()->setNowPosition(3);
    setTouchEnabled(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(kStandInSeconds),
                                    eng::CallFunc::create([this] { setPopScene(); })));
    return true;
}

void DAY_DUNGEON_SCENE::setPopScene() {
    if (m_bEnded) return;
    m_bEnded = true;
    stopAllActions();
    setTouchEnabled(false);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setNowPosition(0);
    dm->setIsBattle1(true);
    eng::Director::getInstance()->popScene();
}
