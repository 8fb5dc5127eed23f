#pragma once
// Easing wrappers: they run an interval action with its progress reshaped by a curve.
#include "engine/actions/Action.h"

namespace eng {

// Base of every easing: same duration as the wrapped action; null when there is none.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool initWithAction(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_; }
    // The curve: 0 maps to 0 and 1 to 1; values between may overshoot.
    virtual float ease(float t) const = 0;

protected:
    ActionInterval* inner_ = nullptr;  // retained
    bool innerRunning_ = false;
};

// Curves with a rate (any positive value, fractional ones included).
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 2;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseIn* clone() const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseOut* clone() const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseInOut* clone() const override;
};

// Overshoots the end a little, then settles.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner);
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    float ease(float t) const override;
    EaseBackOut* clone() const override;
};

// Pulls back a little before it starts.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner);
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    float ease(float t) const override;
    EaseBackIn* clone() const override;
};

// Springs past the end and rings down; a shorter period rings faster.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f);
    bool init(ActionInterval* inner, float period);
    float ease(float t) const override;
    EaseElasticOut* clone() const override;

private:
    float period_ = 0.3f;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* inner);
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    float ease(float t) const override;
    EaseSineIn* clone() const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* inner);
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    float ease(float t) const override;
    EaseSineOut* clone() const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* inner);
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    float ease(float t) const override;
    EaseSineInOut* clone() const override;
};

}  // namespace eng
