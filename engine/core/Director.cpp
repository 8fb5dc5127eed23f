#include "engine/core/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/FrameServices.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace eng {

namespace {
Director* gDirector = nullptr;

// A scene leaving the stack for good runs the leave hooks it has not had, in a shown scene's
// order, then its clean-up: a running one and one that never entered (made and dropped within
// one frame's requests, or stacked under another and never uncovered) exit here; a covered one
// had its exit when it was covered.
void retire(Scene* s) {
    if (s->isRunning() || !s->hasEntered()) {
        s->onExitTransitionDidStart();
        s->onExit();
    }
    s->cleanup();
}
}  // namespace

Director* Director::getInstance() {
    if (!gDirector) gDirector = new Director();
    return gDirector;
}

void Director::resetInstance() {
    if (!gDirector) return;
    delete gDirector;
    gDirector = nullptr;
    AutoreleasePool::instance().drain();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()) {
    view_.setFrameSize({1024, 576});
    view_.setDesignResolutionSize(1024, 576, ResolutionPolicy::SHOW_ALL);
}

Director::~Director() {
    if (transition_.active) finishTransition();
    // Requested scenes never reached the stack: the latest request first, as a stack top-down.
    std::vector<Scene*> queued;
    for (auto it = ops_.rbegin(); it != ops_.rend(); ++it)
        if (Scene* s = it->scene; s && std::find(stack_.begin(), stack_.end(), s) == stack_.end() &&
                                  std::find(queued.begin(), queued.end(), s) == queued.end())
            queued.push_back(s);
    for (Scene* s : queued) retire(s);
    for (auto& op : ops_)
        if (op.scene) op.scene->release();
    ops_.clear();
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        retire(*it);
        (*it)->release();
    }
    stack_.clear();
    AutoreleasePool::instance().drain();
}

void Director::queue(Op op) {
    if (op.scene) op.scene->retain();
    if (op.fade > 0) op.fade = std::clamp(op.fade, 0.1f, 4.0f);
    ops_.push_back(op);
}

void Director::runWithScene(Scene* scene) { queue({Op::RUN, scene, 0, Color3B::BLACK}); }
void Director::replaceScene(Scene* scene) { queue({Op::REPLACE, scene, 0, Color3B::BLACK}); }
void Director::pushScene(Scene* scene) { queue({Op::PUSH, scene, 0, Color3B::BLACK}); }
void Director::popScene() { queue({Op::POP, nullptr, 0, Color3B::BLACK}); }
void Director::popToRootScene() { queue({Op::POP_TO_ROOT, nullptr, 0, Color3B::BLACK}); }
void Director::replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color) {
    queue({Op::REPLACE, scene, seconds, color});
}
void Director::pushSceneWithFade(Scene* scene, float seconds, const Color3B& color) {
    queue({Op::PUSH, scene, seconds, color});
}

Scene* Director::getRunningScene() const {
    // The top of the applied stack: during a fade that is the incoming scene, so a popup opened
    // then lands where the player will see it. Requests made this frame apply at its boundary
    // and do not count yet.
    return stack_.empty() ? nullptr : stack_.back();
}

float Director::transitionProgress() const {
    if (!transition_.active || transition_.duration <= 0) return 0;
    return static_cast<float>(std::clamp(transition_.elapsed / transition_.duration, 0.0, 1.0));
}

void Director::end() { ended_ = true; }

