// C_MON_TEST_BOSS: the per-frame hook, the decisions, the attack combo with its parry windows,
// the dash attack, the ranged shot.
#include <climits>
#include <cmath>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

bool C_MON_TEST_BOSS::update1(float dt) {
    runGuards(dt);
    runPoison(dt, false);
    // Runs in every state and keeps falling below zero, so a ready skill stays ready until
    // resetSkillTime is called.
    m_fSkillTime -= dt;
    return C_UNIT::update1(dt);
}

// --- Shared tests

void C_MON_TEST_BOSS::moveToX(float x) {
    if (darkInt(m_nUnitNum, 10) == 0)
        setWalk(eng::Vec2(x, m_homePos.y));
    else
        setRun(eng::Vec2(x, m_homePos.y));
}

void C_MON_TEST_BOSS::pickSkillSlot() {
    // Each call draws again, so while chasing the slot, and with it the skill reach, can change
    // from frame to frame. Other ids keep the slot they have.
    if (m_nUnitNum % 12 == 0) m_nSkillSlot = eng::crand() % 3;
}

// A draw of 35 gives 2 + 3.5 = 5.5 seconds.
void C_MON_TEST_BOSS::resetSkillTime() { m_fSkillTime = 2 + (eng::crand() % 80) * 0.1f; }

bool C_MON_TEST_BOSS::skillWhenReady() {
    if (m_fSkillTime >= 0) return false;
    // The new cool-down starts with the cast, not at its end, and true is returned whether or not
    // the cast was accepted.
    resetSkillTime();
    m_pSprite->stopAllActions();
    setSkillAttack(m_pBgLayer, 1, 0);
    return true;
}

bool C_MON_TEST_BOSS::facesTarget(C_UNIT* t) const {
    if (!t || !t->getSprite()) return false;
    // A target at exactly the same x counts as being on the left.
    const bool targetRight = m_pSprite->getPositionX() < t->getSprite()->getPositionX();
    return targetRight == isFacingRight();
}

// On the way: a skill when the cool-down allows it and the hero is in its reach, else an attack
// in reach (or the shot in range), else the nearest hero as the target; a dying target is dropped.
void C_MON_TEST_BOSS::chase() {
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* target = getTargetUnit();
    if (!target) {
        // Only picks the target; acting on it waits for the next frame.
        setTargetUnit(units->getNearHero());
        return;
    }
    // A melee boss drops a dying target at once, while a ranged one first gets the chance to cast
    // below.
    if (!m_isRanged && target->isDie()) {
        setTargetUnit(nullptr);
        return;
    }
    pickSkillSlot();
    const bool inSkillRange = reaches(target, m_fSkillRange[m_nSkillSlot]);
    if (m_isRanged && inSkillRange) {
        // A ranged boss inside skill reach only waits for the cool-down here; it neither shoots
        // nor looks for another target.
        skillWhenReady();
    } else if (m_isRanged && target->isDie()) {
        setTargetUnit(nullptr);
    } else if (!m_isRanged && inSkillRange && m_fSkillTime < 0) {
        skillWhenReady();
    } else if (reaches(target, m_isRanged ? m_fRange : m_fAttackArea)) {
        m_pSprite->stopAllActions();
        setTarget(target);
    } else {
        setTargetUnit(units->getNearHero());
    }
}

// --- States

bool C_MON_TEST_BOSS::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer >= 0) return C_UNIT::updateIdleState(dt);
    C_UNIT* target = getTargetUnit();
    if (!target || !target->getSprite()) {
        // With nobody to fight, the boss heads back to its home x.
        moveToX(m_homePos.x);
        return C_UNIT::updateIdleState(dt);
    }
    const float tx = target->getSprite()->getPositionX();
    face(tx);
    if (m_isRanged) {
        pickSkillSlot();
        if (reaches(target, m_fSkillRange[m_nSkillSlot])) {
            // While the skill is cooling down, the ranged boss uses the time for an ordinary shot.
            if (!skillWhenReady()) {
                m_pSprite->stopAllActions();
                setTarget(target);
            }
        } else if (target->isDie()) {
            moveToX(tx);
        } else if (reaches(target, m_fRange)) {
            setTarget(target);
        } else {
            moveToX(tx);
        }
        return C_UNIT::updateIdleState(dt);
    }
    if (target->isDie()) {
        moveToX(tx);
    } else if (m_fSkillTime < 0 && m_nAttackStep == 0) {
        pickSkillSlot();
        // A melee boss considers a skill only between combos. The cool-down is drawn again even if
        // the hero was out of reach, so the next idle frame goes on to the choices below instead
        // of waiting here.
        if (reaches(target, m_fSkillRange[m_nSkillSlot])) setSkillAttack(m_pBgLayer, 1, 0);
        resetSkillTime();
    } else if (reaches(target, m_fAttackArea)) {
        m_pSprite->stopAllActions();
        setTarget(target);
    } else {
        // Out of reach: a dashable boss dashes one time in four, otherwise it closes in on foot.
        // From half HP up the row decides between walking and running; below half it runs. The
        // wounded case draws a second number, so dropping either draw would shift the later random
        // results.
        const int r = eng::crand();
        const bool healthy = m_dHp * 100 / m_dMaxHp >= 50;
        const bool walks = darkInt(m_nUnitNum, 10) == 0;
        if (healthy && walks) {
            if (r % 4 == 0 && m_isDashable)
                setDash();
            else
                moveToX(tx);
        } else if (healthy) {
            if (r % 4 == 0 && m_isDashable)
                setDash();
            else
                setRun(eng::Vec2(tx, m_homePos.y));
        } else if (eng::crand() % 4 == 0 && m_isDashable) {
            setDash();
        } else {
            setRun(eng::Vec2(tx, m_homePos.y));
        }
        m_nAttackStep = 0;
    }
    return C_UNIT::updateIdleState(dt);
}

