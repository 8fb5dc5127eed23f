#include "ui/CCShake.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace {

// crand() x 2^-31: in [0, 1).
float unitRand() { return static_cast<float>(eng::crand() * (1.0 / 2147483648.0)); }

}  // namespace

float fgRangeRand(float low, float high) { return low + (high - low) * unitRand(); }

CCShake* CCShake::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

CCShake* CCShake::actionWithDuration(float duration, float strengthX, float strengthY) {
    auto* a = new CCShake();
    a->initWithDuration(duration, strengthX, strengthY);
    a->autorelease();
    return a;
}

bool CCShake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!eng::ActionInterval::initWithDuration(duration)) return false;
    m_fStrengthX = strengthX;
    m_fStrengthY = strengthY;
    return true;
}

void CCShake::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    m_fInitialX = target->getPositionX();
    m_fInitialY = target->getPositionY();
}

void CCShake::update(float) {
    if (!target_) return;
    const float rx = unitRand();
    const float ry = unitRand();
    const float dx = m_fStrengthX * 2 * rx - m_fStrengthX;
    const float dy = m_fStrengthY * 2 * ry - m_fStrengthY;
    target_->setPosition(m_fInitialX + dx, m_fInitialY + dy);
}

void CCShake::stop() {
    if (target_) target_->setPosition(m_fInitialX, m_fInitialY);
    eng::ActionInterval::stop();
}

CCShake* CCShake::clone() const { return actionWithDuration(duration_, m_fStrengthX, m_fStrengthY); }
