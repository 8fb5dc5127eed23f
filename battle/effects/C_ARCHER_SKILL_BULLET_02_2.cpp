/*
 * Runs an arrow through two states, falling and lying as a mine. While falling it uses the
 * ordinary arrow test; once below the ground line it stays put and uses the mine test instead. A
 * strike that uses up its pierce count, or the end of its life, starts the end sequence in either
 * state.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_02_2.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_ARCHER_SKILL_BULLET_02_2::setBullet(float atk, int prop, int kind) {
    build("11_Battle_boss_hp_reddot.png", 1, "character_skill/archer/02/02_archer_skill_02_arrow",
          "02_archer_skill_02_arrow", 0.1f);
    // The 5 s count from the launch, so an arrow that falls for 1 s lies for 4.
    keep(atk, prop, kind, 5, 1, 600);
}

// Returns 0 in the update that starts the end sequence and 1 otherwise.
int C_ARCHER_SKILL_BULLET_02_2::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime > 0 && !m_isDie && !m_isLanded) {
        flyByAngle(dt);
        if (C_UNIT* u = arrowTest()) {
            arrowStrike(u);
            if (m_nPierce <= 0) {
                endSequence(true);
                return 0;
            }
        } else if (m_pSprite->getPositionY() < kGroundY) {
            m_isLanded = true;
            // Stopping comes first; in the other order the call to setIdle would be stopped too.
            m_pSprite->stopAllActions();
            m_pSprite->runAction(eng::CallFunc::create([this] { setIdle(); }));
        }
    }
    // Not an else: an arrow that has just landed is tested as a mine in the same update.
    if (m_isLanded && !m_isDie) {
        m_pHitUnit = C_UNITMGR::init()->checkArrowMineBullet(m_pSprite);
        if (C_UNIT* u = m_pHitUnit) {
            arrowStrike(u);
            if (m_nPierce <= 0) {
                endSequence(true);
                return 0;
            }
        }
    }
    if (m_fLifeTime < 0 && !m_isDie) {
        endSequence(true);
        return 0;
    }
    return 1;
}

void C_ARCHER_SKILL_BULLET_02_2::setIdle() {
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, "02_archer_skill_02_arrow_idle", true);
}

void C_ARCHER_SKILL_BULLET_02_2::setHitAnimation() {
    if (m_pSkeleton) {
        m_pSkeleton->setScale(0.15f);
        m_pSkeleton->setAnimation(0, "02_archer_skill_02_arrow_die", false);
    }
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect("sounds/big_boom.mp3", false, 1.0f, nullptr);
}