bool C_MON_TEST_BOSS::updateWalkState(float dt) {
    // chase still runs after the arrival, so an attack can follow in the same frame.
    if (std::fabs(m_moveTarget.x - m_pSprite->getPositionX()) < 1) setIdle();
    chase();
    return C_UNIT::updateWalkState(dt);
}

bool C_MON_TEST_BOSS::updateRunState(float dt) {
    C_UNIT* target = getTargetUnit();
    if (std::fabs(m_moveTarget.x - m_pSprite->getPositionX()) <= 5) {
        if (target && target->getSprite()) {
            // Above y 100 a new height is drawn from home y - 39 to home y + 40 (a draw of 30
            // gives home y + 10); otherwise the height is kept.
            const float y = m_pSprite->getPositionY() > 100 ? m_homePos.y + 40 - eng::crand() % 80
                                                            : m_pSprite->getPositionY();
            face(target->getSprite()->getPositionX());
            setRun(eng::Vec2(target->getSprite()->getPositionX(), y));
        } else {
            setIdle();
        }
    }
    chase();
    return C_UNIT::updateRunState(dt);
}

bool C_MON_TEST_BOSS::updateDashState(float dt) {
    C_UNIT* target = getTargetUnit();
    if (target && reaches(target, m_fAttackArea)) {
        m_isDash = false;
        // Cuts the dash move short on contact, so the boss does not run through the hero. A ready
        // skill takes precedence over the dash attack.
        m_pSprite->stopAllActions();
        if (!skillWhenReady()) setDashAttack(target);
        return C_UNIT::updateDashState(dt);
    }
    if (target) {
        m_ePrevState = m_eState;
        m_fStateTimer -= dt;
        if (m_fStateTimer < 0) {
            m_fStateTimer = 0;
            m_isDash = false;
            changeState(C_UNITSTATE::IDLE);
        }
    }
    return C_UNIT::updateDashState(dt);
}

bool C_MON_TEST_BOSS::updateParringState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    // Normally the push in setParring has already returned the boss to idle; this timer ends the
    // state if that action was stopped.
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

void C_MON_TEST_BOSS::strikeMelee() {
    C_UNITMGR::init()->groupAttackCollisionHero(this, rollDamage(), 0, m_fAttackArea);
}

void C_MON_TEST_BOSS::endCombo() {
    // setIdle can refuse, so the lines after it repeat the clean-up and hold either way. They also
    // clear a step of 1 or 2, which setIdle would keep.
    setIdle();
    m_nAttackStep = 0;
    setOriginalColor();
    m_isParring = false;
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
}

