#include "scenes/town/C_TOWN_CAMERA.h"

#include <algorithm>

#include "battle/units/C_UNIT.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/visuals/Sprite.h"

using namespace eng;

namespace {
// The street pans on the three layers.
constexpr int kStreetPanTag = 7000;
constexpr const char* kKeepKey = "town.keepCamera";
// How far inside the window's edges the last word keeps the hero's box (a guard against
// rounding, the walk's own stops stand on the edges).
constexpr float kBoxGuard = 0.5f;

Sprite* bodyOf(C_UNIT* hero) { return hero ? hero->getSprite() : nullptr; }
}  // namespace

void C_TOWN_CAMERA::attach(Node* parallax, Node* character, Node* front, Node* world) {
    m_pParallax = parallax;
    m_pCharacter = character;
    m_pFront = front;
    m_pPanTracker = Node::create();
    m_pPanTracker->setName("street_pan");
    world->addChild(m_pPanTracker);
}

void C_TOWN_CAMERA::startKeeping() {
    m_fAfterFrame = x();
    m_pPanTracker->schedule([this](float dt) { keep(dt); }, kKeepKey, 0, kRepeatForever, 0);
}

void C_TOWN_CAMERA::stopKeeping() { m_pPanTracker->unschedule(kKeepKey); }

float C_TOWN_CAMERA::x() const { return m_pCharacter->getPositionX(); }

void C_TOWN_CAMERA::move(float dx) {
    for (Node* n : {m_pParallax, m_pCharacter, m_pFront}) n->setPositionX(n->getPositionX() + dx);
}

void C_TOWN_CAMERA::place(float at) {
    for (Node* n : {m_pParallax, m_pCharacter, m_pFront}) n->setPositionX(at);
    m_fAfterFrame = at;
}

float C_TOWN_CAMERA::shownPastRightEnd() const { return m_follow.gated && m_follow.gated() ? kWindowMargin : 0; }

float C_TOWN_CAMERA::minX() const {
    return std::min(m_window.width - m_follow.rightEnd() - shownPastRightEnd(), maxX());
}

float C_TOWN_CAMERA::leastX() const {
    return std::min(m_window.width - m_follow.farthestRightEnd() - shownPastRightEnd(), maxX());
}

void C_TOWN_CAMERA::pan(float dx, float seconds) {
    dx = panKeepingHeroInView(dx);
    const float after = x() + panStillToGo();
    dx = std::clamp(after + dx, minX(), maxX()) - after;
    if (dx == 0) return;
    m_fPanTarget += dx;
    for (Node* n : {m_pParallax, m_pCharacter, m_pFront, m_pPanTracker}) {
        Action* step = Sequence::create(DelayTime::create(0.2f), EaseInOut::create(MoveBy::create(seconds, Vec2(dx, 0)), 2), nullptr);
        step->setTag(kStreetPanTag);
        n->runAction(step);
    }
}

void C_TOWN_CAMERA::stopAll() {
    for (Node* n : {m_pParallax, m_pCharacter, m_pFront, m_pPanTracker}) n->stopAllActions();
    m_fPanTarget = m_pPanTracker->getPositionX();
}

bool C_TOWN_CAMERA::isPanning() const { return m_pPanTracker->getNumberOfRunningActions() > 0; }

float C_TOWN_CAMERA::panStillToGo() const { return m_fPanTarget - m_pPanTracker->getPositionX(); }

float C_TOWN_CAMERA::fieldX(float windowX) const { return m_pCharacter->convertToNodeSpace(Vec2(windowX, 0)).x - panStillToGo(); }

void C_TOWN_CAMERA::forgetStoppedPans() {
    if (!isPanning() || m_pCharacter->getActionByTag(kStreetPanTag)) return;
    m_pPanTracker->stopAllActions();
    m_fPanTarget = m_pPanTracker->getPositionX();
}

float C_TOWN_CAMERA::panKeepingHeroInView(float dx) const {
    Sprite* body = bodyOf(m_follow.hero());
    if (dx == 0 || !body) return dx;
    // Where the camera stands once the pans already running have ended.
    const float L = x() + panStillToGo();
    const Rect box = body->getBoundingBox();
    if (dx < 0) return std::min(0.0f, std::max(dx, kWindowMargin - (box.getMinX() + L)));
    return std::max(0.0f, std::min(dx, m_window.width - kWindowMargin - (box.getMaxX() + L)));
}

float C_TOWN_CAMERA::stepWithinSpan(C_UNIT* hero, float step) const {
    const Rect box = hero->getSprite()->getBoundingBox();
    // The camera now and once the running pans end: the box keeps to the window at both.
    const float L = x(), after = L + panStillToGo();
    if (step > 0) {
        const float right = std::min(m_follow.rightEnd(), m_window.width - std::max(L, after));
        return std::min(step, std::max(0.0f, right - box.getMaxX()));
    }
    const float left = std::max(m_follow.leftEnd(), -std::min(L, after));
    return -std::min(-step, std::max(0.0f, box.getMinX() - left));
}

void C_TOWN_CAMERA::keepHeroInView(float dt) {
    Sprite* body = bodyOf(m_follow.hero());
    if (!body || isPanning()) return;
    const float L = x(), W = m_window.width;
    const Rect box = body->getBoundingBox();
    float dx = 0;
    if (box.getMinX() + L < kWindowMargin)
        dx = kWindowMargin - (box.getMinX() + L);
    else if (box.getMaxX() + L > W - kWindowMargin)
        dx = W - kWindowMargin - (box.getMaxX() + L);
    if (dx == 0) return;
    const float most = kKeepInViewSpeed * dt;
    move(std::clamp(std::clamp(L + dx, minX(), maxX()) - L, -most, most));
}

void C_TOWN_CAMERA::keep(float dt) {
    forgetStoppedPans();
    const float L = x(), W = m_window.width;
    const float most = kMostPerSecond * dt;
    // Each rule in turn narrows where the camera may stand; one that does not meet the rules before
    // it takes the camera as near to it as they allow.
    float lo = leastX(), hi = maxX();
    auto narrow = [&lo, &hi](float from, float to) {
        if (std::max(lo, from) <= std::min(hi, to)) {
            lo = std::max(lo, from);
            hi = std::min(hi, to);
        } else if (to < lo) {
            hi = lo;
        } else {
            lo = hi;
        }
    };
    // A camera past the stretch's right end (a battle's start shrinks the stretch to the first
    // room) comes back as quick as the window follows the hero back.
    narrow(std::min(minX(), m_fAfterFrame + kKeepInViewSpeed * dt), maxX());
    if (Sprite* body = bodyOf(m_follow.hero())) {
        Rect box = body->getBoundingBox();
        // Over by a frame's knock-back or step, the hero is set back at once; one set down far
        // past (a battle started with the hero beyond the first gate) is brought back no faster
        // than the camera may follow it.
        const float over = std::max(0.0f, m_follow.leftEnd() - box.getMinX()) - std::max(0.0f, box.getMaxX() - m_follow.rightEnd());
        const float reach = std::max(most, kWindowMargin);
        const float back = std::clamp(over, -reach, reach);
        if (back != 0) {
            body->setPositionX(body->getPositionX() + back);
            box = body->getBoundingBox();
        }
        narrow(kBoxGuard - box.getMinX(), W - kBoxGuard - box.getMaxX());
    }
    // The frame-to-frame limit gives way where the box needs more (a hero set down elsewhere).
    narrow(m_fAfterFrame - most, m_fAfterFrame + most);
    const float to = std::clamp(L, lo, hi);
    if (to != L) move(to - L);
    m_fAfterFrame = to;
}
