/*
 * Steers an arrow at a drawn monster and draws again after a strike. Each update first checks the
 * arrow's life, then moves it according to its prey, then tests for a hit, and last checks that a
 * monster is left.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_03_2.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_ARCHER_SKILL_BULLET_03_2::setBullet(float atk, int prop, int kind) {
    build("11_Battle_boss_hp_reddot.png", 1, "character_skill/archer/02/02_archer_skill_03_arrow",
          "02_archer_skill_03_arrow", 0.1f);
    keep(atk, prop, kind, 3, 5, 200);
    hunt(C_UNITMGR::init()->getRandomMon());
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect("sounds/arrow_flying_basic.mp3", false, 1.0f, nullptr);
}

int C_ARCHER_SKILL_BULLET_03_2::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0 || m_isDie) {
        // An arrow already ending is not ended twice.
        if (!m_isDie) endSequence(true);
        return 0;
    }
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* target = m_target.get();
    if (!m_hasTarget) {
        // With no prey drawn, it tries again in each update and meanwhile keeps its present
        // course.
        hunt(units->getRandomMon());
        flyByAngle(dt);
    } else if (m_target.isDying()) {
        // Its prey died or left the field: out of sight, it waits where it is.
        m_pSprite->setVisible(false);
    } else {
        eng::Sprite* ts = target->getSprite();
        steerAt(eng::Vec2(ts->getPositionX(), ts->getPositionY() + ts->getContentSize().height * 0.5f), dt);
    }
    // Tested whatever the prey's state, so a monster that is not the prey can be struck as well.
    if (C_UNIT* u = arrowTest()) {
        arrowStrike(u);
        if (m_nPierce <= 0) {
            endSequence(true);
            return 0;
        }
        // The first four strikes reach this line; the fifth uses up the pierce count and ends the
        // arrow above.
        hunt(units->getRandomMon());
    }
    if (!units->getMon()) {
        endSequence(true);
        return 0;
    }
    return 1;
}

void C_ARCHER_SKILL_BULLET_03_2::setHitAnimation() {
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
}

// The flag is kept beside the handle to tell a prey that was never drawn, which means draw again,
// from one that was lost, which means wait.
void C_ARCHER_SKILL_BULLET_03_2::hunt(C_UNIT* prey) {
    m_target = prey;
    m_hasTarget = prey != nullptr;
}
