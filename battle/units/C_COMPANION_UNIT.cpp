/*
 * Runs an ally's attack, stun and death states and supplies the movement and targeting helpers
 * that a subclass builds its idle and run states from. The hit box m_pSprite comes first, then the
 * skeleton is hung on it, and the helpers read positions from that box. An attack begins in
 * setAttack, which arms a hit timer; updateAttackState counts it down and calls the subclass's
 * setBulletAttack. setAttack, setStun, setDie and setDead first ask C_UNITSTATE::changeState
 * whether the step is allowed, and only then call the member changeState.
 */
#include "battle/units/C_COMPANION_UNIT.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BOOST_TIMER.h"
#include "battle/units/C_FIGHTER_PARTS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"

C_COMPANION_UNIT::C_COMPANION_UNIT() {
    m_fStateTime[C_UNITSTATE::IDLE] = 1.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 1.0f;
    m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    C_BULLETMGR::init();
}

void C_COMPANION_UNIT::buildHitBox(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, eng::Rect hitRect) {
    m_pSprite = C_FIGHTER_PARTS::hitBox(hitRect, pos);
    m_homePosition = pos2;
    m_pBgLayer = layer;
}

// Call after buildHitBox and once m_fSkeletonScale is set, since both are read here. The box joins
// the layer only at the end of this method, so the ally is not in the scene before it.
void C_COMPANION_UNIT::placeSkeleton(eng::SkeletonNode* skeleton) {
    m_pSkeleton = skeleton;
    skeleton->setAnimation(0, "idle", true);
    skeleton->setTimeScale(1.0f);
    skeleton->setScale(m_fSkeletonScale);
    const eng::Size box = m_pSprite->getContentSize();
    skeleton->setPosition(box.width / 2, box.height / 2);
    m_pSprite->addChild(skeleton);
    if (m_pBgLayer) m_pBgLayer->addChild(m_pSprite, INT_MAX);
}

bool C_COMPANION_UNIT::update1(float dt) {
    setRevival(dt);
    runBoostTimer(dt, m_fSpeedUpCoolTime, m_isSpeedUp, [this] { setAttackSpeed(1.0f); });
    // With no boost running, this reset copies the base values back every frame. A lasting change
    // to the attack must therefore go into the Base fields, or the next frame undoes it.
    runBoostTimer(dt, m_fPowerUpCoolTime, m_isPowerUp, [this] {
        m_dAtkSmall = m_dAtkSmallBase;
        m_dAtkLarge = m_dAtkLargeBase;
    });
    return C_UNIT::update1(dt);
}

bool C_COMPANION_UNIT::changeState(E_STATE s) {
    // The animation is chosen before the base class takes the new state, so changeAni must rely on
    // its argument and not on m_eState.
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_COMPANION_UNIT::setDisplayScale(float factor) {
    const float before = getDisplayScale();
    C_UNIT::setDisplayScale(factor);
    // Scales by the ratio of the new display scale to the old, so repeated calls do not pile up:
    // 0.5 becomes 0.4 when the display scale goes from 1 to 0.8. faceTowards then keeps the new
    // size when it flips the figure.
    m_fSkeletonScale *= getDisplayScale() / before;
}

// A state outside the switch, such as DEAD, ends with track 0 cleared and no animation started.
void C_COMPANION_UNIT::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    if (m_pSprite) m_pSprite->stopAllActions();
    switch (s) {
        case C_UNITSTATE::IDLE:
        case C_UNITSTATE::WALK:
        case C_UNITSTATE::RUN:
        case C_UNITSTATE::HIT:
        case C_UNITSTATE::STUN:
        case C_UNITSTATE::DIE:
            m_pSkeleton->setTimeScale(1.0f);
            m_pSkeleton->setAnimation(0, "idle", true);
            break;
        case C_UNITSTATE::ATTACK:
            m_pSkeleton->setTimeScale(1.0f);
            m_pSkeleton->setAnimation(0, "attack", false);
            break;
        case C_UNITSTATE::SKILL_ATTACK:
            m_pSkeleton->setTimeScale(1.0f);
            m_pSkeleton->setAnimation(0, "attack", false);
            if (C_SOUND_MGR* sound = C_SOUND_MGR::getInstance()) sound->playEffect("sounds/skill.mp3", false, 1.0f, nullptr);
            break;
        default:
            break;
    }
}

void C_COMPANION_UNIT::setHpbar(bool visible) {
    if (m_pHpBar) m_pHpBar->setVisible(visible);
}

bool C_COMPANION_UNIT::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    changeState(C_UNITSTATE::ATTACK);
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed;
    // The shot falls half way through the cycle: an interval of 1.0 fires after 0.5 s and leaves
    // the other half for the animation to finish.
    m_fAttackHitTime = m_fAttackSpeed * 0.5f;
    setTargetUnit(target);
    m_isAttackPending = true;
    return true;
}

