/*
 * Implements the scene tree node: a cached local transform, opacity and colour that flow from
 * parent to child, children owned by reference count, enter and exit hooks, and drawing in z
 * order. Timers, actions and event listeners live in the director's registries under the node as
 * target; onEnter resumes them, onExit pauses them, and cleanup or the destructor removes them. A
 * child added to a running parent enters at once. Detaching runs the exit hooks, then the optional
 * cleanup, then the release.
 */
#include "engine/core/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace eng {

namespace {
// Shared by all nodes and stamped on a child at each add or reorder, to settle the order of
// siblings with equal z.
uint64_t gArrivalCounter = 0;
Director* director() { return Director::getInstance(); }
}  // namespace

Node* Node::create() { return createWithInit<Node>(); }

namespace {
// Counts the nodes whose earlyPass_ is set, in a tree or not; setEarlyPass and the destructor keep
// it in step.
int g_earlyPassNodes = 0;
// Grows with each node drawn and is not reset between frames, so a higher drawOrder_ means drawn
// later.
uint64_t g_drawn = 0;
}  // namespace

Node::Node() = default;

Node::~Node() {
    if (earlyPass_) --g_earlyPassNodes;
    for (Node* c : children_) {
        // Unlink before the release: a child that someone else still holds lives on and must not
        // point at a destroyed parent.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    // Registries may outlive a node that was never cleaned up: make sure nothing points here.
    director()->getActionManager()->removeAllActionsFromTarget(this);
    director()->getScheduler()->unscheduleAllForTarget(this);
    director()->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- Transform

void Node::setPosition(const Vec2& p) {
    position_ = p;
    dirty();
}

void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
    dirty();
}

void Node::setContentSize(const Size& s) {
    contentSize_ = s;
    dirty();
}

Affine Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    const Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = position_;
    // With the anchor ignored, position_ places the node's origin corner instead of its anchor.
    // The shift cancels the anchor offset subtracted below when there is no rotation, scale or
    // skew, while turning and scaling still pivot on the anchor.
    if (ignoreAnchor_) pos += ap;
    // Rotation is clockwise in degrees; skew in degrees.
    const float rad = -degToRad(rotation_);
    const float cr = std::cos(rad), sr = std::sin(rad);
    Affine m;
    // Rotation times scale: the x axis (cos, sin) is stretched by scaleX_ and the y axis (-sin,
    // cos) by scaleY_. A rotation_ of 90 gives sin -1, so +x turns to -y, which is clockwise with
    // y up.
    m.a = cr * scaleX_;
    m.b = sr * scaleX_;
    m.c = -sr * scaleY_;
    m.d = cr * scaleY_;
    if (skewX_ != 0 || skewY_ != 0) {
        Affine skew{1, std::tan(degToRad(skewY_)), std::tan(degToRad(skewX_)), 1, 0, 0};
        // Multiplied on the right, so skew acts before scale and rotation. A skewX_ of 45 has
        // tangent 1 and moves each point along x by its own y.
        m = m * skew;
    }
    // Place the anchor at the position.
    m.tx = pos.x - (m.a * ap.x + m.c * ap.y);
    m.ty = pos.y - (m.b * ap.x + m.d * ap.y);
    transform_ = m;
    transformDirty_ = false;
    return transform_;
}

Affine Node::getNodeToWorldTransform() const {
    Affine m = getNodeToParentTransform();
    // Each ancestor goes on the left because its transform applies after those below it. The walk
    // up is repeated on every call; only the local matrices are cached.
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

// In the parent's space, and from contentSize_ alone: children that stick out do not enlarge it.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect({0, 0}, contentSize_));
}

// Maps the corners straight to world space; boxing the box again at each level would enlarge it
// under rotation.
Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyRect(Rect({0, 0}, contentSize_));
}

// --- Look