bool C_MON_TEST_BOSS::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    C_UNIT* target = getTargetUnit();
    // The parry window runs from the attack's start to its end, past the blow at half time.
    m_fParringOpenTime -= dt;
    m_fParringCloseTime -= dt;
    // Once open, the window stays open until the closing time even if the hero steps out of reach.
    // Opening it needs a target in reach and in front.
    if (m_fParringCloseTime <= 0)
        m_isParring = false;
    else if (m_fParringOpenTime <= 0 && target && reaches(target, m_fAttackArea) && facesTarget(target))
        m_isParring = true;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            if (!target) {
                // Leaves the attack without a blow; the state test below then ends the method
                // early.
                changeState(C_UNITSTATE::IDLE);
            } else if (m_isRanged) {
                // The shot turns to its target first, except during the second attack, which keeps
                // its direction.
                if (m_pSkeleton && m_pSkeleton->getCurrentAnimation(0) != "attack_02" && target->getSprite())
                    face(target->getSprite()->getPositionX());
                setBulletAttack(m_nUnitNum);
            } else {
                strikeMelee();
            }
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    if (m_eState != C_UNITSTATE::ATTACK || m_fStateTimer >= 0) return true;
    m_fStateTimer = 0;
    // Read again because the blow may have changed the target.
    target = getTargetUnit();
    if (!target) {
        setIdle();
    } else if (m_nUnitNum == 48 || m_nUnitNum == 119) {
        // These two ids play the combo strictly in order, without the random next step used
        // further down.
        if (m_nAttackStep != 3 && reaches(target, m_fAttackArea))
            setTarget(target);
        else
            endCombo();
    } else if (m_nUnitNum == 84 && m_nAttackStep == 3) {
        // Must come before the fade is started, because setIdle stops all actions on the skeleton.
        // The landing point is fixed now, 200 ahead, and not when the fade ends.
        setIdle();
        m_nAttackStep = 0;
        const eng::Vec2 p(m_pSprite->getPositionX() + ahead(200), 90);
        if (m_pSkeleton)
            m_pSkeleton->runAction(eng::Sequence::create(eng::FadeOut::create(0.2f),
                                                         eng::CallFunc::create([this, p] { setTeleportation(p); }),
                                                         eng::FadeIn::create(0.2f)));
    } else if (m_nAttackStep == 3) {
        endCombo();
    } else if (reaches(target, m_fAttackArea)) {
        // The next blow is drawn at random. A draw of 2 plays the third attack and brings the step
        // to 3, so each further blow has a one in three chance of being the last.
        m_nAttackStep = eng::crand() % 3;
        setTarget(target);
    } else {
        endCombo();
    }
    return true;
}

void C_MON_TEST_BOSS::dashAttackBlow(C_UNIT* target) {
    if (!m_isRanged) return strikeMelee();
    // Fires before turning, so the muzzle lies on the side the boss faced during the dash. The
    // target must not be null here.
    setBulletAttack(m_nUnitNum);
    if (target->getSprite()) face(target->getSprite()->getPositionX());
}

bool C_MON_TEST_BOSS::updateSkillAttackState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) setIdle();
    return true;
}

// --- The ranged shot

void C_MON_TEST_BOSS::setBulletAttack(int id) {
    C_UNIT* target = getTargetUnit();
    const bool hasTarget = target && target->getSprite();
    // Id 24 alone can fire without a target, since its shot is placed and not aimed.
    if (id != 24 && !hasTarget) return;
    const eng::Vec2 me = m_pSprite->getPosition();
    const eng::Size box = m_pSprite->getContentSize();
    const float magic = static_cast<float>(m_dAtkMagic);
    auto fire = [&](int type, float atk, eng::Vec2 at) -> C_BULLET* {
        C_BULLET* b = C_BULLETMGR::init()->createBullet(type, atk, m_nProp, id);
        if (!b || !b->getSprite()) return nullptr;
        b->getSprite()->setPosition(at);
        if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
        return b;
    };
    auto aim = [&](C_BULLET* b, float speed) {
        if (!b) return;
        const eng::Vec2 p = b->getSprite()->getPosition(), t = target->getSprite()->getPosition();
        // The angle points from the target back to the shooter, hence the added 180 for the
        // heading, given in degrees. For a target straight to the left a is 0: heading 180, sprite
        // unrotated, so the picture itself faces left.
        const float a = std::atan2(p.y - t.y, p.x - t.x) * 180.0f / kPi;
        b->setRadian(a + 180);
        b->getSprite()->setRotation(-a);
        b->setSpeed(speed);
    };
    const eng::Vec2 muzzle(me.x + ahead(40), me.y + box.height / 2);
    switch (id) {
        case 24: {
            // Lands on the target's x or, without one, at a random x up to 200 to either side of
            // the boss.
            const float x = hasTarget ? target->getSprite()->getPositionX() : me.x + 200 - eng::crand() % 401;
            fire(1000, magic, eng::Vec2(x, me.y + box.height / 2 + eng::crand() % 20));
            return;
        }
        case 48: return aim(fire(3, magic * 2, eng::Vec2(me.x + ahead(40), me.y + 40)), 400);
        case 59: return aim(fire(4, magic, muzzle), 150);
        case 60: {
            C_BULLET* b = fire(1, magic, eng::Vec2(me.x + ahead(55), 130));
            if (!b) return;
            if (isFacingRight()) b->getSprite()->setRotation(180);
            // Flies level at height 130 without aiming: 900 units in 1.5 seconds, or 600 per
            // second.
            b->getSprite()->runAction(eng::Sequence::create(
                eng::DelayTime::create(0), eng::MoveBy::create(1.5f, eng::Vec2(ahead(900), 0))));
            return;
        }
        case 108: return aim(fire(3, magic, muzzle), 400);
        default: return aim(fire(4, magic, muzzle), 400);
    }
}
