/*
 * Moves a node to a new random offset from its resting place on every update, and back to that
 * place on stop. The resting places live in one table keyed by node and counted by running shakes,
 * so overlapping shakes agree on where the node belongs. startWithTarget takes a share of the
 * entry; stop, a restart or the destructor gives it back through releaseRest.
 */
#include "ui/CCShake.h"

#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace {

// crand() x 2^-31: in [0, 1).
float unitRand() { return static_cast<float>(eng::crand() * (1.0 / 2147483648.0)); }

// Where each node shaken now rests, and how many shakes hold it (main thread only).
struct Rest {
    eng::Vec2 at;
    int shakes = 0;
};
std::unordered_map<const eng::Node*, Rest>& rests() {
    // Never destroyed: a shake may be released after static destruction has begun.
    static auto* kept = new std::unordered_map<const eng::Node*, Rest>();
    return *kept;
}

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

void CCShake::releaseRest() {
    if (!m_pHeld) return;
    auto it = rests().find(m_pHeld);
    // The last shake to let go drops the entry, so the next one reads the node's position afresh.
    if (it != rests().end() && --it->second.shakes <= 0) rests().erase(it);
    m_pHeld = nullptr;
}

void CCShake::startWithTarget(eng::Node* target) {
    // Giving up the old share first keeps a restarted shake from being counted twice.
    releaseRest();
    eng::ActionInterval::startWithTarget(target);
    Rest& rest = rests()[target];
    // If the first shake found the node at (100, 50) and a second starts while it is jolted to
    // (103, 48), the count is already 1 and the second also takes (100, 50).
    if (rest.shakes++ == 0) rest.at = target->getPosition();
    m_pHeld = target;
    m_fInitialX = rest.at.x;
    m_fInitialY = rest.at.y;
}

void CCShake::update(float) {
    if (!target_) return;
    const float rx = unitRand();
    const float ry = unitRand();
    // With strength 4, rx = 0 gives -4, 0.25 gives -2 and 0.5 gives 0.
    const float dx = m_fStrengthX * 2 * rx - m_fStrengthX;
    const float dy = m_fStrengthY * 2 * ry - m_fStrengthY;
    target_->setPosition(m_fInitialX + dx, m_fInitialY + dy);
}

void CCShake::stop() {
    if (target_) target_->setPosition(m_fInitialX, m_fInitialY);
    releaseRest();
    eng::ActionInterval::stop();
}

CCShake* CCShake::clone() const { return actionWithDuration(duration_, m_fStrengthX, m_fStrengthY); }
