#include "battle/monsters/C_DROPPING_ENEMY.h"

#include <climits>

#include "battle/monsters/C_MONSTER_LOOT.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

// --- Drops

void C_DROPPING_ENEMY::createItem() { dropItem(); }

void C_DROPPING_ENEMY::createUpgradeStone() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 25), statInt(m_nUnitNum, 26));
    if (m_isBoss) n *= 2;
    if (dm && dm->getIsUpgradeStoneBooster()) n *= 2;
    throwToPurse(n, "upgrade_stone.png", stoneStartHeight(), 0.3f, 0.7f,
                 eng::Vec2(m_winSize.width / 2 - 15, m_winSize.height - 80), C_MONSTER_LOOT::payEnhanceRoll);
}

void C_DROPPING_ENEMY::createSoulStone() {
    const int n = C_MONSTER_LOOT::between(statInt(m_nUnitNum, 19), statInt(m_nUnitNum, 20));
    throwToPurse(n, "stone.png", stoneStartHeight(), 0.3f, 0.7f,
                 eng::Vec2(m_winSize.width / 2 + 25, m_winSize.height - 80), C_MONSTER_LOOT::paySoulStone);
}

void C_DROPPING_ENEMY::dropDiamonds(int n, const char* frame, float startY) {
    throwToPurse(n, frame, startY, 0.5f, 1.0f, eng::Vec2(m_winSize.width / 2 + 32, m_winSize.height - 40),
                 C_MONSTER_LOOT::payDiamond);
}

// Each pickup pops out, bounces and flies to the purse. What it pays is fixed at the throw: it
// lands up to 3.6 s later, when the enemy may long be gone, so it reads nothing of it.
void C_DROPPING_ENEMY::throwToPurse(int n, const char* frame, float startY, float grow, float flight,
                                    eng::Vec2 purse, void (*grant)()) {
    for (int i = 0; i < n; ++i) {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
        s->setPosition(m_pSprite->getPositionX() - 20 + eng::crand() % 40, startY);
        s->setScale(0);
        const float v = static_cast<float>(eng::crand() % 90 - 20);
        const float wait = (eng::crand() % 50) * 0.01f;
        const float pause = (eng::crand() % 10) * 0.05f;
        s->runAction(eng::Sequence::create(
            eng::DelayTime::create(wait),
            eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(grow, m_isBoss ? 1.5f : 1.0f)),
                               eng::FadeIn::create(0.2f), eng::JumpBy::create(0.8f, eng::Vec2(v, -30), 80, 1)),
            eng::JumpBy::create(0.5f, eng::Vec2(v / 2, 0), 50, 1),
            eng::JumpBy::create(0.3f, eng::Vec2(v / 3, 0), 20, 1), eng::JumpBy::create(0.1f, eng::Vec2(v / 7, 0), 8, 1),
            eng::DelayTime::create(pause), eng::EaseIn::create(eng::MoveTo::create(flight, purse), 3.0f),
            eng::CallFunc::create(grant), eng::RemoveSelf::create()));
        s->setName("purse_flight");
        if (m_pBgLayer) m_pBgLayer->addChild(s, INT_MIN);
    }
}

// --- Hits

bool C_DROPPING_ENEMY::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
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
        double dealt = damage * (1 - m_fDefMagic * 0.01);
        if (dealt < 0) dealt = 1;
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
    if (!m_isStun) changeAni(C_UNITSTATE::HIT);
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
