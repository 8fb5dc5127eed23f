#pragma once
// Base classes of timed actions. An action starts on its target when run (or when the target
// enters), then advances once per action pass in scaled time.
#include "engine/core/Ref.h"

namespace eng {

class Node;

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
    bool initWithDuration(float d);
    float getElapsed() const { return elapsed_; }
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInterval* clone() const override = 0;

protected:
    float elapsed_ = 0;
    bool done_ = false;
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
