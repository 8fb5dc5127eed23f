#pragma once
// Screen shake: jitters its node around where it stood when the action started, by a random
// offset within +-strength on each axis every frame, and puts it back at the end. Shakes that run
// on one node at the same time share the place the first found it at: a shake started while
// another has the node jolted rests where the node rests, not where the jolt had it.
#include "engine/actions/Action.h"

// low + (high - low) x r with r = crand() / 2^31, in [0, 1).
float fgRangeRand(float low, float high);

class CCShake : public eng::ActionInterval {
public:
    static CCShake* actionWithDuration(float duration, float strength);
    static CCShake* actionWithDuration(float duration, float strengthX, float strengthY);
    // False when the interval cannot be set up; the strengths then stay 0 and nothing moves.
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;
    CCShake* clone() const override;
    ~CCShake() override { releaseRest(); }

    float getStrengthX() const { return m_fStrengthX; }
    float getStrengthY() const { return m_fStrengthY; }

private:
    CCShake() = default;
    // No longer one of the shakes holding its node's rest.
    void releaseRest();
    float m_fInitialX = 0, m_fInitialY = 0;
    const eng::Node* m_pHeld = nullptr;  // the node whose shared rest this shake holds
    float m_fStrengthX = 0, m_fStrengthY = 0;
};

// Some callers know the shake by this name.
using ScreenShake = CCShake;
