// C_MON_TEST: every way the hero side damages a stage monster, and the reactions.
#include <climits>

#include "battle/monsters/C_MON_TEST.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_DAMAGE.h"


// True means that the state allowed the hit, not that damage was done: a blow that did not land
// also returns true.
bool C_MON_TEST::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    C_UNIT* target = getTargetUnit();
    // The shield turns 100 damage into 75 from the front and 125 otherwise. A missing skeleton or
    // a zero scale counts as not in front, so it raises the damage; with no target the damage
    // stays as it was.
    if (isShielded() && target) {
        // Both skeletons scaled the same way round: the hero stands before the shield.
        bool front = false;
        if (m_pSkeleton && target->getSkeleton()) {
            const float a = m_pSkeleton->getScaleX(), b = target->getSkeleton()->getScaleX();
            front = (a > 0 && b > 0) || (a < 0 && b < 0);
        }
        if (front) {
            if (m_pShieldEffect) {
                // The front case needs both skeletons, so m_pSkeleton is known to exist here.
                m_pShieldEffect->setScaleX(m_pSkeleton->getScaleX() > 0 ? 0.3f : -0.3f);
                m_pShieldEffect->setVisible(true);
                m_pShieldEffect->setAnimation(0, "shield", false);
            }
            sound("sounds/hit_fail.mp3");
            damage *= 0.75;
        } else {
            sound("sounds/mon_hit_critical.mp3");
            damage *= 1.25;
        }
    }
    // Any result but Landed ends here, so the push, the hit pose and the hit effect below belong
    // to landed blows.
    if (landBlow(damage, attacker, {1.5f, 1.0f, true, true, 1, "sounds/hit1.mp3", true}) != Blow::Landed) return true;
    updateSmallHpBar();
    reactToHit();
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    playHitEffect(hitPoint(0.5f, -10, 11), true);
    return true;
}

void C_MON_TEST::reactToHit() {
    if (m_nHitReaction != 0 && m_nHitReaction != 1) return;
    changeAni(C_UNITSTATE::HIT);
    C_UNIT* target = getTargetUnit();
    // Without a target there is no side to face or be pushed to, so it returns to idle at once.
    if (!target || !target->getSprite()) {
        setIdle();
        return;
    }
    if (m_nHitReaction == 1) {
        m_pSprite->stopAllActions();
        face(target->getSprite()->getPositionX());
        m_pSprite->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { setIdle(); })));
        return;
    }
    face(target->getSprite()->getPositionX());
    float dx = away(target, 20), seconds = 0.1f;
    // Ranged monsters slide 10 in 0.2 seconds, others 20 in 0.1. A melee monster above y 90 keeps
    // its running actions, so a jump goes on while the push is added to it.
    if (m_isRanged) {
        m_pSprite->stopAllActions();
        dx = away(target, 10);
        seconds = 0.2f;
    } else if (m_pSprite->getPositionY() <= 90) {
        m_pSprite->stopAllActions();
    }
    // The return to idle is part of the sprite's action. When setDie() stops the sprite's actions,
    // a pending setIdle() is dropped too and cannot wake a dying monster.
    m_pSprite->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveBy::create(seconds, eng::Vec2(dx, 0)), 3.0f),
        eng::CallFunc::create([this] { setIdle(); })));
}

// The end point is fixed from the position at the call, height included. A dx of 0 therefore holds
// the monster in place for the given seconds before it goes idle.
void C_MON_TEST::pushBy(float dx, float seconds, float rate) {
    const eng::Vec2 p = m_pSprite->getPosition();
    m_pSprite->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveTo::create(seconds, eng::Vec2(p.x + dx, p.y)), rate),
        eng::CallFunc::create([this] { setIdle(); })));
}

// Skill damage goes through neither the shield nor landBlow(). HP is settled first, and
// reactToSkill() is reached if some is left.
bool C_MON_TEST::setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    flash();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm) dm->setComboNow(1);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    // An outright kill skips the defence, the HP loss and the number; the HP test below is shared
    // by both cases.
    if (!skillKillsOutright(type)) {
        // Without a target no magic defence counts.
        if (C_UNIT* target = getTargetUnit())
            damage = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, target->getPenMagic());
        m_dHp -= damage;
        sound("sounds/hit1.mp3");
        showDamage(damage, false, 0);
    }
    if (m_dHp <= 0) {
        m_pSprite->stopAllActions();
        // HP is brought back to 0 before the bars are drawn, so they never get a negative value
        // here.
        m_dHp = 0;
        if (m_pHpBar) m_pHpBar->setPercentage(0);
        updateSmallHpBar();
        setDie();
        return true;
    }
    updateSmallHpBar();
    // A stunned monster keeps its stun pose, but its running actions are still stopped to make
    // room for the skill's own push.
    if (!m_isStun) changeAni(C_UNITSTATE::HIT);
    m_pSprite->stopAllActions();
    reactToSkill(type, power, flag, skillSprite);
    playHitEffect(hitPoint(0.5f, -10, 11), true);
    return true;
}

