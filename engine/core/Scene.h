#pragma once
// Scenes and layers: full-screen nodes placed by their bottom-left corner.
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Acceleration.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

class Event;
class EventListener;
class Touch;

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // --- The layer's own input; its children keep their own listeners whatever these say.
    // Touch on registers a listener at the layer's scene-graph place that calls the handlers below.
    enum class TouchMode { ALL_AT_ONCE, ONE_BY_ONE };
    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    // A swallowing layer hides the touches it takes from everything below it (one-by-one mode).
    void setSwallowsTouches(bool on);
    bool isSwallowsTouches() const { return swallows_; }
    virtual void setKeyboardEnabled(bool on);
    void setKeypadEnabled(bool on) { setKeyboardEnabled(on); }
    bool isKeyboardEnabled() const { return keyListener_ != nullptr; }
    // Also switches the device accelerometer on or off.
    virtual void setAccelerometerEnabled(bool on);
    bool isAccelerometerEnabled() const { return accelListener_ != nullptr; }

    // One-by-one handlers; began claims every touch unless overridden.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}
    // All-at-once handlers.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {}
    virtual void onKeyPressed(KeyCode code, Event* event) {}
    virtual void onKeyReleased(KeyCode code, Event* event) {}
    virtual void onAcceleration(Acceleration* acc, Event* event) {}

    // The layer's own touch listener (null while touch is off), for hit tests and the harness.
    EventListener* getTouchListener() const { return touchListener_; }

private:
    void dropListener(EventListener*& l);
    void registerTouchListener();
    EventListener* touchListener_ = nullptr;  // retained while on
    EventListener* keyListener_ = nullptr;
    EventListener* accelListener_ = nullptr;
    TouchMode touchMode_ = TouchMode::ONE_BY_ONE;
    bool swallows_ = false;
};

// A layer filled with one colour; its alpha is the node's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(DrawContext& ctx) override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;
};

}  // namespace eng
