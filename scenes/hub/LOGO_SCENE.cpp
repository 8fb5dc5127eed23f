#include "scenes/hub/LOGO_SCENE.h"

#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

using namespace eng;

Scene* LOGO_SCENE::createScene() { return create(); }

LOGO_SCENE* LOGO_SCENE::create() { return createWithInit<LOGO_SCENE>(); }

bool LOGO_SCENE::init() {
    if (!Scene::init()) return false;
    setName("LOGO_SCENE");
    windowSize = Director::getInstance()->getWinSize();
    Sprite* title = Sprite::create("ui/lobby/main_title.png");
    title->setName("title");
    title->setPosition(windowSize.width / 2, windowSize.height / 2);
    addChild(title);
    return true;
}

void LOGO_SCENE::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
