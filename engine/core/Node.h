#pragma once
// The scene-graph node: transform, z order, children, hooks, schedules and actions.
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace eng {

class Action;
class Scene;
class Renderer;


// What visit() hands to draw(): the node's world transform and the renderer (null headless).
struct DrawContext {
    // A frame with nodes of the early pass is walked twice: first only those subtrees draw, then
    // everything else; a frame without any is walked once in tree order.
    enum class Pass { All, Early, Rest };
    Renderer* renderer = nullptr;
    Affine world;
    uint8_t opacity = 255;
    Pass pass = Pass::All;
};

class Node : public Ref {
public:
    Node();
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- Transform
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    // Layers and scenes place their bottom-left corner at the position but scale around the anchor.
    void setIgnoreAnchorPointForPosition(bool on) { ignoreAnchor_ = on; dirty(); }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s) { scaleX_ = scaleY_ = s; dirty(); }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; dirty(); }
    virtual void setScaleX(float s) { scaleX_ = s; dirty(); }
    virtual void setScaleY(float s) { scaleY_ = s; dirty(); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Clockwise degrees.
    virtual void setRotation(float deg) { rotation_ = deg; dirty(); }
    float getRotation() const { return rotation_; }
    void setSkewX(float deg) { skewX_ = deg; dirty(); }
    void setSkewY(float deg) { skewY_ = deg; dirty(); }

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(const Vec2& local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
    // Axis-aligned box of the content rectangle in the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // --- Look
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& c);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // Whether `child` is a picture this node draws itself through a child (a widget's images):
    // such a child always takes the node's opacity and tint, so a node made fully transparent
    // draws nothing of its own and a tinted button draws its picture tinted.
    virtual bool drawsThrough(const Node* child) const { return false; }
    // Whether `child` draws at this node's opacity: every child while cascading, and its own pictures.
    bool passesOpacityTo(const Node* child) const { return cascadeOpacity_ || drawsThrough(child); }
    // Whether `child` draws in this node's tint: every child while cascading, and its own pictures.
    bool passesColorTo(const Node* child) const { return cascadeColor_ || drawsThrough(child); }

    // --- Identity and order
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setZOrder(int z) { setLocalZOrder(z); }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    uint64_t getOrderOfArrival() const { return arrival_; }
    // A node of the early pass draws, with its whole subtree, before every node outside that pass
    // whatever their places in the tree (a picture or a caption that what stands later in the tree
    // must cover); input and the tree itself are unchanged.
    void setEarlyPass(bool on);
    bool isEarlyPass() const { return earlyPass_; }
    // How many nodes of the early pass exist: the frame is walked twice only while there are any.
    static int earlyPassNodes();
    // Where this node came among the nodes drawn so far (it counts on from frame to frame): of
    // two nodes drawn in the same frame the later covers the earlier; 0 before its first drawing.
    uint64_t getDrawOrder() const { return drawOrder_; }

    // --- Children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZ);
    // Children in draw order (z, then arrival); sorted lazily.
    void sortAllChildren();
    // The scene this node is in, or null.
    Scene* getScene() const;

    // --- Life-cycle hooks
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and schedule of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Whether it ever entered: a scene made and dropped before it was shown never did, and then
    // leaves whole (onExit reaches every node of it).
    bool hasEntered() const { return entered_; }
    // Per-frame update when scheduled with scheduleUpdate().
    virtual void update(float dt) {}

    // --- Drawing
    // Walks the subtree in draw order; hidden nodes and their children are skipped.
    virtual void visit(DrawContext& parentCtx);
    // Per-frame draw hook of a visited node (called even while its schedules are paused).
    virtual void draw(DrawContext& ctx) {}

    // --- Pause: this node's schedules, actions and own input listeners.
    virtual void pause();
    virtual void resume();

    // --- Scheduling (interval 0 = every frame; repeat n = n + 1 runs; delay before the first run)
    using TimerFn = std::function<void(float)>;
    void schedule(TimerFn fn, const std::string& key, float interval = 0, unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(TimerFn fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule([self, fn](float dt) { (self->*fn)(dt); }, methodKey(fn), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, fn](float dt) { (self->*fn)(dt); }, delay, methodKey(fn));
    }
    template <class T> void unschedule(void (T::*fn)(float)) { unschedule(methodKey(fn)); }
    template <class T> bool isScheduled(void (T::*fn)(float)) const { return isScheduled(methodKey(fn)); }
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    size_t getScheduledCount() const;

    // --- Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Demangled dynamic class name, for the scene dump; a class that serves several kinds of
    // node gives each kind's own name.
    virtual std::string className() const;
    // Extra "key=value" text for the scene dump (labels, sprites, buttons add theirs).
    virtual void describe(std::vector<std::pair<std::string, std::string>>& out) const {}

    template <class F> static std::string methodKey(F fn) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&fn);
        std::string key = "m:";
        static const char* hex = "0123456789abcdef";
        for (size_t i = 0; i < sizeof(fn); ++i) { key += hex[p[i] >> 4]; key += hex[p[i] & 15]; }
        return key;
    }

protected:
    void dirty() { transformDirty_ = true; }
    void addChildHelper(Node* child, int localZ, int tag, const std::string& name, bool setTag);
    void detachChild(Node* child, size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    int tag_ = -1;
    std::string name_;
    int localZ_ = 0;
    float globalZ_ = 0;
    bool earlyPass_ = false;
    uint64_t drawOrder_ = 0;
    uint64_t arrival_ = 0;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;
    Node* parent_ = nullptr;
    bool running_ = false;
    bool entered_ = false;
    bool paused_ = false;  // node pause (schedules, actions, listeners)
    mutable bool transformDirty_ = true;
    mutable Affine transform_;
};

}  // namespace eng
