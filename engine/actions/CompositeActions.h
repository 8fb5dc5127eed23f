#pragma once
// Actions made of actions: one after another, all at once, n times, for ever.
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

// Runs its steps one after another. An instant step runs at its moment; a step that ends within
// a frame hands the rest of that frame to the next step.
class Sequence : public ActionInterval {
public:
    // Null entries are skipped (a trailing null terminator is harmless); no steps at all gives null.
    template <class... A>
    static Sequence* create(A... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    size_t size() const { return steps_.size(); }

private:
    // Brings the steps up to `time` seconds into the sequence.
    void advanceTo(double time);
    std::vector<FiniteTimeAction*> steps_;  // retained
    std::vector<double> starts_;
    int current_ = -1;      // step reached; -1 before the first
    bool currentRunning_ = false;  // started and not yet stopped
    bool finished_ = false;  // the last step has ended
    bool stepping_ = false;
    unsigned runId_ = 0;     // bumps on every start, so a callback that restarts us is noticed
};

// Runs its members together; it lasts as long as the longest one.
class Spawn : public ActionInterval {
public:
    template <class... A>
    static Spawn* create(A... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    void advanceTo(double time);
    enum class State : uint8_t { IDLE, RUNNING, ENDED };
    std::vector<FiniteTimeAction*> members_;  // retained
    std::vector<State> states_;
    bool started_ = false;
    bool stepping_ = false;
    unsigned runId_ = 0;
};

// Runs an action `times` times in a row (0 times: it ends at once).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    void advanceTo(double time);
    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned times_ = 0, runs_ = 0;
    bool innerRunning_ = false;
    bool stepping_ = false;
    unsigned runId_ = 0;
};

// Runs an interval action again and again until stopped; never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return inner_; }

private:
    ActionInterval* inner_ = nullptr;  // retained
    bool innerRunning_ = false;
    unsigned runId_ = 0;
};

}  // namespace eng
