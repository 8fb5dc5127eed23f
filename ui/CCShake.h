#pragma once
// Screen shake: jitters its node around where it stood when the action started, by a random
// offset within +-strength on each axis every frame, and puts it back at the end.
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

    float getStrengthX() const { return m_fStrengthX; }
    float getStrengthY() const { return m_fStrengthY; }

private:
    CCShake() = default;
    float m_fInitialX = 0, m_fInitialY = 0;
    float m_fStrengthX = 0, m_fStrengthY = 0;
};

// Some callers know the shake by this name.
using ScreenShake = CCShake;
