// Automatic play: a set of ticks that replace the stick, picking a target monster, walking to
// it, attacking, jumping at flying targets and dashing, all through the hero operations the
// player's buttons use; and automatic skills, which cast quick-bar skills at random.
#include <cstdlib>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"

using namespace eng;

namespace {
constexpr float kReach = 100;        // closer than this (and not level with it) the hero attacks
constexpr float kHighTarget = 140;   // a target above this flies
constexpr float kHighHero = 190;     // the hero reaches a flying target only above this
}  // namespace

// While m_bPause is set the call changes nothing, so the running ticks stay as they were.
void TEST_SCENE::setAutoPlayOnOff(bool on) {
    if (m_bPause) return;
    switchAutoPlay(on);
}

// Exchanges the two drivers of steerHero: updateJoystick and updateAutoJoystick must not both be
// scheduled, or the hero would be steered twice a frame with opposing directions. The direction
// and target found so far are kept when the ticks stop.
void TEST_SCENE::switchAutoPlay(bool on) {
    if (on) {
        unschedule(&TEST_SCENE::updateJoystick);
        schedule(&TEST_SCENE::updateAutoJoystick, 0, kRepeatForever, 0);
        schedule(&TEST_SCENE::updateAutoSearchNearMon, 0.1f, kRepeatForever, 0);
        schedule(&TEST_SCENE::updateAutoDirection, 0.2f, kRepeatForever, 0);
        schedule(&TEST_SCENE::updateAutoAttack, 0.2f, kRepeatForever, 0);
        schedule(&TEST_SCENE::updateAutoJump, 0.2f, kRepeatForever, 0);
        schedule(&TEST_SCENE::updateAutoDash, 3.0f, kRepeatForever, 0);
        return;
    }
    schedule(&TEST_SCENE::updateJoystick, 0, kRepeatForever, 0);
    unschedule(&TEST_SCENE::updateAutoJoystick);
    unschedule(&TEST_SCENE::updateAutoSearchNearMon);
    unschedule(&TEST_SCENE::updateAutoDirection);
    unschedule(&TEST_SCENE::updateAutoAttack);
    unschedule(&TEST_SCENE::updateAutoJump);
    unschedule(&TEST_SCENE::updateAutoDash);
}

void TEST_SCENE::setAutoSkillOnOff(bool on) {
    if (m_bPause) return;
    if (on) schedule(&TEST_SCENE::updateAutoSkill, 0.5f, kRepeatForever, 0);
    else unschedule(&TEST_SCENE::updateAutoSkill);
}

// The stored direction (-1, 0 or 1) stands in for the stick's x, and false turns off the position
// logging.
void TEST_SCENE::updateAutoJoystick(float dt) { steerHero(static_cast<float>(m_nAutoDirection), dt, false); }

// Ticks every 0.1 seconds but searches only when its own countdown falls below zero. With a target
// held, the next search comes after 0.5 to 1.4 seconds (crand() % 10 adds 0 to 9 tenths); without
// one, after 0.5.
void TEST_SCENE::updateAutoSearchNearMon(float dt) {
    C_UNIT* hero = m_pHero.get();
    if (!hero) return;
    m_fAutoSearchTime -= dt;
    if (m_fAutoSearchTime >= 0) return;
    C_UNITMGR* units = C_UNITMGR::init();
    if (m_pAutoTarget) {
        m_fAutoSearchTime = 0.5f + static_cast<float>(crand() % 10) * 0.1f;
        m_pAutoTarget = units->getNearMon(hero);
    } else {
        m_fAutoSearchTime = 0.5f;
        m_pAutoTarget = units->getNearMon();
    }
}

void TEST_SCENE::updateAutoDirection(float) {
    C_UNIT* hero = m_pHero.get();
    // During a dash or a skill the last direction is kept, so the hero is not turned in the middle
    // of the move.
    if (m_bDash || !hero || hero->getIsSkillAttack()) return;
    C_UNIT* target = m_pAutoTarget.get();
    if (!target || !target->getSprite() || !hero->getSprite()) {
        // With no usable target the hero runs right until the search finds one.
        m_nAutoDirection = 1;
        return;
    }
    const float tx = target->getSprite()->getPositionX(), hx = hero->getSprite()->getPositionX();
    if (tx < hx) {
        // Within reach the hero stops and is turned here, because direction 0 makes steerHero
        // stand him idle without turning him. Hero at 300 and target at 220 gives a gap of 80, so
        // he stops and faces left; a gap of exactly 100 still walks.
        if (hx - tx < kReach) {
            m_nAutoDirection = 0;
            turnHero(false);
        } else {
            m_nAutoDirection = -1;
        }
    } else if (tx > hx) {
        if (tx - hx < kReach) {
            m_nAutoDirection = 0;
            turnHero(true);
        } else {
            m_nAutoDirection = 1;
        }
    } else {
        m_nAutoDirection = 0;
    }
}

void TEST_SCENE::updateAutoAttack(float) {
    C_UNIT* target = m_pAutoTarget.get();
    C_UNIT* hero = m_pHero.get();
    if (m_bDash || !target || !hero || !target->getSprite() || !hero->getSprite()) return;
    const Vec2 t = target->getSprite()->getPosition(), h = hero->getSprite()->getPosition();
    if (t.y > kHighTarget) {
        // updateAutoJump reads this flag, so a jump depends on this tick having judged the
        // target's height first.
        m_bTargetHigh = true;
        if (h.y > kHighHero) setHeroAttack();
    } else {
        m_bTargetHigh = false;
        const float d = std::abs(t.x - h.x);
        if (d < kReach && d != 0) setHeroAttack();
    }
    // Holds the camera's delay at one second on each tick with a usable target, whether or not a
    // blow was struck.
    m_fCameraDelay = 1.0f;
}

void TEST_SCENE::updateAutoJump(float dt) {
    if (m_bDash) return;
    // The countdown is not restarted here. It stays below zero after a first jump, so the second
    // may follow on a later tick; setHeroJump then sets it to 2 seconds.
    m_fAutoJumpTime -= dt;
    if (m_fAutoJumpTime >= 0) return;
    C_UNIT* target = m_pAutoTarget.get();
    C_UNIT* hero = m_pHero.get();
    if (!target || !hero || !m_bTargetHigh || !target->getSprite() || !hero->getSprite()) return;
    if (hero->CircleIntersectsCircle(hero->getSprite()->getPosition(), 150, target->getSprite()->getPosition(), 100))
        setHeroJump();
}

void TEST_SCENE::updateAutoDash(float) {
    if (m_pAutoTarget) setHeroDash();
}

void TEST_SCENE::updateAutoSkill(float) {
    // The count must be at least 1, since it is the divisor below. A count of 3 gives slots 0 to
    // 2; a slot still cooling is dropped by setHeroSkillAttack and another is drawn half a second
    // later.
    if (m_bDash || !m_pAutoTarget || m_nSkillCount < 1) return;
    setHeroSkillAttack(crand() % m_nSkillCount);
}
