#pragma once
// Timers per target and per-frame updates, in one global time scale.
// Order inside Scheduler::update: update() callbacks by priority then registration, then timers
// by target (first scheduled first) then by scheduling order. Work added during a pass starts
// in the next frame.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Ref;

constexpr unsigned kRepeatForever = 0xfffffffeu;

class Scheduler {
public:
    using TimerFn = std::function<void(float)>;
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // interval 0 = every frame (dt = scaled frame time); otherwise dt = interval exactly, and
    // several runs happen in one frame when the frame is longer than the interval.
    // repeat n gives n + 1 runs; delay > 0 gives the first run (dt = delay) after delay.
    // Scheduling a key again restarts that timer in place.
    void schedule(TimerFn fn, Ref* target, const std::string& key, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> fn);
    void unscheduleUpdate(Ref* target);
    void unscheduleAllForTarget(Ref* target);
    size_t scheduledCount(const Ref* target) const;

    // Only the target's scheduled functions and update stop; its actions go on.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Stored and read back exactly.
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    // dt is unscaled; the time scale is applied here.
    void update(float dt);

private:
    struct Timer {
        std::string key;
        TimerFn fn;
        double interval = 0, delay = 0, elapsed = 0;
        unsigned repeat = 0, runs = 0;
        bool useDelay = false;
        bool removed = false;
        uint64_t generation = 0;  // bumps on re-schedule so a running loop notices
    };
    struct Target {
        Ref* target = nullptr;
        bool paused = false;
        std::vector<Timer> timers;
        bool hasUpdate = false, updateRemoved = false;
        int priority = 0;
        uint64_t updateOrder = 0;
        std::function<void(float)> updateFn;
        bool removed = false;
    };
    Target* find(const Ref* target) const;
    Target& ensure(Ref* target, bool paused);
    void compact();
    bool runTimer(Target& t, size_t index, float dt);

    std::vector<Target*> targets_;  // in order of first scheduling
    std::unordered_map<const Ref*, Target*> byTarget_;
    float timeScale_ = 1.0f;
    uint64_t updateCounter_ = 0;
    uint64_t generationCounter_ = 0;
    int updating_ = 0;
    // Removals only mark entries; one sweep per frame drops them, so tearing down a big tree
    // does not rescan every schedule once per node.
    bool needsCompact_ = false;
};

}  // namespace eng
