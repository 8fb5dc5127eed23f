// C_MON_TEST: the death, the loot, the one revival of ids 37..42 and the kill count.
#include <climits>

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

// The state table is asked first, so a refused death returns before any reward is paid or drop
// rolled. Once accepted, the order is look and knock-back, then letting go of the target, then
// rewards.
bool C_MON_TEST::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    m_pSprite->stopAllActions();
    changeState(C_UNITSTATE::DIE);
    flash();
    playHitEffect(hitPoint(0.5f, -10, 11), true);
    // The cast gives the braced list one element type, which the loop needs in order to deduce it.
    // An effect that was never made is null and is skipped.
    for (eng::Node* n : {m_pStunEffect, m_pPoisonEffect, static_cast<eng::Node*>(m_pArcherRootEffect)})
        if (n) n->setVisible(false);
    m_pSprite->stopAllActions();
    // Knocked away from the side it faces.
    const float s = m_pSkeleton && m_pSkeleton->getScaleX() > 0 ? 1.0f : -1.0f;
    const eng::Vec2 p = m_pSprite->getPosition();
    // From above y 90 it falls in one arc; from lower down it hops 70 and slides 10 more. With s =
    // 1 and x = 300, both ways end at (380, 90).
    if (p.y > 90)
        m_pSprite->runAction(eng::JumpTo::create(0.7f, eng::Vec2(p.x + 80 * s, 90), 50, 1));
    else
        m_pSprite->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, eng::Vec2(p.x + 70 * s, 90), 30, 1),
                                                   eng::MoveTo::create(0.1f, eng::Vec2(p.x + 80 * s, 90))));
    if (m_pHpBarBg) m_pHpBarBg->setVisible(false);
    if (m_pHpBar) m_pHpBar->setVisible(false);
    m_isDie = true;
    releaseTarget();
    rewardHero();
    // In the tutorial rewardHero() above still runs, but no coins, experience or drops follow.
    if (!isTutorial()) {
        dropCoins();
        giveExperience(statDouble(m_nLevel, 21));
        // Each roll gives 0 to 9999 against a chance in ten-thousandths, so 500 means 5 percent
        // and 0 means no drop. The rolls are separate: one death can drop several kinds.
        if (eng::crand() % 10000 < statInt(m_nLevel, 24)) createItem();
        if (eng::crand() % 10000 < 500) createGrocery();
        if (eng::crand() % 10000 < stageInt(40)) createUpgradeStone();
        if (eng::crand() % 10000 < stageInt(44)) createManaStone();
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        // Game mode 2 calls each of the four drops once more, on top of whatever the rolls gave.
        if (dm && dm->getGameMode() == 2) {
            createItem();
            createGrocery();
            createUpgradeStone();
            createManaStone();
        }
    }
    slowLastWave();
    return true;
}

bool C_MON_TEST::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    // The flag is used up here, so the next death runs through to the kill count. A revival
    // returns before countKill().
    if (m_isReviveOnce) {
        changeState(C_UNITSTATE::IDLE);
        m_isReviveOnce = false;
        m_isRevival = true;
        m_isDie = m_isDead = m_isStun = m_isFreezing = m_isStop = false;
        m_isSkillAttack = m_isAttackPending = m_isAttackMotion = false;
        // With a maximum of 1200 it comes back with 600 HP, and the bar is set to 50 percent.
        m_dHp = m_dMaxHp * 0.5;
        if (m_pHpBarBg) m_pHpBarBg->setVisible(true);
        if (m_pHpBar) {
            m_pHpBar->setVisible(true);
            m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp));
        }
        // setDie() let go of the target, so a new one is picked before the monster goes idle.
        setTargetUnit(C_UNITMGR::init()->getNearHero());
        easeWhiteBar();
        setIdle();
        if (m_pSkeleton) {
            m_pSkeleton->setOpacity(0);
            m_pSkeleton->runAction(eng::FadeIn::create(0.2f));
        }
        return true;
    }
    if (m_isDeathBurst) {
        // The bullet starts half a box height above the sprite's position, at the highest z order
        // of the background layer. Without a bullet or its sprite the death simply carries on to
        // the kill count.
        C_BULLET* burst = C_BULLETMGR::init()->createBullet(666, static_cast<float>(m_dAtkSmall), m_nProp, m_nUnitNum);
        if (burst && burst->getSprite()) {
            const eng::Vec2 p = m_pSprite->getPosition();
            burst->getSprite()->setPosition(p.x, p.y + m_pSprite->getContentSize().height / 2);
            if (m_pBgLayer) m_pBgLayer->addChild(burst->getSprite(), INT_MAX);
        }
    }
    countKill(true);
    return true;
}

void C_MON_TEST::createItem() { dropItem(); }

void C_MON_TEST::createGrocery() { dropGrocery(1); }

void C_MON_TEST::createUpgradeStone() { dropUpgradeStone(41); }

void C_MON_TEST::createManaStone() { dropManaStone(45); }
