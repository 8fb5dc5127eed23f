/*
 * Shows a loading screen with a random tip, then replaces itself with the stage battle. init draws
 * the tip and starts one delayed action, which calls gotoGame to save the game and swap the
 * scenes.
 */
#include "scenes/battle/Stage_Loading_Scene.h"

#include <climits>

#include "core/C_JSON_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/boot/LoadingScreen.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

Scene* Stage_Loading_Scene::scene() {
    Scene* s = Scene::create();
    if (Stage_Loading_Scene* layer = create()) s->addChild(layer);
    return s;
}

Stage_Loading_Scene* Stage_Loading_Scene::create() { return createWithInit<Stage_Loading_Scene>(); }

bool Stage_Loading_Scene::init() {
    if (!Layer::init()) return false;
    setName("Stage_Loading_Scene");
    Director* director = Director::getInstance();
    m_visibleSize = director->getVisibleSize();
    m_winSize = director->getWinSize();

    // The remainder is 0 to 9, so the tip is 1 to 10: a draw of 37 gives tip 8.
    m_nTipNumber = crand() % 10 + 1;
    addLoadingScreen(this, m_nTipNumber);

    runAction(Sequence::create(DelayTime::create(kHandOverDelay), CallFunc::create([this] { gotoGame(); })));
    return true;
}

bool Stage_Loading_Scene::onTouchBegan(Touch*, Event*) {
    log("touch");
    return true;
}

void Stage_Loading_Scene::gotoGame() {
    // The battle starts from a state that is on disk.
    C_JSON_MGR::getInstance()->saveAndKeep();
    Director* director = Director::getInstance();
    // The pop has to come before the push, so that the battle lies directly over the hub and
    // leaving it does not return to this screen.
    director->popScene();
    director->pushSceneWithFade(TEST_SCENE::scene(), kFadeSeconds);
}
