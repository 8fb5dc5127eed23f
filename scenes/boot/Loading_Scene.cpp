/*
 * Restarts the managers, runs the item-number migration if it is still pending, shows the loading
 * look and moves on by a timed action. init does the whole set-up and queues gotoGame, which reads
 * the tutorial flag only when the delay has run out and picks the next scene from it.
 */
#include "scenes/boot/Loading_Scene.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/INTRO_BATTLE_SCENE.h"
#include "scenes/boot/BootManagers.h"
#include "scenes/boot/LoadingScreen.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

Scene* Loading_Scene::scene() {
    Scene* s = Scene::create();
    if (Loading_Scene* layer = create()) s->addChild(layer);
    return s;
}

Loading_Scene* Loading_Scene::create() { return createWithInit<Loading_Scene>(); }

bool Loading_Scene::init() {
    if (!Layer::init()) return false;
    setName("Loading_Scene");
    // Comes before the data manager is read below, so the migration flag and character type are
    // those of the restarted managers.
    restartBootManagers();
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));

    Director* director = Director::getInstance();
    m_visibleSize = director->getVisibleSize();
    m_visibleOrigin = director->getVisibleOrigin();

    // The migration flag is written at once, so no later loading scene can run it again.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm->getIsUpdateItemNum()) {
        // The store's reload leaves the item manager holding the last hero it totalled: the
        // migration works on the player's own inventory.
        C_ITEM_MGR* items = C_ITEM_MGR::init();
        items->loadItemData(dm->getCharacterType(), -1);
        items->updateItemNumOnce();
        dm->setIsUpdateItemNum(true);
    }

    m_winSize = director->getWinSize();
    // The remainder is 0..9 and the added 1 makes it 1..10: a draw of 37 gives 7 + 1, tip 8.
    m_nTipNumber = eng::crand() % 10 + 1;
    addLoadingScreen(this, m_nTipNumber);

    runAction(Sequence::create(DelayTime::create(kHandOverDelay), CallFunc::create([this] { gotoGame(); })));
    return true;
}

// The fade depends on the target: 1.5 s into the lobby, half of that into the tutorial battle.
void Loading_Scene::gotoGame() {
    Director* director = Director::getInstance();
    if (C_DATA_MANAGER::getInstance()->getIsIntroTutorial())
        director->replaceSceneWithFade(LOBBY_SCENE_01::scene(), 1.5f);
    else
        director->replaceSceneWithFade(INTRO_BATTLE_SCENE::scene(), 0.75f);
}