void Node::setOpacity(uint8_t o) {
    realOpacity_ = o;
    uint8_t parentOpacity = 255;
    // A parent that does not pass its opacity on counts as 255, which leaves the node with its own
    // value.
    if (parent_ && parent_->passesOpacityTo(this)) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is formed as int, so it does not overflow, and the division rounds down: 128
    // under 128 gives 64.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    for (Node* c : children_)
        if (passesOpacityTo(c)) c->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& c) {
    realColor_ = c;
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->passesColorTo(this)) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& pc) {
    displayedColor_ = {static_cast<uint8_t>(realColor_.r * pc.r / 255), static_cast<uint8_t>(realColor_.g * pc.g / 255),
                       static_cast<uint8_t>(realColor_.b * pc.b / 255)};
    for (Node* c : children_)
        if (passesColorTo(c)) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Visits every child, including those that no longer inherit, because they must be recomputed
    // with 255 to drop the old parent's share.
    for (Node* c : children_) c->updateDisplayedOpacity(passesOpacityTo(c) ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (Node* c : children_) c->updateDisplayedColor(passesColorTo(c) ? displayedColor_ : Color3B::WHITE);
}

// --- Children

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // Goes through the parent, whose child list then needs sorting again; without a parent the
        // value just waits for an addChild that gives no z.
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

void Node::addChild(Node* child) { addChildHelper(child, child ? child->localZ_ : 0, -1, {}, false); }
void Node::addChild(Node* child, int localZ) { addChildHelper(child, localZ, -1, {}, false); }
void Node::addChild(Node* child, int localZ, int tag) { addChildHelper(child, localZ, tag, {}, true); }
void Node::addChild(Node* child, int localZ, const std::string& name) {
    addChildHelper(child, localZ, -1, name, false);
    if (child) child->setName(name);
}

void Node::addChildHelper(Node* child, int localZ, int tag, const std::string& name, bool setTagFlag) {
    if (!child) return;
    if (child->parent_) {
        log("node: addChild of a node that already has a parent (ignored)");
        return;
    }
    // The parent's own reference, given back in detachChild or in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = ++gArrivalCounter;
    if (setTagFlag) child->tag_ = tag;
    children_.push_back(child);
    childrenDirty_ = true;
    // The child's displayed values may stem from having no parent or an earlier one, so both are
    // worked out anew before it can be drawn here.
    child->updateDisplayedOpacity(passesOpacityTo(child) ? displayedOpacity_ : 255);
    child->updateDisplayedColor(passesColorTo(child) ? displayedColor_ : Color3B::WHITE);
    if (running_) {
        // The parent's own onEnter has already run and will not reach this child, so it enters
        // here, after it is linked and listed.
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// When several children share the tag, the first in the current order wins, and sorting can change
// that order.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::detachChild(Node* child, size_t index, bool doCleanup) {
    // The exit hooks run while the child is still linked, so they can reach the parent and the
    // scene.
    if (running_ || child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers, actions and listeners stay registered, so a child that someone
    // still holds can be added again and carry on.
    if (doCleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    // Last, because this may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool doCleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), doCleanup);
}

void Node::removeChildByTag(int tag, bool doCleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, doCleanup);
    else log("node: removeChildByTag(tag = %d): child not found", tag);
}

void Node::removeChildByName(const std::string& name, bool doCleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, doCleanup);
}

void Node::removeAllChildrenWithCleanup(bool doCleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, doCleanup);
}

void Node::removeFromParentAndCleanup(bool doCleanup) {
    // The parent's release may destroy this node, so no member may be touched after this call.
    if (parent_) parent_->removeChild(this, doCleanup);
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->parent_ != this) return;
    child->localZ_ = localZ;
    // Stamped even when z is unchanged, so setting the same z again moves the child above its
    // siblings of equal z.
    child->arrival_ = ++gArrivalCounter;
    childrenDirty_ = true;
}

void Node::sortAllChildren() {
    if (!childrenDirty_) return;
    // Compare, never subtract: z spans the whole int range.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        // Among equal z the earlier arrival comes first and is therefore drawn below the later
        // one.
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node is not a Scene, as for a tree that is not attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- Life-cycle

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their hooks is entered by
    // addChildHelper; the copy below does not contain it.
    running_ = true;
    entered_ = true;
    resume();
    // Copy: an enter hook may add or remove siblings.
    std::vector<Node*> kids = children_;
    // The extra references keep the copied pointers valid when a hook removes a sibling.
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        // A sibling removed by a hook no longer has this parent and is skipped; one removed and
        // added back is running already and must not enter twice.
        if (c->parent_ == this && !c->running_) c->onEnter();
        c->release();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> kids = children_;
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
        c->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> kids = children_;
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this) c->onExitTransitionDidStart();
        c->release();
    }
}

