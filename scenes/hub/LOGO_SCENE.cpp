#include "scenes/hub/LOGO_SCENE.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/Sprite.h"

using namespace eng;

Scene* LOGO_SCENE::createScene() { return create(); }

LOGO_SCENE* LOGO_SCENE::create() { return createWithInit<LOGO_SCENE>(); }

bool LOGO_SCENE::init() {
    if (!Scene::init()) return false;
    setName("LOGO_SCENE");
    windowSize = Director::getInstance()->getWinSize();
    // A data set without the picture gets one line and an empty scene, which goes on as it is.
    if (!FileUtils::getInstance()->isFileExist(kTitlePicture)) {
        log("LOGO_SCENE: the title picture \"%s\" is missing", kTitlePicture);
        return true;
    }
    Sprite* title = Sprite::create(kTitlePicture);
    title->setName("title");
    title->setPosition(windowSize.width / 2, windowSize.height / 2);
    addChild(title);
    return true;
}

void LOGO_SCENE::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
