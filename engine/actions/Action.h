#pragma once
// Base classes of timed actions. An action starts on its target when run (or when the target
// enters), then advances once per action pass in scaled time.
#include "engine/core/Ref.h"

namespace eng {

class Node;

// Time within this many seconds of a boundary counts as having reached it.
constexpr double kActionTimeTolerance = 1e-6;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; originalTarget_ = target; }
    // Called once when the action finishes or is stopped.
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    // dt in scaled seconds.
    virtual void step(float dt) {}
    // Progress 0..1.
    virtual void update(float t) {}
    // A fresh copy, for repeats and sequences that reuse actions.
    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* t) { target_ = t; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = -1;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// Lasts `duration` seconds; update() receives elapsed / duration, ending at exactly 1.
class ActionInterval : public FiniteTimeAction {
public:
    // False for a duration that is not a finite number; a negative duration acts as 0.
    bool initWithDuration(float d);
    float getElapsed() const { return static_cast<float>(elapsed_); }
    double getElapsedSeconds() const { return elapsed_; }
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInterval* clone() const override = 0;

protected:
    // Kept in double: a float sum of many 1/60 steps can fall short of a boundary by more than
    // the end tolerance, which would push an ending (and whatever follows it) a frame late.
    double elapsed_ = 0;
    bool done_ = false;
    unsigned startCount_ = 0;  // an update that restarts the action must not mark the new run done
};

// Happens at once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void step(float dt) override { update(1.0f); }
    void update(float t) override { done_ = true; }
    void startWithTarget(Node* target) override { FiniteTimeAction::startWithTarget(target); done_ = false; }
    ActionInstant* clone() const override = 0;

protected:
    bool done_ = false;
};

}  // namespace eng
