/*
 * Takes melee blows, hero skills and skill projectiles for enemies that can drop loot, and runs
 * the first steps of their death. Each hit first passes a gate, the state table or the projectile
 * guard, then lowers HP, refreshes the small bar and either starts the death or calls a reaction
 * hook that derived classes may override. The drop methods only pass the call on to inherited
 * routines.
 */
#include "battle/monsters/C_DROPPING_ENEMY.h"

#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

// --- Drops

void C_DROPPING_ENEMY::createItem() { dropItem(); }

void C_DROPPING_ENEMY::createUpgradeStone() { throwUpgradeStones(); }

void C_DROPPING_ENEMY::createSoulStone() { throwSoulStones(); }

// --- Hits

bool C_DROPPING_ENEMY::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    // Anything but a landed blow needs no reaction here, yet still returns true because the hit
    // was accepted.
    if (landBlow(damage, attacker, {1.5f, 1.0f, true, false, 1, "sounds/hit1.mp3", countsCriticalQuest()}) !=
        Blow::Landed)
        return true;
    reactToBlow(getTargetUnit());
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

void C_DROPPING_ENEMY::reactToBlow(C_UNIT* target) {
    updateSmallHpBar();
    changeAni(C_UNITSTATE::HIT);
    if (target) {
        m_pSprite->stopAllActions();
        // The short delay keeps the enemy out of idle for a moment after the hit animation is
        // asked for; without a target it goes idle at once.
        m_pSprite->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.01f), eng::CallFunc::create([this] { setIdle(); })));
    } else {
        setIdle();
    }
}

bool C_DROPPING_ENEMY::setSkillHit(double damage, int type, float power, int, eng::Sprite* skillSprite) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    if (flashesOnSkillHit()) flash();
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setComboNow(1);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (!skillKillsOutright(type)) {
        const double dealt = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, 0.0f);
        m_dHp -= dealt;
        sound("sounds/hit1.mp3");
        showDamage(dealt, false, 0);
    }
    if (m_dHp <= 0) {
        m_dHp = 0;
        if (m_pHpBar) m_pHpBar->setPercentage(0);
        updateSmallHpBar();
        setDie();
        return true;
    }
    updateSmallHpBar();
    // A stunned enemy keeps its present animation.
    if (!m_isStun) changeAni(C_UNITSTATE::HIT);
    // Old actions are stopped before the hook, so that the movement reactToSkill starts is not
    // cancelled with them.
    m_pSprite->stopAllActions();
    reactToSkill(type, power, skillSprite);
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

void C_DROPPING_ENEMY::setSkillHitEffect(int type, float, int mode, eng::Sprite*) {
    if (mode == 1) showSkillMark(type);
}

bool C_DROPPING_ENEMY::setSkillBulletHit(double damage, int kind) {
    if (!openSkillBulletGuard(kind)) return false;
    m_dHp -= damage;
    updateSmallHpBar();
    // Death is tested first, so a killed enemy gets no reaction; the damage number and hit effect
    // appear either way.
    if (m_dHp <= 0)
        setDie();
    else if (C_UNIT* target = getTargetUnit())
        reactToSkillBullet(target);
    else
        settleWithoutTarget();
    showDamage(damage, false, 0);
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

void C_DROPPING_ENEMY::reactToSkillBullet(C_UNIT*) {
    changeAni(C_UNITSTATE::HIT);
    m_pSprite->stopAllActions();
}

void C_DROPPING_ENEMY::setOriginalColor() {
    if (m_pSkeleton) m_pSkeleton->setShaderProgramName("color_nomal");
}

// --- Death

void C_DROPPING_ENEMY::collapse() {
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (m_pPoisonEffect) m_pPoisonEffect->setVisible(false);
    m_pSprite->stopAllActions();
    const eng::Vec2 p = m_pSprite->getPosition();
    if (p.y > 90) {
        // The sign of the skeleton's horizontal scale picks the side: with a positive scale, a
        // body at (300, 200) goes to (315, 200) and then down to (315, 90).
        const float d = m_pSkeleton && m_pSkeleton->getScaleX() > 0 ? 15.0f : -15.0f;
        m_pSprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, eng::Vec2(p.x + d, p.y)),
                                                   eng::MoveTo::create(0.5f, eng::Vec2(p.x + d, 90))));
    }
    if (m_pHpBarBg) m_pHpBarBg->setVisible(false);
    if (m_pHpBar) m_pHpBar->setVisible(false);
    m_isDie = true;
    releaseTarget();
    rewardHero();
}