void Node::onExit() {
    pause();
    running_ = false;
    std::vector<Node*> kids = children_;
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        // A child that already exited is not exited twice; one that never entered (its tree was
        // dropped before it was shown) still hears that it leaves.
        if (c->parent_ == this && (c->running_ || !c->entered_)) c->onExit();
        c->release();
    }
}

// Clears the registries for this node and then down through its children; the tree links stay as
// they are.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    director()->getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<Node*> kids = children_;
    for (Node* c : kids) c->cleanup();
}

// Acts on this node alone; children are reached only when onExit walks down to them.
void Node::pause() {
    paused_ = true;
    director()->getScheduler()->pauseTarget(this);
    director()->getActionManager()->pauseTarget(this);
    director()->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    director()->getScheduler()->resumeTarget(this);
    director()->getActionManager()->resumeTarget(this);
    director()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- Drawing

void Node::setEarlyPass(bool on) {
    // Without this return, setting the same value twice would count the node twice.
    if (on == earlyPass_) return;
    earlyPass_ = on;
    g_earlyPassNodes += on ? 1 : -1;
}

int Node::earlyPassNodes() { return g_earlyPassNodes; }

void Node::visit(DrawContext& parentCtx) {
    // Hides the whole subtree, since the children are visited only from here.
    if (!visible_) return;
    // A copy, so the pass and transform set for this subtree do not leak to siblings drawn from
    // the same parentCtx.
    DrawContext ctx = parentCtx;
    if (earlyPass_ && ctx.pass == DrawContext::Pass::Rest) return;  // drawn already
    if (earlyPass_) ctx.pass = DrawContext::Pass::All;                // the whole subtree draws now
    ctx.world = parentCtx.world * getNodeToParentTransform();
    // Assigned, not multiplied, as displayedOpacity_ already includes what the ancestors passed
    // down.
    ctx.opacity = displayedOpacity_;
    sortAllChildren();
    // Shared by both loops: for children with z -2, 0 and 3 the first loop visits one, and the
    // second goes on from index 1.
    size_t i = 0;
    // Children with negative z draw below this node.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(ctx);
    // The early pass only walks down to its subtrees: the rest draws in the second walk.
    if (ctx.pass != DrawContext::Pass::Early) {
        drawOrder_ = ++g_drawn;
        draw(ctx);
    }
    for (; i < children_.size(); ++i) children_[i]->visit(ctx);
}

// --- Scheduling

void Node::schedule(TimerFn fn, const std::string& key, float interval, unsigned repeat, float delay) {
    Scheduler* s = director()->getScheduler();
    // Schedules on a node that has not entered, or is paused, wait for entry or resume.
    bool paused = !running_ || s->isTargetPaused(this);
    s->schedule(std::move(fn), this, key, interval, repeat, delay, paused);
}

void Node::scheduleOnce(TimerFn fn, float delay, const std::string& key) { schedule(std::move(fn), key, 0, 0, delay); }

void Node::unschedule(const std::string& key) { director()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return director()->getScheduler()->isScheduled(key, this); }

void Node::scheduleUpdate(int priority) {
    Scheduler* s = director()->getScheduler();
    bool paused = !running_ || s->isTargetPaused(this);
    // The lambda holds a bare pointer to this node, so the entry must not outlive it; cleanup and
    // the destructor both unschedule this target.
    s->scheduleUpdate(this, priority, paused, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { director()->getScheduler()->unscheduleUpdate(this); }

void Node::unscheduleAllCallbacks() { director()->getScheduler()->unscheduleAllForTarget(this); }

size_t Node::getScheduledCount() const { return director()->getScheduler()->scheduledCount(this); }

// --- Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionManager* am = director()->getActionManager();
    // Actions on a node that has not entered start when it enters.
    bool paused = !running_ || paused_;
    am->addAction(action, this, paused);
    return action;
}

void Node::stopAllActions() { director()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { director()->getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { director()->getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return director()->getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return director()->getActionManager()->numberOfRunningActions(this); }

std::string Node::className() const {
    // typeid on the object gives its dynamic type, so a subclass reports its own name.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // Given a null buffer, __cxa_demangle allocates the result with malloc, hence the free below,
    // which accepts null. If demangling fails, the mangled name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Cuts the five characters of a leading namespace, so eng::Node reads Node; other namespaces
    // are kept.
    if (out.rfind("eng::", 0) == 0) out = out.substr(5);
    return out;
}

}  // namespace eng
