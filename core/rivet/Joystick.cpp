/*
 * Turns touch events into a handle position, a velocity and a direction. The listener calls the
 * onTouches handlers, which pass events on while acting() holds. touchBegan and touchMoved then
 * choose one steering touch and record m_bTouching, m_touchLocation and the handle's position,
 * from which getVelocity and getDirection compute their answers when asked. The node's position,
 * the circle's centre and the touch location must share one coordinate space, because offsets are
 * plain differences between them. update only drives the fade.
 */
#include "core/rivet/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/Touch.h"
#include "engine/visuals/Sprite.h"

namespace rivet {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr double kPi = 3.14159265358979323846;

eng::Sprite* makeSprite(const char* name, eng::ui::TextureResType type) {
    const std::string n = name ? name : "";
    return type == eng::ui::TextureResType::PLIST ? eng::Sprite::createWithSpriteFrameName(n) : eng::Sprite::create(n);
}

// Angle of d in degrees, 0..360 counter-clockwise from +x.
float angleOf(const eng::Vec2& d) {
    // d must not be zero, since 0 / 0 gives NaN. acos covers only 0..180, so the lower half is
    // mirrored: (0, -1) gives 90, then 360 - 90 = 270.
    const float len = d.length();
    const float a = std::acos(d.x / len) * static_cast<float>(180.0 / kPi);
    return d.y >= 0 ? a : 360.0f - a;
}

}  // namespace

Joystick* Joystick::create(const char* baseImage, const char* handleImage, eng::ui::TextureResType resType) {
    auto* j = new Joystick();
    if (!j->initWithImages(baseImage, handleImage, resType)) {
        // The object is not in the autorelease pool yet, so a failed init has to be deleted here.
        delete j;
        return nullptr;
    }
    j->autorelease();
    return j;
}

bool Joystick::initWithImages(const char* baseImage, const char* handleImage, eng::ui::TextureResType resType) {
    if (!eng::Node::init()) return false;
    m_pBase = makeSprite(baseImage, resType);
    m_pHandle = makeSprite(handleImage, resType);
    if (!m_pBase || !m_pHandle) return false;
    addChild(m_pBase);
    m_pHandle->setPosition(0, 0);
    addChild(m_pHandle);
    m_fMaxRadius = m_pBase->getContentSize().width * 0.5f;
    m_circle = Circle(getPosition(), m_fMaxRadius);
    m_pBase->setVisible(true);
    m_pHandle->setVisible(true);

    m_pListener = eng::EventListenerTouchAllAtOnce::create();
    // Keeps the pointer valid until the destructor. The callbacks capture this, so the listener
    // has to be removed from the dispatcher before the joystick is gone.
    m_pListener->retain();
    m_pListener->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesBegan(t, e); };
    m_pListener->onTouchesMoved = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesMoved(t, e); };
    m_pListener->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesEnded(t, e); };
    m_pListener->onTouchesCancelled = [this](const std::vector<eng::Touch*>& t, eng::Event* e) {
        onTouchesCancelled(t, e);
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pListener, this);
    scheduleUpdate();
    return true;
}

Joystick::~Joystick() {
    // Null when initWithImages failed before it made the listener.
    if (m_pListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(m_pListener);
        m_pListener->release();
    }
}

void Joystick::setOperationType(OperationType type) {
    m_operationType = type;
    if (type == FIXED || type == FLOAT_FADE) {
        m_pBase->setVisible(true);
        m_pHandle->setVisible(true);
    } else if (type == FLOAT_HIDDEN) {
        m_pBase->setVisible(false);
        m_pHandle->setVisible(false);
    }
}

void Joystick::setMaxRadius(float r) {
    if (r == m_fMaxRadius) return;
    m_fMaxRadius = r;
    // The circle's radius limits the handle's travel while m_fMaxRadius scales the velocity, so
    // both change together.
    m_circle = Circle(getPosition(), r);
}

void Joystick::setPosition(const eng::Vec2& p) {
    m_circle.setCircle(p.x, p.y, m_circle.getRadius());
    // The qualified call reaches the base class; an unqualified one would call this override again
    // without end.
    eng::Node::setPosition(p);
}

void Joystick::setOpacity(uint8_t o) {
    m_pBase->setOpacity(o);
    m_pHandle->setOpacity(o);
}

eng::Vec2 Joystick::getVelocity() {
    if (!m_bTouching) {
        m_velocity = eng::Vec2(0, 0);
    } else {
        const eng::Vec2 d = m_touchLocation - getPosition();
        // With a max radius of 100, an offset of (150, -50) gives (1, -0.5). The axes are clamped
        // separately, so a far diagonal touch can give (1, 1), which is longer than a unit vector.
        m_velocity = eng::Vec2(std::clamp(d.x / m_fMaxRadius, -1.0f, 1.0f), std::clamp(d.y / m_fMaxRadius, -1.0f, 1.0f));
    }
    return m_velocity;
}

eng::Vec2 Joystick::getDirection() {
    // Read from the handle rather than the finger, which is how snapping reaches the result.
    m_direction = m_bTouching ? m_pHandle->getPosition().getNormalized() : eng::Vec2(0, 0);
    return m_direction;
}

