// C_MON_TEST: the per-frame hook, the decisions of Idle, the moves, the attacks and the shots.
#include <climits>
#include <cmath>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/monsters/C_MON_TEST.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

// Runs the timers that count in any state, then hands over to the base update. The heal lock
// reloads its time as it opens, so the next lock starts with a full delay.
bool C_MON_TEST::update1(float dt) {
    runGuards(dt);
    runPoison(dt, true);
    if (m_isSummoner) m_fSummonTime -= dt;
    if (m_isHealLock) {
        m_fHealLockTime -= dt;
        if (m_fHealLockTime < 0) {
            m_isHealLock = false;
            m_fHealLockTime = m_fHealLockDelay;
        }
    }
    return C_UNIT::update1(dt);
}

// Column 10 of the unit's table decides between walkers (0) and runners. A dash takes no
// destination, so p is ignored in that case.
void C_MON_TEST::moveTo(eng::Vec2 p, bool dashInsteadOfRun) {
    if (darkInt(m_nUnitNum, 10) == 0)
        setWalk(p);
    else if (dashInsteadOfRun && m_isDashable)
        setDash();
    else
        setRun(p);
}

float C_MON_TEST::moveRowY() {
    const float y = m_pSprite->getPositionY();
    // Above height 100 a new row is drawn from 40 over to 39 under the home height; otherwise the
    // present height is kept.
    return y > 100 ? m_homePos.y + 40 - eng::crand() % 80 : y;
}

// Idle is where the next action is chosen. Until the state timer falls below zero only the base
// update runs; after that the monster goes home without a target, may summon, and then approaches
// or attacks by its ranged or melee rules.
bool C_MON_TEST::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    // A hidden skeleton is shown again here, and the bars come back only if the option for them is
    // on.
    if (m_pSkeleton && !m_pSkeleton->isVisible()) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        const bool bar = dm && dm->getIsHpBarView();
        for (eng::Node* n : {static_cast<eng::Node*>(m_pHpBarBg), static_cast<eng::Node*>(m_pHpBarWhite),
                             static_cast<eng::Node*>(m_pHpBar)})
            if (n) n->setVisible(bar);
        m_pSkeleton->setVisible(true);
    }
    if (m_fStateTimer >= 0) return C_UNIT::updateIdleState(dt);

    C_UNIT* target = getTargetUnit();
    if (!target || !target->getSprite()) {
        face(m_homePos.x);
        moveTo(m_homePos, true);
        return C_UNIT::updateIdleState(dt);
    }
    const eng::Vec2 tp = target->getSprite()->getPosition();
    face(tp.x);
    if (m_isSummoner && m_fSummonTime < 0) {
        // The timer is reloaded only when there is a hero, so without one the summon is tried
        // again on the next decision.
        if (C_UNIT* hero = C_UNITMGR::init()->getHero()) {
            m_fSummonTime = static_cast<float>(darkInt(m_nUnitNum, 22));
            C_UNITMGR::init()->createMon(m_pBgLayer, eng::Vec2(m_pSprite->getPositionX() + 60, 90),
                                         eng::Vec2(hero->getSprite()->getPositionX(), 90), darkInt(m_nUnitNum, 25),
                                         m_nLevel, 0, 70, 0, eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0);
        }
    }
    // Ranged units approach a dead or distant target and shoot in the outer half of their range.
    // With a range of 400, a target at 300 is shot at; at 150 it is shot at only while the
    // teleport is not ready, otherwise an even roll picks between running and blinking.
    if (m_isRanged) {
        if (target->isDie() || !reaches(target, m_fRange)) {
            moveTo(eng::Vec2(tp.x, moveRowY()), true);
        } else if (!reaches(target, m_fRange * 0.5f) || !m_isTeleportReady) {
            setTarget(target);
        } else if (eng::crand() % 2 == 0) {
            setRun(eng::Vec2(m_pSprite->getPositionX() + ahead(150), moveRowY()));
        } else {
            // Cleared before the blink, so the monster stands and shoots at close range until the
            // teleport is made ready again.
            m_isTeleportReady = false;
            blinkTo(eng::Vec2(m_pSprite->getPositionX() + ahead(50), m_pSprite->getPositionY()));
        }
        return C_UNIT::updateIdleState(dt);
    }
    // Melee units take the target's x but stay on their own home row.
    const eng::Vec2 row(tp.x, m_homePos.y);
    if (target->isDie()) {
        moveTo(row, true);
    } else if (reaches(target, m_fAttackArea)) {
        setTarget(target);
    } else if (darkInt(m_nUnitNum, 10) == 0) {
        // Walkers that can dash do so in two of three rolls. The roll comes first in the test, so
        // it is drawn even for units that cannot dash.
        if (eng::crand() % 3 < 2 && m_isDashable)
            setDash();
        else
            setWalk(row);
    } else {
        moveTo(row, true);
    }
    return C_UNIT::updateIdleState(dt);
}

