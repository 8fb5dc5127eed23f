#pragma once
// The director owns the scene stack, the per-frame loop and the engine's shared services.
// One frame, in this fixed order:
//   1. queued input goes to listeners (ignored while a scene transition runs)
//   2. the action pass
//   3. update() callbacks, then timers (Scheduler)
//   3b. frame services in unscaled time (audio clocks)
//   4. the main-thread queue (HTTP, downloads, loads, sockets, audio callbacks) in arrival order
//   5. scene-stack changes requested during the frame, in call order; transition progress
//   6. the visit pass (draw hooks and rendering)
//   7. the autorelease pool drain
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/View.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();
    // Tears everything down (tests): scenes, schedules, actions, listeners, counters.
    static void resetInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
    View& getView() { return view_; }

    // --- Scene stack (applied at the frame boundary, in call order)
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // Fade through `color` over `seconds` (0.1 .. 4 s).
    void replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color = Color3B::BLACK);
    void pushSceneWithFade(Scene* scene, float seconds, const Color3B& color = Color3B::BLACK);
    // The scene the player sees or is about to see (the incoming one during a fade).
    Scene* getRunningScene() const;
    const std::vector<Scene*>& getSceneStack() const { return stack_; }
    bool isTransitionRunning() const { return transition_.active; }
    // 0..1 progress of the fade, and its colour (for the renderer).
    float transitionProgress() const;
    Color3B transitionColor() const { return transition_.color; }
    // Length in seconds of the fade that runs (0 when none runs).
    float transitionDuration() const { return transition_.active ? transition_.duration : 0.0f; }
    Scene* transitionOutgoing() const { return transition_.outgoing; }
    void end();
    bool isEnded() const { return ended_; }
    int exitCode() const { return exitCode_; }
    void setExitCode(int c) { exitCode_ = c; }

    // --- Display
    Size getWinSize() const { return view_.getVisibleSize(); }
    Size getVisibleSize() const { return view_.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return view_.getVisibleOrigin(); }
    void setContentScaleFactor(float f) { contentScale_ = f; }
    float getContentScaleFactor() const { return contentScale_; }
    void setClearColor(const Color4F& c) { clearColor_ = c; }
    const Color4F& getClearColor() const { return clearColor_; }
    void setDisplayStats(bool) {}
    void setAnimationInterval(double s) { animationInterval_ = s; }
    double getAnimationInterval() const { return animationInterval_; }
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* getRenderer() const { return renderer_; }

    // --- Loop
    // Runs one frame of dt seconds (unscaled). The fixed step is 1/60 s.
    void step(float dt = 1.0f / 60.0f);
    void stopAnimation() { paused_ = true; }
    void startAnimation() { paused_ = false; }
    bool isAnimationStopped() const { return paused_; }
    uint64_t getTotalFrames() const { return frames_; }
    double getVirtualTime() const { return virtualTime_; }
    // Hooks run around the visit pass (the renderer begins and ends its frame here).
    void setFrameHooks(std::function<void()> beforeVisit, std::function<void()> afterVisit);
    // Draws the current stack without advancing time (screenshots).
    void drawScene();

private:
    Director();
    ~Director();
    struct Op {
        enum Kind { RUN, REPLACE, PUSH, POP, POP_TO_ROOT } kind;
        Scene* scene = nullptr;
        float fade = 0;
        Color3B color = Color3B::BLACK;
    };
    void queue(Op op);
    void applyOps();
    void advanceTransition(float dt);
    void finishTransition();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    View view_;
    std::vector<Scene*> stack_;   // retained
    std::deque<Op> ops_;           // scenes in ops are retained
    struct Transition {
        bool active = false;
        Scene* outgoing = nullptr;  // retained while the fade runs
        bool outgoingLeaves = false;  // removed from the stack (cleanup at the end)
        float duration = 0;
        double elapsed = 0;  // double: a float sum of 240 frames ends a 4 s fade a frame late
        Color3B color;
    } transition_;
    float contentScale_ = 1;
    Color4F clearColor_{0, 0, 0, 1};
    double animationInterval_ = 1.0 / 60.0;
    Renderer* renderer_ = nullptr;
    bool ended_ = false, paused_ = false;
    int exitCode_ = 0;
    uint64_t frames_ = 0;
    double virtualTime_ = 0;
    std::function<void()> beforeVisit_, afterVisit_;
};

}  // namespace eng
