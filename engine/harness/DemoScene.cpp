/*
 * Builds a small scene with something to see and something to poke: a bobbing box, an animated
 * skeleton and two input listeners. init lays it all out once; afterwards the scheduled bob and
 * the listeners act on the same box, which they hold as a plain pointer, so it has to stay in the
 * scene as long as they can run.
 */
#include "engine/harness/DemoScene.h"

#include "engine/anim/SkeletonShowcase.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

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
        // The lambda keeps its own running time, hence mutable. The sine moves the box up to 40
        // points either side of its start, one full swing in about 3.14 seconds.
        t += dt;
        box->setPositionY(s.height / 2 - 30 + 40 * std::sin(t * 2));
    }, "bob");
    // The placeholder skeleton cycling through its animations.
    auto* skeleton = SkeletonShowcase::create("engine/placeholder/placeholder.json", "engine/placeholder/placeholder.atlas");
    skeleton->setName("skeleton_gallery");
    skeleton->setPosition(s.width * 0.75f, s.height / 2 - 60);
    skeleton->setScale(2);
    addChild(skeleton, 1);
    // Input to try from the command channel: a tap on the box swaps its colour, the back key
    // hides or shows it.
    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->setHitTest([box](const Vec2& p) { return box->getWorldBoundingBox().containsPoint(p); });
    touch->onTouchBegan = [box](Touch* t, Event*) { return box->getWorldBoundingBox().containsPoint(t->getLocation()); };
    touch->onTouchEnded = [box](Touch* t, Event*) {
        // A touch that began on the box but ends outside it changes nothing.
        if (!box->getWorldBoundingBox().containsPoint(t->getLocation())) return;
        // The box's present colour is the only state, so each tap flips between orange and blue.
        const bool warm = box->getColor() == Color3B(220, 160, 60);
        box->setColor(warm ? Color3B(60, 160, 220) : Color3B(220, 160, 60));
    };
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, box);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [box](KeyCode k, Event*) {
        if (k == KeyCode::KEY_BACK) box->setVisible(!box->isVisible());
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

}  // namespace eng