void Director::applyOps() {
    if (ops_.empty()) return;
    Scene* oldTop = stack_.empty() ? nullptr : stack_.back();
    std::vector<Scene*> next = stack_;
    for (Scene* s : next) s->retain();
    // Scenes taken off `next`, in the order they went, each with the reference `next` held.
    std::vector<Scene*> dropped;
    auto dropTop = [&] {
        dropped.push_back(next.back());
        next.pop_back();
    };
    float fade = 0;
    Color3B color = Color3B::BLACK;
    while (!ops_.empty()) {
        Op op = ops_.front();
        ops_.pop_front();
        switch (op.kind) {
            case Op::RUN:
            case Op::REPLACE:
                if (!next.empty()) dropTop();
                next.push_back(op.scene);  // takes the op's reference
                break;
            case Op::PUSH: next.push_back(op.scene); break;
            case Op::POP:
                if (!next.empty()) dropTop();
                break;
            case Op::POP_TO_ROOT:
                while (next.size() > 1) dropTop();
                break;
        }
        if (op.fade > 0) {
            fade = op.fade;
            color = op.color;
        } else if (op.kind != Op::POP) {
            fade = 0;
        }
    }
    Scene* newTop = next.empty() ? nullptr : next.back();
    auto inNext = [&](Scene* s) { return std::find(next.begin(), next.end(), s) != next.end(); };
    // Every scene that left besides the old top goes before the new top enters, as the old top
    // does: a leave hook may empty lists the incoming scene fills on entering.
    auto retireDropped = [&] {
        std::vector<Scene*> retired;
        for (Scene* s : dropped) {
            if (s == oldTop || inNext(s) || std::find(retired.begin(), retired.end(), s) != retired.end()) continue;
            retired.push_back(s);
            retire(s);
        }
    };

    if (newTop != oldTop) {
        if (transition_.active) finishTransition();
        if (oldTop && fade > 0 && newTop) {
            oldTop->retain();
            oldTop->onExitTransitionDidStart();
            transition_ = {true, oldTop, !inNext(oldTop), fade, 0, color};
            retireDropped();
            newTop->onEnter();
        } else {
            if (oldTop) {
                oldTop->onExitTransitionDidStart();
                oldTop->onExit();
                if (!inNext(oldTop)) oldTop->cleanup();
            }
            retireDropped();
            if (newTop) {
                newTop->onEnter();
                newTop->onEnterTransitionDidFinish();
            }
        }
    } else {
        retireDropped();
    }
    for (Scene* s : dropped) s->release();
    for (Scene* s : stack_) s->release();
    stack_ = std::move(next);
    if (stack_.empty()) {
        log("director: the scene stack is empty, ending");
        end();
    }
}

void Director::advanceTransition(float dt) {
    if (!transition_.active) return;
    transition_.elapsed += dt;
    if (transition_.elapsed >= transition_.duration - 1e-6) finishTransition();
}

void Director::finishTransition() {
    Transition t = transition_;
    transition_ = {};
    if (t.outgoing) {
        t.outgoing->onExit();
        if (t.outgoingLeaves) t.outgoing->cleanup();
        t.outgoing->release();
    }
    if (Scene* top = getRunningScene()) top->onEnterTransitionDidFinish();
}

void Director::setFrameHooks(std::function<void()> beforeVisit, std::function<void()> afterVisit) {
    beforeVisit_ = std::move(beforeVisit);
    afterVisit_ = std::move(afterVisit);
}

void Director::drawScene() {
    if (beforeVisit_) beforeVisit_();
    Scene* shown = getRunningScene();
    if (transition_.active && transitionProgress() < 0.5f) shown = transition_.outgoing;
    if (shown) {
        DrawContext root;
        root.renderer = renderer_;
        if (Node::earlyPassNodes() > 0) {
            root.pass = DrawContext::Pass::Early;
            shown->visit(root);
            root.pass = DrawContext::Pass::Rest;
        }
        shown->visit(root);
    }
    if (afterVisit_) afterVisit_();
}

void Director::step(float dt) {
    if (ended_) return;
    ++frames_;
    const float scaled = dt * scheduler_->getTimeScale();
    dispatcher_->dispatchQueued(transition_.active);
    actionManager_->update(scaled);
    scheduler_->update(dt);
    FrameServices::instance().tick(dt);
    MainQueue::instance().drain();
    advanceTransition(scaled);
    applyOps();
    virtualTime_ += dt;
    Clock::instance().advanceFrame(dt);
    drawScene();
    AutoreleasePool::instance().drain();
}

}  // namespace eng