// Shared by walking and running: attack if the target is in reach, otherwise look for the nearest
// hero again, so the target can change on the way. A dead target is only dropped here; the next
// call finds none and picks a new one.
void C_MON_TEST::chase(bool groundOnly) {
    C_UNIT* target = getTargetUnit();
    C_UNITMGR* units = C_UNITMGR::init();
    if (target && target->isDie()) {
        setTargetUnit(nullptr);
    } else if (target && m_isRanged) {
        if (reaches(target, m_fRange)) {
            // The movement is an action on the sprite and would go on sliding the monster through
            // its attack if it were not stopped.
            m_pSprite->stopAllActions();
            setTarget(target);
        } else {
            setTargetUnit(units->getNearHero());
        }
    } else if (target && reaches(target, m_fAttackArea) && (!groundOnly || m_pSprite->getPositionY() <= 90)) {
        m_pSprite->stopAllActions();
        setTarget(target);
    } else {
        setTargetUnit(units->getNearHero());
    }
}

bool C_MON_TEST::updateWalkState(float dt) {
    const float dx = m_pSprite->getPositionX() - m_moveTarget.x;
    // Only x counts for arrival, with a margin of 5: for a goal of 400, anything between 395 and
    // 405. Then a fresh walk to the target's present place begins, or Idle if there is none.
    if (dx > -5 && dx < 5) {
        C_UNIT* target = getTargetUnit();
        if (target && target->getSprite()) {
            face(target->getSprite()->getPositionX());
            setWalk(eng::Vec2(target->getSprite()->getPositionX(), m_homePos.y));
        } else {
            setIdle();
        }
        return true;
    }
    chase(true);
    return true;
}

bool C_MON_TEST::updateRunState(float dt) {
    const float dx = m_pSprite->getPositionX() - m_moveTarget.x;
    if (dx > -5 && dx < 5) {
        C_UNIT* target = getTargetUnit();
        if (target && target->getSprite()) {
            face(target->getSprite()->getPositionX());
            // Unlike the walk, which returns to the home row, each new run may pick another row
            // through moveRowY.
            setRun(eng::Vec2(target->getSprite()->getPositionX(), moveRowY()));
        } else {
            setIdle();
        }
        return true;
    }
    chase(false);
    return true;
}

