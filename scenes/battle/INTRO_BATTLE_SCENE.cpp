#include "scenes/battle/INTRO_BATTLE_SCENE.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "scenes/boot/Loading_Scene.h"
#include "state/C_DATA_MANAGER.h"

eng::Scene* INTRO_BATTLE_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = eng::createWithInit<INTRO_BATTLE_SCENE>()) s->addChild(layer);
    return s;
}

bool INTRO_BATTLE_SCENE::init() {
    if (!eng::Layer::init()) return false;
    setName("INTRO_BATTLE_SCENE");
    C_DATA_MANAGER::init()->setNowPosition(1);
    setTouchEnabled(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(kStandInSeconds),
                                    eng::CallFunc::create([this] { setPopScene(); })));
    return true;
}

void INTRO_BATTLE_SCENE::setPopScene() {
    if (m_bEnded) return;
    m_bEnded = true;
    stopAllActions();
    setTouchEnabled(false);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setIsIntroTutorial(true);
    dm->setIsBattle1(true);
    eng::Director::getInstance()->replaceSceneWithFade(Loading_Scene::scene(), 1.0f);
}
