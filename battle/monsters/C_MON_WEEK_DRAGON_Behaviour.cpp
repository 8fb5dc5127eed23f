// C_MON_WEEK_DRAGON: the per-frame timers, the idle choice, the basic attack and its colour
// bullets, the three skills, the dash, the parry knock-back and the stun's end.
#include <climits>
#include <cmath>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

// Runs the dragon as a set of timed states. A state entry first asks C_UNITSTATE::changeState
// whether the move from m_eState is allowed and returns false if not; the timed updates count
// m_fStateTimer down and then go back to idle. Idle rolls the skill pattern and picks a skill or a
// basic move. Normal and dash attacks share one set of hit and parry timers, while movement and
// delayed skill shots are actions on m_pSprite, so stopping that sprite's actions also cancels
// shots still waiting. The skill cooldown is lowered here, whatever the state.
bool C_MON_WEEK_DRAGON::update1(float dt) {
    runGuards(dt);
    runPoison(dt, false);
    m_fSkillTimer -= dt;
    return C_UNIT::update1(dt);
}

bool C_MON_WEEK_DRAGON::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    C_UNIT* target = getTargetUnit();
    // While there is no target the timer goes on falling below zero, so the dragon acts on the
    // first frame that has one.
    if (m_fStateTimer >= 0 || !target) return true;
    // Rolled even when the basic move is chosen: updateDashState casts without a roll of its own
    // and uses the pattern left here.
    m_nSkillPattern = eng::crand() % 3;
    if (m_fSkillTimer < 0) {
        // The next cooldown is 1.0 to 5.9 seconds, in steps of 0.1.
        m_fSkillTimer = 1 + static_cast<float>(eng::crand() % 50) * 0.1f;
        // This has to come before the cast, since pattern 2 queues its shots on the same sprite
        // and a later stop would remove them.
        m_pSprite->stopAllActions();
        setSkillAttack(m_pBgLayer, 1, 0);
    } else {
        m_pSprite->stopAllActions();
        setTarget(target);
    }
    return true;
}

bool C_MON_WEEK_DRAGON::countDownToIdle(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

// --- State entries

bool C_MON_WEEK_DRAGON::setIdle() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    if (m_pSkeleton && m_pSkeleton->getNumberOfRunningActions() > 0) m_pSkeleton->stopAllActions();
    m_nAttackCombo = 0;
    setOriginalColor();
    changeState(C_UNITSTATE::IDLE);
    m_isParring = false;
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    return true;
}

bool C_MON_WEEK_DRAGON::setWalk(eng::Vec2) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::WALK)) return false;
    setOriginalColor();
    changeState(C_UNITSTATE::WALK);
    return true;
}

bool C_MON_WEEK_DRAGON::setRun(eng::Vec2) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::RUN)) return false;
    setOriginalColor();
    changeState(C_UNITSTATE::RUN);
    return true;
}

// Splits an attack of t seconds into a parry window from 0.3 to 0.7 of it, with the hit in the
// middle. For the 0.75 s dash attack the window opens at 0.225 s, the hit falls at 0.375 s and the
// window closes at 0.525 s.
void C_MON_WEEK_DRAGON::startAttackTimers(float t) {
    m_fAttackHitTime = 0.5f * t;
    m_fParringOpenTime = 0.3f * t;
    m_fParringCloseTime = 0.7f * t;
    m_isParring = false;
    m_isAttackPending = true;
}

bool C_MON_WEEK_DRAGON::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    const float t = m_fAttackTime[m_nAttackCombo];
    m_fStateTime[C_UNITSTATE::ATTACK] = t;
    changeState(C_UNITSTATE::ATTACK);
    startAttackTimers(t);
    setTargetUnit(target);
    // The step stops the combo at 3, which keeps the index into m_fAttackTime from growing
    // further; setIdle and a skill start it again from 0.
    if (m_nAttackCombo <= 2) ++m_nAttackCombo;
    m_isParring = false;
    return false;
}