void C_MON_TEST::reactToSkill(int type, float power, int flag, eng::Sprite* skillSprite) {
    // The stun comes before the target check because it needs no direction. The other types return
    // without moving the monster when the target or its sprite is missing.
    if (type == 2) {
        setStun1(power);
        return;
    }
    C_UNIT* target = getTargetUnit();
    if (!target || !target->getSprite()) return;
    const bool inside = withinWave();
    // Where withinWave() is false the push is dropped and the monster goes straight to idle.
    auto pushWithin = [&](float d) {
        if (inside)
            pushBy(away(target, d), 0.2f, 2.0f);
        else
            setIdle();
    };
    auto towardsSprite = [&]() {
        if (!skillSprite) {
            setIdle();
            return;
        }
        // A skill sprite at x 500 draws a monster at 450 by 10 to the right; at equal x it moves
        // 10 to the left.
        pushBy(skillSprite->getPositionX() > m_pSprite->getPositionX() ? 10.0f : -10.0f, 0.1f, 2.0f);
    };
    switch (type) {
        case 0: return pushWithin(100);
        case 1: return pushWithin(15);
        case 3: case 4: case 5: return pushWithin(30);
        case 6: case 7: return pushBy(0, 0.2f, 2.0f);
        case 8: return flag == 1 ? towardsSprite() : pushBy(0, 0.2f, 2.0f);
        case 9: case 10: setIdle(); return;
        case 11:
            if (flag == 0) return towardsSprite();
            setIdle();
            return;
        case 12: return pushBy(away(target, 10), 0.2f, 2.0f);
        // The distance depends on the character type: 50 for 1, 200 for 0, nothing for others. A
        // missing data manager counts as type 0.
        case 13: {
            C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
            const int hero = dm ? dm->getCharacterType() : 0;
            if (hero == 1) return pushWithin(50);
            if (hero == 0) return pushWithin(200);
            return;
        }
        case 14: {
            // The minus sign turns the push into a pull of 20 towards the target. The roll of 0 to
            // 4 out of 100 is a 5 percent chance. The pull starts before the roll, so setDie() can
            // stop it when the extra loss kills.
            pushBy(-away(target, 20), 0.2f, 2.0f);
            if (eng::crand() % 100 <= 4) {
                const double loss = instantKillLoss();
                m_dHp -= loss;
                showOutrightNumber(loss);
                sound("sounds/mon_hit_critical.mp3");
                if (m_dHp <= 0) setDie();
            }
            return;
        }
        case 15: case 17: case 20: case 21: return pushBy(away(target, 5), 0.2f, 2.0f);
        case 16:
            pushBy(away(target, 5), 0.2f, 2.0f);
            setBuff(C_UNITSTATE::BUFF_DEF_DOWN, 10, 5);
            return;
        case 22: return pushBy(away(target, 200), 0.2f, 2.0f);
        // Types without a case, such as 18 and 19, cause no movement.
        default: return;
    }
}

void C_MON_TEST::setSkillHitEffect(int type, float, int mode, eng::Sprite*) { showSkillHitEffect(type, mode); }

// The flag blocks further skill bullets until it is cleared, and a blocked one returns false
// before touching HP. Unlike setHit() and setSkillHit(), this asks no state table first.
bool C_MON_TEST::setSkillBulletHit(double damage, int kind) {
    if (m_isSkillBulletHit) return false;
    m_isSkillBulletHit = true;
    m_fSkillBulletHitTime = 1.0f;
    sound("sounds/hit1.mp3");
    if (kind == 5) setPoisonTime(5);
    m_dHp -= damage;
    updateSmallHpBar();
    if (m_dHp <= 0) {
        m_pSprite->stopAllActions();
        setDie();
    } else if (C_UNIT* target = getTargetUnit()) {
        changeAni(C_UNITSTATE::HIT);
        m_pSprite->stopAllActions();
        if (target->getSprite()) face(target->getSprite()->getPositionX());
        if (withinWave())
            pushBy(away(target, 120), 0.2f, 2.0f);
        else
            setIdle();
    } else {
        m_pSprite->stopAllActions();
        setIdle();
    }
    // The number and the effect come after the branches, so they also appear for a killing hit.
    showDamage(damage, false, 0);
    playHitEffect(hitPoint(0.5f, -10, 11), true);
    return true;
}

// A negative amount counts as 1, while 0 is passed on as 0.
bool C_MON_TEST::setTouchHit(double damage) { return takePlainDamage(damage < 0 ? 1 : damage, true); }