bool C_MON_TEST::updateDashState(float dt) {
    m_fStateTimer -= dt;
    C_UNIT* target = getTargetUnit();
    if (!target) return true;
    // Reach is tested before the timeout, so a dash that arrives in the very frame its time runs
    // out still ends in the dash attack.
    if (reaches(target, m_fAttackArea)) {
        m_isDash = false;
        m_pSprite->stopAllActions();
        setDashAttack(target);
        return true;
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        m_isDash = false;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

// Ranged units fire a shot and melee units strike whatever the group collision finds within the
// attack area, not just this target. The rolled damage goes to the melee strike only; shots carry
// m_dAtkSmall.
void C_MON_TEST::strikeTarget(C_UNIT* target, bool faceAfterShot) {
    const double damage = rollDamage();
    if (m_isRanged) {
        // The muzzle position depends on the facing, so turning before the shot moves its starting
        // point, while turning afterwards leaves it on the old side.
        if (!faceAfterShot && target->getSprite()) face(target->getSprite()->getPositionX());
        setBulletAttack(m_nUnitNum);
        if (faceAfterShot && target->getSprite()) face(target->getSprite()->getPositionX());
    } else {
        C_UNITMGR::init()->groupAttackCollisionHero(this, damage, 0, m_fAttackArea);
    }
}

// Two timers run side by side: one for the moment of the strike and one for the length of the
// whole attack. The pending flag is cleared after the strike, so one attack strikes once.
bool C_MON_TEST::updateAttackState(float dt) {
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            if (C_UNIT* target = getTargetUnit())
                strikeTarget(target, false);
            else
                changeState(C_UNITSTATE::IDLE);
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    // The state is tested again because the strike above may already have gone to Idle for want of
    // a target.
    if (m_eState == C_UNITSTATE::ATTACK && m_fStateTimer < 0) {
        m_fStateTimer = 0;
        const bool hadTarget = getTargetUnit() != nullptr;
        setIdle();
        if (hadTarget) {
            const float x = m_pSprite->getPositionX();
            if (m_nUnitNum == 25 || m_nUnitNum == 32) blinkTo(eng::Vec2(x + ahead(100), 90));
            // Unit 27 jumps twice its range ahead: with a range of 200 it reappears 400 units
            // further on.
            if (m_nUnitNum == 27) blinkTo(eng::Vec2(x + ahead(2 * m_fRange), 90));
        }
    }
    return true;
}

// The fades run on the skeleton, not on the sprite, so stopAllActions on the sprite does not
// cancel a blink under way. The position changes between the two fades, after 0.2 seconds, while
// the figure is invisible. Without a skeleton the monster stays where it is.
void C_MON_TEST::blinkTo(eng::Vec2 p) {
    if (!m_pSkeleton) return;
    m_pSkeleton->runAction(eng::Sequence::create(eng::FadeOut::create(0.2f),
                                                 eng::CallFunc::create([this, p] { setTeleportation(p); }),
                                                 eng::FadeIn::create(0.2f)));
}

void C_MON_TEST::setTeleportation(eng::Vec2 p) {
    if (!m_pSprite) return;
    m_pSprite->setPosition(p);
    // The target may be on the other side after the move, so the facing is worked out again.
    if (C_UNIT* t = getTargetUnit())
        if (t->getSprite()) face(t->getSprite()->getPositionX());
}

void C_MON_TEST::setHpBar() { easeWhiteBar(); }

// --- Shots

void C_MON_TEST::setBulletAttack(int id) {
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    C_UNIT* target = getTargetUnit();
    const eng::Vec2 me = m_pSprite->getPosition();
    const eng::Size box = m_pSprite->getContentSize();
    const float frontX = me.x + ahead(box.width / 2);
    const float midY = me.y + box.height / 2;
    const float atk = static_cast<float>(m_dAtkSmall);
    // Creates the shot, places it and puts it on the background layer. It returns null if the shot
    // or its sprite is missing; aim, straight and lob accept that, which is why the calls below
    // can be nested.
    auto fire = [&](int type, eng::Vec2 at) -> C_BULLET* {
        C_BULLET* b = bullets->createBullet(type, atk, m_nProp, id);
        if (!b || !b->getSprite()) return nullptr;
        b->getSprite()->setPosition(at);
        if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
        return b;
    };
    auto aim = [&](C_BULLET* b, float turn, float speed) {
        if (!b || !target || !target->getSprite()) return;
        const eng::Vec2 p = b->getSprite()->getPosition(), t = target->getSprite()->getPosition();
        // The angle in degrees runs from the target back to the shot, so 180 is added for the
        // flight. A target directly to the left gives a = 0, a flight of 180 and no rotation. The
        // aim is taken once, at launch.
        const float a = std::atan2(p.y - t.y, p.x - t.x) * 180.0f / kPi + turn;
        b->setRadian(a + 180);
        b->getSprite()->setRotation(-a);
        b->setSpeed(speed);
    };
    auto straight = [&](C_BULLET* b) {
        if (b) b->getSprite()->runAction(eng::MoveBy::create(3.0f, eng::Vec2(ahead(800), 0)));
    };
    // Flight time and height grow with the distance: at 200 units with base 0.4 the shot flies 1.4
    // seconds and rises 60. It uses the target without a test, so it may be called only after the
    // hasTarget check.
    auto lob = [&](C_BULLET* b, float base) {
        if (!b) return;
        const float d = std::fabs(me.x - target->getSprite()->getPositionX());
        b->getSprite()->runAction(eng::JumpTo::create(base + 0.005f * d,
                                                      eng::Vec2(target->getSprite()->getPositionX(), 90),
                                                      20 + 0.2f * d, 1));
    };
    const bool hasTarget = target && target->getSprite();
    // These two ids fire straight ahead and need no target, so they are handled before the check
    // that ends the method for the rest.
    switch (id) {
        case 3: return straight(fire(1, {frontX, midY}));
        case 16: {
            C_BULLET* b = fire(1, {frontX, midY});
            if (b) b->getSprite()->setRotation(isFacingRight() ? -180.0f : 0.0f);
            return straight(b);
        }
        default: break;
    }
    if (!hasTarget) return;
    switch (id) {
        case 9: case 10: return lob(fire(1, {frontX, midY}), 0.2f);
        case 50: return aim(fire(3, {me.x + ahead(40), midY + 7}), 0, 400);
        case 52: return aim(fire(4, {me.x + ahead(40), midY}), 0, 200);
        case 61: case 62: case 69: case 70: case 73: case 79: return aim(fire(3, {frontX, midY + 7}), 0, 300);
        case 77: case 78: return aim(fire(3, {frontX, midY + 20}), 0, 300);
        case 21: case 22: case 26: case 27: case 33: case 34: case 81: case 82: case 91: case 92: case 93: case 94:
        case 105: case 106: case 112: case 113: case 117: case 118: case 121: case 122:
            return aim(fire(3, {frontX, midY}), 0, 300);
        case 129: case 130:
            // Two shots from one point, turned 5 degrees to either side, pass around the exact
            // line to the target.
            aim(fire(3, {frontX, midY - 3}), -5, 300);
            return aim(fire(3, {frontX, midY - 3}), 5, 300);
        case 133: case 134: return aim(fire(3, {me.x, me.y + box.height}), 0, 300);
        case 141: case 142:
            // A fan of three: one shot on the line to the target and one 10 degrees to each side.
            for (float turn : {0.0f, 10.0f, -10.0f}) aim(fire(3, {me.x + ahead(10), midY + 7}), turn, 300);
            return;
        // An id without a case of its own lobs a shot from the middle of the body, 0.2 seconds
        // slower than units 9 and 10 at the same distance.
        default: return lob(fire(1, {me.x, midY}), 0.4f);
    }
}