// Returns true on one frame per attack, the one where the hit time drops below zero.
// m_isAttackPending is cleared on that frame, so later calls report nothing until
// startAttackTimers arms it again.
bool C_MON_WEEK_DRAGON::runAttackTimers(float dt) {
    // The parry window runs on past the hit moment, so that it closes at 0.7 of the attack
    // rather than staying open until the attack ends.
    if (m_fParringCloseTime > 0) {
        m_fParringOpenTime -= dt;
        m_fParringCloseTime -= dt;
        // Both limits are tested after the subtraction, so a single long frame that passes the
        // opening and the closing leaves the window shut.
        if (m_fParringOpenTime <= 0 && m_fParringCloseTime > 0) m_isParring = true;
        if (m_fParringCloseTime <= 0) m_isParring = false;
    }
    if (!m_isAttackPending) return false;
    m_fAttackHitTime -= dt;
    if (m_fAttackHitTime >= 0) return false;
    m_isAttackPending = false;
    m_fAttackHitTime = 0;
    return true;
}

bool C_MON_WEEK_DRAGON::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (runAttackTimers(dt)) {
        if (getTargetUnit())
            setBulletAttack(0);
        else
            changeState(C_UNITSTATE::IDLE);
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

bool C_MON_WEEK_DRAGON::setDashAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DASH_ATTACK)) return false;
    m_fStateTime[C_UNITSTATE::DASH_ATTACK] = 0.75f;
    changeState(C_UNITSTATE::DASH_ATTACK);
    startAttackTimers(0.75f);
    setTargetUnit(target);
    m_pSprite->stopAllActions();
    const eng::Vec2 p = m_pSprite->getPosition();
    const float dx = m_pSkeleton && m_pSkeleton->getScaleX() < 0 ? 30 : -30;
    // The slide takes 0.5 s of the 0.75 s state and ends at y 90, the height that the dash and the
    // knock-backs also use.
    m_pSprite->runAction(eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(p.x + dx, 90)), 2.0f));
    return true;
}

bool C_MON_WEEK_DRAGON::updateDashAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (runAttackTimers(dt)) {
        if (C_UNIT* target = getTargetUnit()) {
            C_BULLET* b = C_BULLETMGR::getInstance()->createBullet(1, static_cast<float>(m_dAtkSmall), m_nProp, 0);
            if (b && b->getSprite()) {
                const eng::Vec2 p = m_pSprite->getPosition();
                // Only the target's side matters here: the bullet flies level, 700 px in 5 s, and
                // a target without a sprite counts as being on the left.
                const bool right = target->getSprite() && target->getSprite()->getPositionX() > p.x;
                b->getSprite()->setPosition(p);
                if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
                b->getSprite()->runAction(eng::Sequence::create(
                    eng::MoveBy::create(5.0f, eng::Vec2(right ? 700 : -700, 0)), eng::FadeOut::create(0.1f)));
            }
        } else {
            changeState(C_UNITSTATE::IDLE);
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

bool C_MON_WEEK_DRAGON::setDash() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DASH)) return false;
    changeState(C_UNITSTATE::DASH);
    const eng::Vec2 p = m_pSprite->getPosition();
    const float dx = m_pSkeleton && m_pSkeleton->getScaleX() < 0 ? m_fDashDistance : -m_fDashDistance;
    m_pSprite->runAction(eng::MoveTo::create(m_fDashTime, eng::Vec2(p.x + dx, 90)));
    return true;
}

