#include "engine/harness/DemoScene.h"

#include "engine/core/Director.h"

namespace eng {

DemoScene* DemoScene::create() { return createWithInit<DemoScene>(); }

bool DemoScene::init() {
    Scene::init();
    Size s = Director::getInstance()->getWinSize();
    auto* bg = LayerColor::create(Color4B(30, 34, 48, 255));
    bg->setName("background");
    addChild(bg, -1);
    auto* box = LayerColor::create(Color4B(220, 160, 60, 255), 60, 60);
    box->setName("box");
    box->setPosition(s.width / 2 - 30, s.height / 2 - 30);
    addChild(box, 1);
    // A gentle bob so time visibly passes.
    schedule([box, s, t = 0.0f](float dt) mutable {
        t += dt;
        box->setPositionY(s.height / 2 - 30 + 40 * std::sin(t * 2));
    }, "bob");
    return true;
}

}  // namespace eng