void Joystick::update(float) {
    if (m_operationType != FLOAT_FADE) return;
    const int before = m_nOpacity;
    // Steps are per call, not scaled by time: 0 to 255 takes 22 calls, 255 to 0 takes 64. Limiting
    // before the step keeps the value in range: 250 becomes 243 + 12 = 255, and 2 becomes 4 - 4 =
    // 0.
    m_nOpacity = m_bTouching ? std::min(m_nOpacity, 243) + 12 : std::max(m_nOpacity, 4) - 4;
    if (m_nOpacity != before) setOpacity(static_cast<uint8_t>(m_nOpacity));
}

// The choice is made afresh from each event's touches; no finger is remembered between events.
eng::Touch* Joystick::steeringTouch(const std::vector<eng::Touch*>& touches) const {
    eng::Touch* best = nullptr;
    float bestDistance = 0;
    for (eng::Touch* t : touches) {
        const eng::Vec2 p = t->getLocation();
        if (!m_touchArea.containPoint(p)) continue;
        const float dist = p.distanceSquared(getPosition());
        if (!best || dist < bestDistance) {
            best = t;
            bestDistance = dist;
        }
    }
    return best;
}

void Joystick::touchBegan(const std::vector<eng::Touch*>& touches) {
    // Cleared first, so an event with no touch in the area leaves the stick centred and untouched.
    m_bTouching = false;
    eng::Touch* t = steeringTouch(touches);
    if (!t) {
        m_pHandle->setPosition(0, 0);
        return;
    }
    m_bTouching = true;
    m_touchLocation = t->getLocation();
    // Must come before the offset is taken: a floating joystick moves under the finger, so its
    // offset is zero and the handle starts centred. A FIXED one stays put and may start with a
    // large offset.
    if (m_operationType == FLOAT_FADE || m_operationType == FLOAT_HIDDEN) setPosition(m_touchLocation);
    const eng::Vec2 d = m_touchLocation - getPosition();
    const float r = m_circle.getRadius();
    if (d.lengthSquared() > r * r) {
        // Puts the handle on the rim in the finger's direction: offset (30, 40) with radius 25
        // gives (15, 20). An offset longer than the radius cannot be zero, as angleOf requires.
        const float rad = angleOf(d) * kDegToRad;
        m_pHandle->setPosition(r * std::cos(rad), r * std::sin(rad));
    } else {
        m_pHandle->setPosition(d);
    }
}

void Joystick::touchMoved(const std::vector<eng::Touch*>& touches) {
    m_bTouching = false;
    eng::Touch* t = steeringTouch(touches);
    if (!t) {
        m_pHandle->setPosition(0, 0);
        return;
    }
    m_bTouching = true;
    m_touchLocation = t->getLocation();
    const eng::Vec2 d = m_touchLocation - getPosition();
    const float r = m_circle.getRadius();
    // The exact centre has no direction to snap to or face: the handle rests there.
    if (d.lengthSquared() == 0) {
        m_pHandle->setPosition(0, 0);
        return;
    }
    double rad = angleOf(d) * kDegToRad;
    double degrees = rad * 180.0 / kPi;
    if (m_rotationType == EIGHT_WAY || m_rotationType == FOUR_WAY) {
        const int step = m_rotationType == EIGHT_WAY ? 45 : 90;
        // Integer division drops the remainder, so the angle snaps down, not to the nearest step:
        // 100 becomes 90 in both modes, and 350 becomes 315 in EIGHT_WAY.
        degrees = static_cast<double>(static_cast<int>(degrees) / step * step);
        rad = degrees * kPi / 180.0;
    }
    // angleOf counts counter-clockwise, so the sign is flipped for the sprite. In the snapped
    // modes this is the snapped angle.
    if (m_bHandlerRotation) m_pHandle->setRotation(static_cast<float>(-degrees));
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    if (d.lengthSquared() > r * r) {
        m_pHandle->setPosition(r * c, r * s);
    } else if (m_rotationType == FREE) {
        m_pHandle->setPosition(d);
    } else {
        // A snapped handle stays at least half the max radius out, so its direction shows even for
        // small offsets: with a max radius of 100, a finger 20 away puts it at 50, one 70 away at
        // 70.
        const float k = std::max(d.length(), m_fMaxRadius * 0.5f);
        m_pHandle->setPosition(k * c, k * s);
    }
}

// One touch inside the area is enough to release the stick. For the list outside, inside, an ended
// event skips the first and releases on the second, while a cancelled event stops at the first and
// changes nothing.
void Joystick::releaseHandle(const std::vector<eng::Touch*>& touches, bool stopAtOutside) {
    for (eng::Touch* t : touches) {
        if (!m_touchArea.containPoint(t->getLocation())) {
            if (stopAtOutside) break;
            continue;
        }
        m_pHandle->setPosition(0, 0);
        m_bTouching = false;
    }
}

void Joystick::touchEnded(const std::vector<eng::Touch*>& touches) { releaseHandle(touches, false); }
void Joystick::touchCancelled(const std::vector<eng::Touch*>& touches) { releaseHandle(touches, true); }

void Joystick::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (acting()) touchBegan(touches);
}
void Joystick::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (acting()) touchMoved(touches);
}
void Joystick::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (acting()) touchEnded(touches);
}
void Joystick::onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (acting()) touchCancelled(touches);
}

}  // namespace rivet
