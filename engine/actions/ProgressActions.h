#pragma once
// Drive a progress timer's percentage over time. On a node that is not a progress timer they
// only take their time.
#include "engine/actions/Action.h"

namespace eng {

class ProgressTarget;

// From the percentage the timer shows when the action starts to `percent`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float seconds, float percent);
    bool init(float seconds, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ProgressTo* clone() const override;

private:
    float to_ = 0, from_ = 0;
    ProgressTarget* timer_ = nullptr;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float seconds, float fromPercent, float toPercent);
    bool init(float seconds, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float from_ = 0, to_ = 0;
    ProgressTarget* timer_ = nullptr;
};

}  // namespace eng