bool C_MON_WEEK_DRAGON::updateDashState(float dt) {
    C_UNIT* target = getTargetUnit();
    // Without a target the method leaves before the countdown, so the dash timer stands still.
    if (!target) return true;
    if (reaches(target, 30 + m_pSprite->getContentSize().width * 0.5f)) {
        m_isDash = false;
        m_pSprite->stopAllActions();
        if (m_fSkillTimer < 0) {
            // A cast out of a dash sets a longer cooldown than one out of idle, 2.0 to 9.9
            // seconds.
            m_fSkillTimer = 2 + static_cast<float>(eng::crand() % 80) * 0.1f;
            setSkillAttack(m_pBgLayer, 1, 0);
        } else {
            setDashAttack(target);
        }
    }
    // This part also runs on the frame that reached the target, when m_eState may already be the
    // attack or skill entered above.
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        m_isDash = false;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

// Pushes the dragon 50 px away from its target, or to the left without one. Idle follows either
// from the callback after the 0.2 s move or from the timer in updateParringState, which still ends
// the state if the move is stopped.
bool C_MON_WEEK_DRAGON::setParring() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::PARRING)) return false;
    changeState(C_UNITSTATE::PARRING);
    C_UNIT* target = getTargetUnit();
    const float dx = target ? away(target, 50) : -50;
    m_pSprite->runAction(
        eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(knockBackFrom() + dx, 90)), 2.0f),
                              eng::CallFunc::create([this] { setIdle(); })));
    return true;
}

bool C_MON_WEEK_DRAGON::updateParringState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_MON_WEEK_DRAGON::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        // setIdle can refuse the change, so the flag and the effect are cleared here in either
        // case.
        m_isStun = false;
        if (m_pStunEffect) m_pStunEffect->setVisible(false);
    }
    return true;
}

// --- Bullets

void C_MON_WEEK_DRAGON::fireAimed(int kind, eng::Vec2 at, float offset, float speed) {
    C_UNIT* target = getTargetUnit();
    C_BULLET* b = C_BULLETMGR::getInstance()->createBullet(kind, static_cast<float>(m_dAtkSmall), m_nProp, m_nUnitNum);
    if (!b || !b->getSprite()) return;
    b->getSprite()->setPosition(at);
    if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
    const eng::Vec2 aim = target && target->getSprite() ? target->getSprite()->getPosition() : at;
    // theta points from the target back to the muzzle, in degrees. With at (500, 450) and the
    // target at (200, 150) it is 45, so the heading passed to setRadian is 225, down and to the
    // left, and the rotation is -45. Without a target sprite aim equals at, theta is just the
    // offset, and the shot goes left.
    const float theta = std::atan2(at.y - aim.y, at.x - aim.x) * 57.29578f + offset;
    b->setRadian(theta + 180);
    b->getSprite()->setRotation(-theta);
    b->setSpeed(speed);
}

// The argument is ignored; week() picks the volley. A value outside 0 to 4 fires nothing and
// leaves the effect alone.
void C_MON_WEEK_DRAGON::setBulletAttack(int) {
    if (!getTargetUnit()) return;
    const eng::Vec2 p = m_pSprite->getPosition();
    const eng::Vec2 at(p.x - 80, p.y + 60);
    const int w = week();
    switch (w) {
        case 0: fireAimed(401, at, 0, 300); break;
        case 1:
            fireAimed(402, at, 10, 200);
            fireAimed(402, at, -10, 200);
            fireAimed(402, at, 0, 200);
            break;
        case 2:
            // This fan is not aimed. The headings run from 170 to 219 degrees while the speed
            // falls from 120 to 85, so the bullets spread out as they fly.
            for (int i = 0; i < 8; ++i) {
                C_BULLET* b = C_BULLETMGR::getInstance()->createBullet(403, static_cast<float>(m_dAtkSmall), m_nProp,
                                                                       m_nUnitNum);
                if (!b || !b->getSprite()) continue;
                b->getSprite()->setPosition(at);
                if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
                b->setRadian(170 + 7.0f * i);
                b->setSpeed(120 - 5.0f * i);
            }
            break;
        case 3: fireAimed(404, at, 0, 100); break;
        case 4: fireAimed(405, at, 0, 100); break;
        default: return;
    }
    if (m_pRangedAttackEffect) {
        m_pRangedAttackEffect->setVisible(true);
        m_pRangedAttackEffect->setAnimation(0, colour(w), false);
    }
}

void C_MON_WEEK_DRAGON::setSkillBulletAttack(int) {
    // Checked again for each shot, because the target may have gone during the delays that pattern
    // 2 puts before it.
    if (!getTargetUnit()) return;
    const eng::Vec2 p = m_pSprite->getPosition();
    fireAimed(401, eng::Vec2(p.x - 50, p.y + 90), 0, 400);
}

