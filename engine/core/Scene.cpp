/*
 * Builds window-sized scene and layer nodes and routes input from the event dispatcher to a
 * layer's virtual hooks. Switching an input kind on creates a listener whose lambdas call back
 * into the layer, retains it and registers it with the layer as its scene-graph node.
 * dropListener() undoes both steps for the setters, the touch mode change and the destructor, so a
 * listener pointer is either null or holds one reference. LayerColor adds a filled rectangle on
 * top of this.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Renderer.h"

namespace eng {

Scene* Scene::create() { return createWithInit<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    // In an 800 by 600 window the anchor lands on (400, 300), so scaling keeps the middle still
    // while the position still places the corner.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() { return createWithInit<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// The lambdas capture a raw this, so the listeners must leave the dispatcher before the layer's
// memory goes.
Layer::~Layer() {
    dropListener(touchListener_);
    dropListener(keyListener_);
    dropListener(accelListener_);
}

// Takes the member by reference so that it ends up null and a second call does nothing.
void Layer::dropListener(EventListener*& l) {
    if (!l) return;
    // Cleanup may already have unregistered it; removing twice is harmless.
    Director::getInstance()->getEventDispatcher()->removeEventListener(l);
    // Gives back the reference taken at registration. It comes after the removal because it may be
    // the last one.
    l->release();
    l = nullptr;
}

void Layer::registerTouchListener() {
    EventListener* made = nullptr;
    if (touchMode_ == TouchMode::ONE_BY_ONE) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        l->setSwallowTouches(swallows_);
        made = l;
    } else {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
        l->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
        l->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
        l->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
        made = l;
    }
    // The layer's own reference keeps the pointer valid for later isRegistered() checks, even
    // after cleanup has unregistered the listener.
    made->retain();
    touchListener_ = made;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(made, this);
}

void Layer::setTouchEnabled(bool on) {
    // A listener that cleanup unregistered counts as off, so switching on again re-registers.
    if (touchListener_ && !touchListener_->isRegistered()) dropListener(touchListener_);
    if (on == isTouchEnabled()) return;
    if (on) registerTouchListener();
    else dropListener(touchListener_);
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == touchMode_) return;
    touchMode_ = mode;
    if (touchListener_) {
        // Each mode uses a different listener class, so a live listener has to be replaced; with
        // touch off, the mode is just kept for the next registration.
        dropListener(touchListener_);
        registerTouchListener();
    }
}

void Layer::setSwallowsTouches(bool on) {
    // Stored even without a listener, since registerTouchListener() applies it later. The type
    // check below guards the cast.
    swallows_ = on;
    if (touchListener_ && touchListener_->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(touchListener_)->setSwallowTouches(on);
}

bool Layer::onTouchBegan(Touch*, Event*) { return true; }

void Layer::setKeyboardEnabled(bool on) {
    if (keyListener_ && !keyListener_->isRegistered()) dropListener(keyListener_);
    if (on == isKeyboardEnabled()) return;
    if (!on) {
        dropListener(keyListener_);
        return;
    }
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    l->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    l->retain();
    keyListener_ = l;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
}

void Layer::setAccelerometerEnabled(bool on) {
    if (accelListener_ && !accelListener_->isRegistered()) dropListener(accelListener_);
    auto* d = Director::getInstance()->getEventDispatcher();
    // Set ahead of the early return, so the dispatcher receives the value even when this layer's
    // listener already matches it.
    d->setAccelerometerEnabled(on);
    if (on == isAccelerometerEnabled()) return;
    if (!on) {
        dropListener(accelListener_);
        return;
    }
    auto* l = EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); });
    l->retain();
    accelListener_ = l;
    d->addEventListenerWithSceneGraphPriority(l, this);
}

LayerColor* LayerColor::create() { return createWithInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::init() {
    Size s = Director::getInstance()->getWinSize();
    // With alpha 0, draw() returns early until the opacity is raised.
    return initWithColor(Color4B(0, 0, 0, 0), s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: LayerColor::init() calls this method and would recurse. It also
    // sets the window size, so the requested size must follow.
    Layer::init();
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    // Alpha becomes node opacity: (255, 0, 0, 128) gives a red node at opacity 128.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(DrawContext& ctx) {
    if (!ctx.renderer || displayedOpacity_ == 0) return;
    ctx.renderer->drawSolidRect(ctx.world, Rect({0, 0}, contentSize_),
                                Color4B(displayedColor_, displayedOpacity_));
}

void LayerColor::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    // Reports the node's own colour and opacity, not the displayed values draw() uses, for example
    // "255,0,0,128".
    out.emplace_back("fill", std::to_string(realColor_.r) + "," + std::to_string(realColor_.g) + "," +
                                 std::to_string(realColor_.b) + "," + std::to_string(realOpacity_));
}

}  // namespace eng