bool C_COMPANION_UNIT::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            if (getTargetUnit()) {
                setBulletAttack(m_nUnitNum);
            } else {
                // The target can be gone by the time the shot is due; the attack is then dropped
                // without firing. Clearing the pending flag below keeps either outcome to once per
                // attack.
                changeState(C_UNITSTATE::IDLE);
            }
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

bool C_COMPANION_UNIT::updateSkillAttackState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) changeState(C_UNITSTATE::IDLE);
    return true;
}

bool C_COMPANION_UNIT::setStun() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    changeState(C_UNITSTATE::STUN);
    return true;
}

bool C_COMPANION_UNIT::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        m_isStun = false;
    }
    return true;
}

bool C_COMPANION_UNIT::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    eng::log("log = hero01 die");
    // The battle runs at 0.3 speed from here until setDead restores it, so a path that leaves DIE
    // without reaching DEAD has to restore the speed itself.
    C_BATTLE_CLOCK::setTimeScale(0.3f);
    return true;
}

bool C_COMPANION_UNIT::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    changeState(C_UNITSTATE::DEAD);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    return true;
}

// `wait` runs down only while a monster is in reach and is not refilled when it leaves, so time
// already spent aiming counts toward the next monster. The target is replaced every call, even by
// null or by a monster out of reach.
bool C_COMPANION_UNIT::watchMonsters(float dt, float& wait, float again) {
    C_UNIT* monster = C_UNITMGR::init()->getNearMon(this);
    setTargetUnit(monster);
    if (!monster || monster->isDie() || !inReach(monster)) return false;
    wait -= dt;
    if (wait < 0) {
        faceTowards(monster->getSprite()->getPositionX());
        m_pSprite->stopAllActions();
        setTarget(monster);
        wait = again;
    }
    return true;
}

// False covers both "no hero" and "close enough"; `within` tells them apart, being true only for
// the second. With a band of 40 and the hero at 300, the ally moves right below 260, left above
// 340 and otherwise stays.
bool C_COMPANION_UNIT::followHero(float band, float step, bool* within) {
    if (within) *within = false;
    C_UNIT* hero = C_UNITMGR::init()->getHero();
    if (!hero || !hero->getSprite()) return false;
    const float x = m_pSprite->getPositionX(), hx = hero->getSprite()->getPositionX();
    if (x < hx - band) {
        faceTowards(x + 1);
        setRunX(step);
    } else if (x > hx + band) {
        faceTowards(x - 1);
        setRunX(-step);
    } else {
        if (within) *within = true;
        return false;
    }
    return true;
}

bool C_COMPANION_UNIT::runWatch(float dt, float& runTime, bool endOnDying) {
    C_UNIT* monster = C_UNITMGR::init()->getNearMon(this);
    setTargetUnit(monster);
    if (monster && monster->isDie()) {
        setTargetUnit(nullptr);
        if (endOnDying) return true;
    } else if (monster && inReach(monster)) {
        m_pSprite->stopAllActions();
        setTarget(monster);
        return true;
    }
    runTime -= dt;
    // A runTime that starts at 0 ends the first run on its first frame; refilled to 1.0 here, the
    // next one lasts about a second.
    if (runTime < 0) {
        runTime = 1.0f;
        setIdle();
    }
    return true;
}

void C_COMPANION_UNIT::faceTowards(float x) {
    if (!m_pSkeleton || !m_pSprite) return;
    // Only the x scale changes sign, which mirrors the figure. Code that needs the facing can read
    // that sign; an x equal to the ally's own counts as left.
    m_pSkeleton->setScaleX(x > m_pSprite->getPositionX() ? m_fSkeletonScale : -m_fSkeletonScale);
}

bool C_COMPANION_UNIT::inReach(C_UNIT* monster) {
    return monster && monster->getSprite() && m_pSprite &&
           CircleIntersectsRect(m_pSprite->getPosition(), m_fReach, monster->getSprite()->getBoundingBox());
}

// The angle is measured from the target back to `from`, so a caller adds 180 to get the heading of
// a shot. A target straight to the right gives 180, hence a heading of 360, along +x. The target
// must have a sprite; it is not checked here.
float C_COMPANION_UNIT::aimAt(eng::Vec2 from, C_UNIT* target) {
    eng::Sprite* ts = target->getSprite();
    const float ty = ts->getPositionY() + ts->getContentSize().height * 0.5f;
    return static_cast<float>(std::atan2(from.y - ty, from.x - ts->getPositionX()) * 180.0 / std::numbers::pi);
}