// --- Skills

bool C_MON_WEEK_DRAGON::setSkillAttack() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    m_pSprite->stopAllActions();
    changeState(C_UNITSTATE::SKILL_ATTACK);
    sound("sounds/skill_03.mp3");
    m_isParring = false;
    return true;
}

bool C_MON_WEEK_DRAGON::setSkillAttack(eng::Node* layer, int, float) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    sound("sounds/skill_03.mp3");
    m_nAttackCombo = 0;
    m_isParring = false;
    switch (m_nSkillPattern) {
        case 0: rockDrop(layer); break;
        case 1: groundStrikes(layer); break;
        case 2: {
            // Each use builds a fresh action for its own place in the sequence; the shots come
            // 1.0, 1.25 and 1.5 s after the cast begins.
            auto shot = [this] { return eng::CallFunc::create([this] { setSkillBulletAttack(week()); }); };
            m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), shot(),
                                                       eng::DelayTime::create(0.25f), shot(),
                                                       eng::DelayTime::create(0.25f), shot()));
            break;
        }
        default: break;
    }
    return true;
}

void C_MON_WEEK_DRAGON::rockDrop(eng::Node* layer) {
    if (!getTargetUnit()) return;
    // Gives 3 to 5 rocks, so n never exceeds the five places in x. The window places run from 230
    // to 800 in steps of 30, and two rocks may draw the same one.
    const int n = eng::crand() % 3 + 3;
    float x[5];
    // Window places, on the field as it has slid.
    for (int i = 0; i < n; ++i) x[i] = C_UNITMGR::init()->fieldX(230 + static_cast<float>(eng::crand() % 20) * 30);
    const char* dust = colour(week());
    for (int i = 0; i < n; ++i) {
        C_BULLET* shell = C_BULLETMGR::getInstance()->createBullet(410, 2000, 0, 0);
        if (shell && shell->getSprite()) {
            shell->getSprite()->setPosition(x[i], 340);
            if (layer) layer->addChild(shell->getSprite(), INT_MAX);
            // Each rock starts 0.1 s after the one before and falls from 340 to 60 in 2 s, gaining
            // speed, while its dust marker is removed after 2 s.
            shell->getSprite()->runAction(
                eng::Sequence::create(eng::DelayTime::create(0.1f * i),
                                      eng::EaseIn::create(eng::MoveBy::create(2.0f, eng::Vec2(0, -280)), 3.0f)));
        }
        auto* marker = eng::SkeletonNode::createWithFiles("monster/week_boss/weekdungeon_skill_02_dust.json",
                                                          "monster/week_boss/weekdungeon_skill_02_dust.atlas", 1.0f);
        marker->setTimeScale(1);
        marker->setScale(0.5f);
        marker->setPosition(x[i], 90);
        if (*dust) marker->setAnimation(0, dust, true);
        if (layer) layer->addChild(marker, INT_MAX);
        marker->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::RemoveSelf::create()));
    }
}

void C_MON_WEEK_DRAGON::groundStrikes(eng::Node* layer) {
    C_MON_SKILLMGR* skills = C_MON_SKILLMGR::getInstance();
    if (!skills) return;
    const float x = m_pSprite->getPositionX();
    // The strikes march left from the dragon, from 80 px away for k = 1 to 740 px for k = 12, and
    // the value passed after the damage grows from 0.2 to 2.4.
    for (int k = 1; k <= 12; ++k)
        skills->createSkill(layer, 1, eng::Vec2(x - 20 - 60.0f * k, 90), static_cast<float>(m_dAtkMagic * 4),
                            0.2f * k, 0, true, 60, 120, 0, 400, false);
}

bool C_MON_WEEK_DRAGON::updateSkillAttackState(float dt) {
    m_fStateTimer -= dt;
    // The timer is not reset, so if setIdle refuses, the next frame tries again.
    if (m_fStateTimer < 0) setIdle();
    return true;
}
